/*
 * Shows and hides the loading page through the UI manager, keeping no count of nested shows
 * itself.
 */
#include "sdk/core/pages/QzSDKCommon.h"

#include "sdk/core/pages/SDKUIManager.h"

namespace Zorvik::Marlo::QzSDK {

void QzSDKCommon::ShowLoading() { SDKUIManager::Instance().ShowView(SceneType::Loading, nullptr); }

void QzSDKCommon::HideLoading() { SDKUIManager::Instance().HideView(SceneType::Loading); }

}  // namespace Zorvik::Marlo::QzSDK
