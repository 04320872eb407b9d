/*
 * Gives extension pages their close calls, closing reports and banner handling. The banner follows
 * the page's active state under the name saved in `bannerName_`, while the reports and close calls
 * use the current `sceneType`.
 */
#include "sdk/core/pages/QzExtendsView.h"

#include "sdk/core/pages/QzView.h"
#include "sdk/core/pages/QzViewBanner.h"
#include "sdk/core/pages/SDKUIManager.h"

namespace Zorvik::Marlo::QzSDK {

void QzExtendsView::Hide() { SDKUIManager::Instance().HideView(sceneType); }

void QzExtendsView::Destroy() {
    isLockView = false;
    SDKUIManager::Instance().DestroyView(sceneType);
}

void QzExtendsView::ReportEvent_pageQuitClick() {
    QzView::ReportScene(kPageQuitEvent, std::string(ExtendsSceneTypeName(sceneType)));
}

void QzExtendsView::ReportEvent_buttomClickCancel() {
    QzView::ReportScene(kCancelEvent, std::string(ExtendsSceneTypeName(sceneType)));
}

void QzExtendsView::OnEnable() {
    bannerName_ = std::string(ExtendsSceneTypeName(sceneType));
    QzViewBanner::Open(bannerName_, GetInstanceID());
}

void QzExtendsView::RefreshBanner() {
    // An inactive page needs nothing here, since OnEnable reads the type afresh.
    if (!isActiveAndEnabled() || bannerName_ == ExtendsSceneTypeName(sceneType)) return;
    std::string before = bannerName_;
    // Saved at once, so that a later OnDisable closes the new name.
    bannerName_ = std::string(ExtendsSceneTypeName(sceneType));
    QzViewBanner::Open(bannerName_, GetInstanceID());
    QzViewBanner::Close(before, GetInstanceID());
}

void QzExtendsView::OnDisable() { QzViewBanner::Close(bannerName_, GetInstanceID()); }

// Closes by owner id alone, whatever name the banner was opened under.
void QzExtendsView::OnDestroy() { QzViewBanner::CloseOwner(GetInstanceID()); }

}  // namespace Zorvik::Marlo::QzSDK
