#include "sdk/core/startup/SDKGaming.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Statics.h"
#include "engine/interop/MessagePump.h"
#include "engine/net/NetFrame.h"
#include "foundation/ClockUtil.h"
#include "foundation/DateTime.h"
#include "foundation/SdkUtil.h"
#include "sdk/core/startup/ConfigManager.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/core/config/HomeBannerSlot.h"
#include "sdk/core/startup/QzSDK.h"
#include "sdk/core/config/SDKConfig.h"
#include "sdk/core/diagnostics/reports/SDKReport.h"
#include "sdk/core/time/TimerManager.h"
#include "sdk/platform/NativeProtocol.h"
#include "sdk/platform/PlatformLinks.h"
#include "sdk/platform/PlatformUtil.h"

namespace Zorvik::Marlo::QzSDK {

namespace {
engine::Ref<SDKGaming>& Instance() {
    static engine::Ref<SDKGaming> instance;
    return instance;
}
engine::StaticReset resetSdkGaming([] { Instance().reset(); });

// What the request layer of the foundation reads of the reward core.
void ConnectRequests() {
    SdkRequestContext context;
    context.isLoggedIn = [] { return FrameConst::loginInfo.has_value(); };
    context.adHeader = [] { return FrameConst::AdHeader(); };
    context.serverHost = [] { return FrameConst::ServerHost(); };
    context.host = []() -> engine::Component* { return SDKGaming::instance(); };
    context.currencyImage = [](const std::string& sysCode) -> std::optional<std::string> {
        const SDKConfig* config = SDKConfig::Instance();
        std::optional<std::string> image;
        if (config)
            for (const CoinCodes& entry : config->currencyConfig)
                if (entry.sysCode == sysCode) image = entry.image;
        return image;
    };
    SdkRequestContext::Set(std::move(context));
}
}  // namespace

SDKGaming* SDKGaming::instance() { return Instance().get(); }

void SDKGaming::Awake() {
    if (SDKGaming* other = instance(); other && other != this) {
        // One host per run: a second scene's copy gives way to the first.
        engine::Log::Warning("[SDKGaming] a host exists already; destroying the copy on {}", gameObject()->name);
        engine::Destroy(gameObject());
        return;
    }
    primary_ = true;
    Instance() = this;
    if (!gameObject()->parent()) engine::DontDestroyOnLoad(gameObject());
    // Native replies arrive as host messages; requests complete in the network step.
    engine::interop::MessagePump::EnsureInCurrentWorld();
    engine::net::NetFrame::EnsureInCurrentWorld();
    ConnectRequests();
    Platform::PlatformLinks::ConnectFoundation();
    // The game clock runs from the device until login brings the server's time.
    ClockUtil::SetServerTime(DateTime::UtcNow().ToUnixMs());

    engine::Prefs::SetString(kLaunchTimeKey, DateTime::Now().ToInvariantString());

    const auto& hooks = StartupHooks::Get();
    if (hooks.handUiCamera) hooks.handUiCamera(uiCamera.get());
    const SDKConfig* config = SDKConfig::Instance();
    if ((config && config->loginConfig.isOpenLog) || engine::Prefs::GetInt(kLogConsoleFlagKey, 0) == 1) ShowLogView();

    auto* audio = engine::GameObject::Create(kAudioObjectName);
    engine::DontDestroyOnLoad(audio);
    if (hooks.attachSoundPlayer) hooks.attachSoundPlayer(audio);

    Platform::PlatformUtil::GetInstance().InitApplovinMax();
}

void SDKGaming::OnEnable() {
    if (primary_) StartCoroutine(OnlineTimeLoop());
}

void SDKGaming::Update() {
    if (primary_) TimerManager::Instance().DoUpdate();
}

void SDKGaming::OnDestroy() {
    // The app closing is the player leaving: the offline box counts the time away from here.
    if (primary_) NoteLeaving();
    if (instance() == this) Instance().reset();
}

void SDKGaming::NoteLeaving() { engine::Prefs::SetString(kLeaveTimeKey, DateTime::Now().ToInvariantString()); }

void SDKGaming::OnApplicationPause(bool paused) {
    if (primary_ && paused) NoteLeaving();
}

void SDKGaming::OnApplicationFocus(bool focus) {
    if (!primary_) return;
    engine::Log::Info("[SDKGaming] application focus {}", focus);
    if (!focus) NoteLeaving();
}

engine::Task SDKGaming::OnlineTimeLoop() {
    while (true) {
        co_await engine::Seconds(1.0);
        TickOnlineTime();
    }
}

void SDKGaming::TickOnlineTime() {
    // Made once: the keys are longer than a string holds without the heap.
    static const std::string secondsKey = kOnlineSecondsKey, minuteKey = kLastReportedMinuteKey;
    int seconds = engine::Prefs::GetInt(secondsKey, 0) + 1;
    engine::Prefs::SetInt(secondsKey, seconds);
    int minutes = seconds / 60;
    if (engine::Prefs::GetInt(minuteKey, 0) < minutes) {
        engine::Prefs::SetInt(minuteKey, minutes);
        SDKReport::TrackOnlineTime(minutes);
    }
}

std::string SDKGaming::bindCallBack(Platform::NativeCallbacks::Callback callback) {
    return Platform::NativeCallbacks::Instance().bindCallBack(std::move(callback));
}

void SDKGaming::SDKCallBack(const std::string& message) { Platform::NativeCallbacks::Instance().SDKCallBack(message); }

void SDKGaming::OnOkSpinReady(const std::string& placement) {
    const auto& home = ConfigManager::Instance().homeItem;
    if (HomeBannerSlot::Exists() && home && placement == home->Placement) HomeBannerSlot::Activate();
}

void SDKGaming::ShowLogView() {
    const auto& hooks = StartupHooks::Get();
    if (hooks.showLogView) hooks.showLogView();
}

bool SDKGaming::ReceiveMessage(std::string_view method, const std::string& argument) {
    if (!primary_) return false;
    if (method == Platform::NativeProtocol::CallbackMethod) {
        SDKCallBack(argument);
        return true;
    }
    if (method == Platform::NativeProtocol::OkSpinReadyMethod) {
        OnOkSpinReady(argument);
        return true;
    }
    return Component::ReceiveMessage(method, argument);
}

}  // namespace Zorvik::Marlo::QzSDK
