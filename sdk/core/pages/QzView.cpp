/*
 * Gives pages a shared way to close and to report: closing goes to the UI manager by sceneType,
 * and reports name the scene through ReportNameOf. sceneType must therefore be set before any of
 * these calls.
 */
#include "sdk/core/pages/QzView.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/core/pages/QzViewBanner.h"
#include "sdk/core/pages/SDKUIManager.h"
#include "sdk/core/diagnostics/reports/TrackModel.h"

namespace Zorvik::Marlo::QzSDK {

void QzView::Hide() { SDKUIManager::Instance().HideView(sceneType); }

void QzView::Destroy() {
    // Unlocked before the manager is called, so it meets a page without a close lock.
    isLockView = false;
    SDKUIManager::Instance().DestroyView(sceneType);
}

std::string QzView::ReportNameOf(SceneType type) {
    if (auto name = FrameConst::ReportNameOf(type)) return std::string(*name);
    return std::string(SceneTypeName(type));
}

void QzView::ReportScene(const std::string& eventName, const std::string& sceneValue) {
    TrackModel::Values values{{kSceneKey, sceneValue}};
    // The callback holds copies of the name and values, because the confirmation may come after
    // this call has returned.
    TrackModel::ReportEvent(eventName, values, [eventName, values] {
        engine::Log::Info("{}{} {}{}", kReportLogPrefix, eventName, nlohmann::json(values).dump(), kReportLogSuffix);
    });
}

void QzView::ReportEvent_pageQuitClick() { ReportScene(kPageQuitEvent, ReportNameOf(sceneType)); }

void QzView::ReportEvent_buttomClickCancel() { ReportScene(kCancelEvent, ReportNameOf(sceneType)); }

void QzView::OnDestroy() {
    // A page that went away by any other path than the manager still lets the banner go.
    QzViewBanner::CloseOwner(GetInstanceID());
}

}  // namespace Zorvik::Marlo::QzSDK
