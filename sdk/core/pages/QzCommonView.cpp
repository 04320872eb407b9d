/*
 * Ties a common page's active state to the banner and sends its close calls to the UI manager by
 * `sceneType`. Banner calls carry a name and the instance id, so the name used to open is kept for
 * the matching close.
 */
#include "sdk/core/pages/QzCommonView.h"

#include "sdk/core/pages/QzViewBanner.h"
#include "sdk/core/pages/SDKUIManager.h"

namespace Zorvik::Marlo::QzSDK {

void QzCommonView::Hide() { SDKUIManager::Instance().HideView(sceneType); }

void QzCommonView::Destroy() {
    isLockView = false;
    SDKUIManager::Instance().DestroyView(sceneType);
}

void QzCommonView::OnEnable() {
    bannerName_ = std::string(SceneCommonTypeName(sceneType));
    QzViewBanner::Open(bannerName_, GetInstanceID());
}

void QzCommonView::RefreshBanner() {
    if (!isActiveAndEnabled() || bannerName_ == SceneCommonTypeName(sceneType)) return;
    std::string before = bannerName_;
    bannerName_ = std::string(SceneCommonTypeName(sceneType));
    // Opens the new name before closing the old, leaving no gap between the two.
    QzViewBanner::Open(bannerName_, GetInstanceID());
    QzViewBanner::Close(before, GetInstanceID());
}

void QzCommonView::OnDisable() { QzViewBanner::Close(bannerName_, GetInstanceID()); }

void QzCommonView::OnDestroy() { QzViewBanner::CloseOwner(GetInstanceID()); }

}  // namespace Zorvik::Marlo::QzSDK
