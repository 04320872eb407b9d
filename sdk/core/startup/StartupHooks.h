#pragma once
#include <functional>

#include "engine/core/Seam.h"
#include "engine/ui/Forward.h"
#include "sdk/core/config/QzEnterSdkConfig.h"

namespace Zorvik::Marlo::QzSDK {

// Start-up steps that belong to layers above the core (or to pages not built yet). Each layer
// fills in its hook at start-up; a step whose hook is empty is skipped. Reset with the statics.
struct StartupHooks : engine::Seam<StartupHooks> {
    // After login, when the caller asks for it: the extensions' shared score state.
    std::function<void()> initUserScoreInfo;
    // After login, when the offline box is on and set to pop up: show it without a listener.
    std::function<void()> autoShowOfflineBox;
    // After login, when sign-in is on and set to pop up (never, while its gate stays closed).
    std::function<void()> autoShowSignIn;
    // The announcement marquee of the per-feature configuration.
    std::function<void(const QzAnnounceMarqueeConfig&)> noticeMarquee;
    // Host creation: the UI manager takes the camera that renders reward pages (may be null).
    std::function<void(engine::Component* uiCamera)> handUiCamera;
    // Opens the log console page unless it is shown.
    std::function<void()> showLogView;
    // Host creation: puts the SDK sound player on its persistent object.
    std::function<void(engine::GameObject* audioObject)> attachSoundPlayer;
};

}  // namespace Zorvik::Marlo::QzSDK
