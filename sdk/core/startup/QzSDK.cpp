#include "sdk/core/startup/QzSDK.h"

#include <algorithm>
#include <cctype>
#include <chrono>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Statics.h"
#include "foundation/ClockUtil.h"
#include "foundation/EventCenter.h"
#include "sdk/core/startup/ConfigManager.h"
#include "sdk/core/startup/EnterSDKConfigManager.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/core/config/SDKConfig.h"
#include "sdk/core/startup/SDKGaming.h"
#include "sdk/core/diagnostics/reports/SDKReport.h"
#include "sdk/core/startup/SceneLevelCounter.h"
#include "sdk/core/time/TimeMgr.h"
#include "sdk/platform/NativeReply.h"
#include "sdk/platform/PlatformUtil.h"

namespace Zorvik::Marlo::QzSDK {

namespace {

struct StartupState {
    bool marqueeHandedOver = false;
};

StartupState& State() {
    static StartupState state;
    return state;
}

engine::StaticReset resetQzSdk([] { State() = {}; });

std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The record of a login answer: the success word, the record and (for SDKInit) the header.
// A success whose record is missing, not JSON or not a login record counts as a failure.
struct LoginAnswer {
    Platform::NativeReply reply;
    std::optional<LoginInfo> info;
};

LoginAnswer ReadLoginAnswer(const std::string& payload, size_t maxData) {
    LoginAnswer answer{Platform::NativeReply::ReadRecord(payload, maxData), std::nullopt};
    if (answer.reply.succeeded()) {
        answer.info = LoginInfo::FromJson(*answer.reply.record);
        if (!answer.info) answer.reply.kind = Platform::NativeReply::Kind::Failure;
    }
    return answer;
}

}  // namespace

const std::map<std::string, std::pair<std::string, std::string>>& QzSDK::Currencys() {
    static const std::map<std::string, std::pair<std::string, std::string>> table = {
        {"ID", {"IDR", "Rp"}},   {"TH", {"THB", "฿"}},  {"VN", {"VND", "₫"}},  {"BR", {"BRL", "R$"}},
        {"MX", {"MXN", "$"}},    {"CO", {"COP", "$"}},  {"MY", {"MYR", "MY"}}, {"JP", {"JPY", "¥"}},
        {"RU", {"RUB", "₽"}},    {"KR", {"KRW", "₩"}},  {"AR", {"ARS", "$"}},  {"US", {"USD", "$"}},
        {"IN", {"INR", "₹"}},    {"PH", {"PHP", "₱"}},  {"NG", {"NGN", "₦"}},
    };
    return table;
}


int64_t QzSDK::DayNumber(const DateTime& date) { return date.DayNumber(); }

std::optional<int64_t> QzSDK::InstallDay() {
    if (!engine::Prefs::HasKey(kInstallDayKey)) return std::nullopt;
    return engine::Prefs::GetInt(kInstallDayKey, 0);
}

bool QzSDK::IsInstallDay(const DateTime& localNow) {
    auto day = InstallDay();
    return day && *day == DayNumber(localNow);
}

void QzSDK::SDKInit(LoginSuccess success, LoginFail fail, bool isAutoInitScoreInfo) {
    auto callTime = std::chrono::steady_clock::now();
    if (!engine::Prefs::HasKey(kInstallDayKey))
        engine::Prefs::SetInt(kInstallDayKey, static_cast<int>(DayNumber(DateTime::Now())));
    if (!SDKConfig::Instance()) {
        // Without the configuration asset there is nothing to log in with.
        engine::Log::Error("[QzSDK] login refused: no SDK configuration");
        if (fail) fail();
        SDKReport::TrackLogin(SecondsSince(callTime), false);
        return;
    }
    Platform::PlatformUtil::GetInstance().SDKInit(
        [callTime, success = std::move(success), fail = std::move(fail), isAutoInitScoreInfo](const std::string& payload) {
            OnLoginReply(payload, SecondsSince(callTime), success, fail, isAutoInitScoreInfo);
        });
}

void QzSDK::OnLoginReply(const std::string& payload, double seconds, const LoginSuccess& success,
                         const LoginFail& fail, bool isAutoInitScoreInfo) {
    LoginAnswer answer = ReadLoginAnswer(payload, 2);
    if (answer.reply.failed()) {
        engine::Log::Info("[QzSDK] login failed after {:.2f} s", seconds);
        if (fail) fail();
        SDKReport::TrackLogin(seconds, false);
        return;
    }
    if (!answer.reply.succeeded()) return;
    SDKReport::TrackLogin(seconds, true);

    LoginInfo& info = *answer.info;
    if (!info.accountDto.accessToken.empty()) engine::Log::RegisterSecret(info.accountDto.accessToken);
    FrameConst::loginInfo = std::move(info);
    // An empty third field is no header: keep what an earlier login gave.
    if (answer.reply.DataCount() >= 2 && !answer.reply.Data(1).empty()) FrameConst::SetAdHeader(answer.reply.Data(1));
    const AccountDto& account = FrameConst::loginInfo->accountDto;
    engine::Log::Info("[QzSDK] logged in after {:.2f} s: user {}, country {}, new user {}, advert header {} chars",
                      seconds, account.userId, account.countryCode, account.newUser,
                      FrameConst::AdHeader() ? FrameConst::AdHeader()->size() : 0);

    // Both clocks follow the server from now on (the game's was set from the device at start),
    // unless the server's time cannot be a real one.
    if (ClockUtil::IsPlausibleTime(account.currentTimeStamp)) {
        TimeMgr::Instance().SyncTime(account.currentTimeStamp / 1000);
        ClockUtil::SetServerTime(account.currentTimeStamp);
    } else {
        engine::Log::Warning("[QzSDK] server time {} ignored; the device clock stays", account.currentTimeStamp);
    }
    ResetSceneCurrentLevel();

    auto& stored = FrameConst::loginInfo->accountDto;
    auto row = Currencys().find(Upper(stored.countryCode));
    if (row != Currencys().end()) {
        stored.currency = row->second.first;
        stored.symbol = row->second.second;
    }

    RunStartup(isAutoInitScoreInfo);
    EventCenter::Notify(kLoggedInEvent);
    if (success) success(*FrameConst::loginInfo);
}

void QzSDK::RunStartup(bool isAutoInitScoreInfo) {
    const auto& hooks = StartupHooks::Get();
    if (isAutoInitScoreInfo && hooks.initUserScoreInfo) hooks.initUserScoreInfo();
    const SDKConfig* config = SDKConfig::Instance();
    if (config && SceneEntrance(SceneType::OfflineBox) && config->sceneCfg.isAutoPopOfflineBox &&
        hooks.autoShowOfflineBox)
        hooks.autoShowOfflineBox();
    if (config && SceneEntrance(SceneType::SignIn) && config->sceneCfg.isAutoPopSignIn && hooks.autoShowSignIn)
        hooks.autoShowSignIn();

    // A later login (a retry, a country change) fetches only what is not had or on its way.
    auto& clientConfig = ConfigManager::Instance();
    if (FrameConst::loginInfo->configDto.gameScenesMap.client_json == 1 && !clientConfig.configModel() &&
        !clientConfig.isFetching())
        clientConfig.GetConfig(nullptr, nullptr);

    EnterSDKConfigManager::Instance().GetConfig([](const QzEnterSdkConfig* sdkConfig) {
        if (!sdkConfig || !sdkConfig->announceConfig || !sdkConfig->announceConfig->marquee) return;
        auto& state = State();
        if (state.marqueeHandedOver || !StartupHooks::Get().noticeMarquee) return;
        state.marqueeHandedOver = true;
        StartupHooks::Get().noticeMarquee(*sdkConfig->announceConfig->marquee);
    });
}

void QzSDK::LoginAgain(LoginSuccess success, LoginFail fail) {
    Platform::PlatformUtil::GetInstance().LoginAgain(
        [success = std::move(success), fail = std::move(fail)](const std::string& payload) {
            LoginAnswer answer = ReadLoginAnswer(payload, 1);
            if (answer.reply.failed()) {
                if (fail) fail();
            } else if (answer.reply.succeeded()) {
                if (success) success(*answer.info);
            }
        });
}

bool QzSDK::SceneEntrance(SceneType type) {
    if (!FrameConst::loginInfo) return false;
    const auto& map = FrameConst::loginInfo->configDto.gameScenesMap;
    switch (type) {
        case SceneType::FloatBox: return map.Openbox__float == 1;
        case SceneType::BubbleBox: return map.Openbox__bubble == 1;
        case SceneType::PopupBox: return map.Openbox__popup == 1;
        case SceneType::OfflineBox: return map.Openbox__offline == 1;
        case SceneType::Slot: return map.Slot == 1;
        case SceneType::ScratchCard: return map.LuckyScratch == 1;
        default: return false;
    }
}

void QzSDK::ResetSceneCurrentLevel() {
    int day = static_cast<int>(DayNumber(TimeMgr::Instance().NowTime()));
    if (day == engine::Prefs::GetInt(kLastResetDayKey, 0)) return;
    engine::Log::Info("[QzSDK] new server day {}: daily counters back to 0", TimeMgr::Instance().NowTime().ToDateString());
    engine::Prefs::SetInt(kLastResetDayKey, day);
    for (SceneType type : {SceneType::BubbleBox, SceneType::FloatBox, SceneType::PopupBox, SceneType::Slot,
                           SceneType::ScratchCard, SceneType::OfflineBox})
        SceneLevelCounter::Set(SceneTypeName(type), 0);
    SceneLevelCounter::Set(kNewLuckyWheel, 0);
}

void QzSDK::RequestIDFA(std::function<void(const std::string&)> action) {
    Platform::PlatformUtil::GetInstance().RequestIDFA(std::move(action));
}

}  // namespace Zorvik::Marlo::QzSDK
