#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "foundation/DateTime.h"
#include "sdk/core/startup/LoginInfo.h"
#include "sdk/core/config/SceneType.h"
#include "sdk/core/startup/StartupHooks.h"

namespace Zorvik::Marlo::QzSDK {

// The reward layer's entry: native login and the start-up that follows it, and the game-scene
// switches.
class QzSDK {
public:
    using LoginSuccess = std::function<void(const LoginInfo& loginInfo)>;
    using LoginFail = std::function<void()>;

    // Storage keys.
    static constexpr const char* kInstallDayKey = "qz_install_day";
    static constexpr const char* kLastResetDayKey = "qz_last_reset_day";
    // The page name of the new lucky wheel, whose daily count login also resets.
    static constexpr const char* kNewLuckyWheel = "NewLuckyWheel";
    // Announced on the event bus (no argument) once a login record has been stored, for
    // whatever shows it (the log console's diagnostics).
    static constexpr const char* kLoggedInEvent = "sdk_logged_in";

    // Upper-case country code → (currency code, currency symbol).
    static const std::map<std::string, std::pair<std::string, std::string>>& Currencys();

    // Logs in through the native layer; on success stores the record and header, syncs both
    // clocks, resets the daily counters on a new day, sets the currency, runs the start-up
    // steps and fetches the configurations, then calls `success`. A failure answer (or a
    // success whose record is missing or broken) calls `fail`; an answer that is neither word
    // calls nothing. Safe to call again: steps that already ran are not repeated.
    static void SDKInit(LoginSuccess success, LoginFail fail, bool isAutoInitScoreInfo);
    // Asks for the login record again; stores nothing.
    static void LoginAgain(LoginSuccess success, LoginFail fail);

    static bool SceneEntrance(SceneType type);
    // Once per date of the server clock: sets the daily counters of seven features to 0.
    static void ResetSceneCurrentLevel();
    static void RequestIDFA(std::function<void(const std::string&)> action);

    // Whole date numbers (days since 1970-01-01 of the date's own calendar).
    static int64_t DayNumber(const DateTime& date);
    // The device date of the first login attempt, once stored.
    static std::optional<int64_t> InstallDay();
    // Whether `localNow` falls on the install date.
    static bool IsInstallDay(const DateTime& localNow);

private:
    static void OnLoginReply(const std::string& payload, double seconds, const LoginSuccess& success,
                             const LoginFail& fail, bool isAutoInitScoreInfo);
    static void RunStartup(bool isAutoInitScoreInfo);
};

}  // namespace Zorvik::Marlo::QzSDK
