#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "sdk/core/pages/SDKViewLifeListener.h"
#include "sdk/core/config/SceneType.h"

namespace Zorvik::Marlo::QzSDK {

// Base of every core page. The UI manager sets `listener` and `sceneType` when it opens the
// page; a page closes itself through Hide and Destroy, never by destroying its object, so the
// manager's table stays right. `isLockView` is the derived page's own close lock (it is set
// while an advert, a request or an animation runs); only Destroy clears it.
//
// A derived page that overrides OnDestroy calls QzView::OnDestroy.
class QzView : public engine::Component {
public:
    static constexpr const char* kPageQuitEvent = "sdk_page_quit";
    static constexpr const char* kCancelEvent = "sdk_button_cancel";
    static constexpr const char* kSceneKey = "scene";
    static constexpr const char* kReportLogPrefix = "[QzView] report ";
    static constexpr const char* kReportLogSuffix = " sent";

    std::shared_ptr<SDKViewLifeListener> listener;
    SceneType sceneType = SceneType::None;
    bool isLockView = false;

    void Hide();
    void Destroy();
    void ReportEvent_pageQuitClick();
    void ReportEvent_buttomClickCancel();

    // The report name of a scene: its entry in the game's scene table, else the value name.
    static std::string ReportNameOf(SceneType type);
    // Sends one report with the scene key; a confirmed report is logged.
    static void ReportScene(const std::string& eventName, const std::string& sceneValue);

protected:
    void OnDestroy() override;
};

}  // namespace Zorvik::Marlo::QzSDK
