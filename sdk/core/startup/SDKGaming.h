#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "sdk/platform/NativeCallbacks.h"

namespace Zorvik::Marlo::QzSDK {

// The reward layer's persistent host: one per run, on the first scene's object named as the
// native host addresses its replies (NativeProtocol::HostObjectName). Request tasks of the
// reward layer run on it; it takes the native replies, counts online time, notes focus changes
// and steps the timers every frame.
class SDKGaming : public engine::Component {
public:
    static constexpr const char* kLaunchTimeKey = "qz_launch_time";
    static constexpr const char* kLeaveTimeKey = "qz_leave_time";
    static constexpr const char* kOnlineSecondsKey = "qz_online_seconds";
    static constexpr const char* kLastReportedMinuteKey = "qz_online_reported_minute";
    static constexpr const char* kLogConsoleFlagKey = "qz_log_console";
    static constexpr const char* kAudioObjectName = "QzSDKAudio";

    // The host, or nullptr before it is created (and after it is gone).
    static SDKGaming* instance();

    // The camera that renders reward pages; set in the scene before the host wakes.
    engine::Ref<engine::Component> uiCamera;

    // The native callback table (the bridge's): binds a callback, answers its id.
    std::string bindCallBack(Platform::NativeCallbacks::Callback callback);
    // The entry of every native reply.
    void SDKCallBack(const std::string& message);
    // An OKSpin placement became ready: shows the home banner when it is the home placement.
    void OnOkSpinReady(const std::string& placement);
    void ShowLogView();
    // One tick of the online-time count (the loop runs it every second of game time).
    void TickOnlineTime();

    bool ReceiveMessage(std::string_view method, const std::string& argument) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focus) override;
    void OnApplicationPause(bool paused) override;

private:
    // Stores now as the moment the player left (closed, minimised or switched away).
    static void NoteLeaving();
    engine::Task OnlineTimeLoop();
    bool primary_ = false;
};

}  // namespace Zorvik::Marlo::QzSDK
