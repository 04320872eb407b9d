#pragma once
#include <array>
#include <cstddef>

// Server prefixes and routes of the reward servers (server/PROTOCOL.md describes each).
//
// A route is written once, under its server: `k<Name>Route` is its path below the server's
// prefix (what a client adds to that server's host), `k<Name>Path` the whole path the local
// server listens on, joined at compile time.
namespace wire {

namespace detail {

constexpr std::size_t Length(const char* text) {
    std::size_t n = 0;
    while (text[n] != '\0') ++n;
    return n;
}

template <const char* const& Prefix, const char* const& Route>
struct Joined {
    static constexpr std::size_t prefixSize = Length(Prefix);
    static constexpr std::size_t routeSize = Length(Route);
    static constexpr std::array<char, prefixSize + routeSize + 1> text = [] {
        std::array<char, prefixSize + routeSize + 1> out{};
        for (std::size_t i = 0; i < prefixSize; ++i) out[i] = Prefix[i];
        for (std::size_t i = 0; i < routeSize; ++i) out[prefixSize + i] = Route[i];
        return out;
    }();
};

}  // namespace detail

// Prefix + route as one constant text.
template <const char* const& Prefix, const char* const& Route>
inline constexpr const char* kJoined = detail::Joined<Prefix, Route>::text.data();

// Server prefixes under the environment host.
inline constexpr const char* kMainPrefix = "/api";
inline constexpr const char* kAccountPrefix = "/account";
inline constexpr const char* kCommonPrefix = "/common";
inline constexpr const char* kPayPrefix = "/pay";
inline constexpr const char* kCoinPrefix = "/coin";
inline constexpr const char* kAttributionPrefix = "/attribution";
// The desktop native host's login, and the tools' admin routes.
inline constexpr const char* kHostPrefix = "/host";
inline constexpr const char* kAdminPrefix = "/admin";

// Main server.
inline constexpr const char* kClientConfigRoute = "/config/client";
inline constexpr const char* kClientConfigPath = kJoined<kMainPrefix, kClientConfigRoute>;
inline constexpr const char* kSdkConfigRoute = "/config/sdk";
inline constexpr const char* kSdkConfigPath = kJoined<kMainPrefix, kSdkConfigRoute>;
inline constexpr const char* kHeaderVerifyRoute = "/header/verify";
inline constexpr const char* kHeaderVerifyPath = kJoined<kMainPrefix, kHeaderVerifyRoute>;
inline constexpr const char* kAdRebateRoute = "/ad/rebate";
inline constexpr const char* kAdRebatePath = kJoined<kMainPrefix, kAdRebateRoute>;
// Reward claims: the achievements and their claim, and the doubling of an award.
inline constexpr const char* kAchievementDataRoute = "/achievement/data";
inline constexpr const char* kAchievementDataPath = kJoined<kMainPrefix, kAchievementDataRoute>;
inline constexpr const char* kAchievementReachRoute = "/achievement/reach";
inline constexpr const char* kAchievementReachPath = kJoined<kMainPrefix, kAchievementReachRoute>;
inline constexpr const char* kRewardDoubleRoute = "/reward/double";
inline constexpr const char* kRewardDoublePath = kJoined<kMainPrefix, kRewardDoubleRoute>;
// Cash-out: the withdrawable list (GET) and the withdrawal.
inline constexpr const char* kWithdrawListRoute = "/withdraw/list";
inline constexpr const char* kWithdrawListPath = kJoined<kMainPrefix, kWithdrawListRoute>;
inline constexpr const char* kWithdrawApplyRoute = "/withdraw/apply";
inline constexpr const char* kWithdrawApplyPath = kJoined<kMainPrefix, kWithdrawApplyRoute>;
inline constexpr const char* kNoviceEnvelopeRoute = "/novice/envelope";
inline constexpr const char* kNoviceEnvelopePath = kJoined<kMainPrefix, kNoviceEnvelopeRoute>;
// The currency mall's game coin; the local server has no such routes yet (it answers 404).
inline constexpr const char* kGameCoinTotalRoute = "/game/coin/total";
inline constexpr const char* kGameCoinAddRoute = "/game/coin/add";

// Account server. The country change has no route on the local server yet (404).
inline constexpr const char* kCountryChangeRoute = "/user/country";
inline constexpr const char* kEmailBindRoute = "/email/bind";
inline constexpr const char* kEmailBindPath = kJoined<kAccountPrefix, kEmailBindRoute>;

// Pay server: payee accounts and payout records of the cash-out.
inline constexpr const char* kPayAccountInfoRoute = "/account/info";
inline constexpr const char* kPayAccountInfoPath = kJoined<kPayPrefix, kPayAccountInfoRoute>;
inline constexpr const char* kPayAccountBindRoute = "/account/bind";
inline constexpr const char* kPayAccountBindPath = kJoined<kPayPrefix, kPayAccountBindRoute>;
inline constexpr const char* kWithdrawRecordsRoute = "/withdraw/records";
inline constexpr const char* kWithdrawRecordsPath = kJoined<kPayPrefix, kWithdrawRecordsRoute>;
inline constexpr const char* kCardInfoRoute = "/card/info";
inline constexpr const char* kCardInfoPath = kJoined<kPayPrefix, kCardInfoRoute>;

// Common server.
inline constexpr const char* kRateConfigRoute = "/rate/config";
inline constexpr const char* kRateConfigPath = kJoined<kCommonPrefix, kRateConfigRoute>;

// Coin server (the coin ledger).
inline constexpr const char* kCoinConfigListRoute = "/config/list";
inline constexpr const char* kCoinConfigListPath = kJoined<kCoinPrefix, kCoinConfigListRoute>;
inline constexpr const char* kUserCoinInfoRoute = "/user/info";
inline constexpr const char* kUserCoinInfoPath = kJoined<kCoinPrefix, kUserCoinInfoRoute>;
inline constexpr const char* kUserCoinInfoCodeRoute = "/user/info/code";
inline constexpr const char* kUserCoinInfoCodePath = kJoined<kCoinPrefix, kUserCoinInfoCodeRoute>;
inline constexpr const char* kGenerateCoinRoute = "/config/generate";
inline constexpr const char* kGenerateCoinPath = kJoined<kCoinPrefix, kGenerateCoinRoute>;
inline constexpr const char* kAddScoreRoute = "/score/add";
inline constexpr const char* kAddScorePath = kJoined<kCoinPrefix, kAddScoreRoute>;
inline constexpr const char* kSubScoreRoute = "/score/sub";
inline constexpr const char* kSubScorePath = kJoined<kCoinPrefix, kSubScoreRoute>;

// Desktop native host.
inline constexpr const char* kLoginRoute = "/login";
inline constexpr const char* kLoginPath = kJoined<kHostPrefix, kLoginRoute>;

// Admin (tests and tools).
inline constexpr const char* kAdminSettingRoute = "/setting";
inline constexpr const char* kAdminSettingPath = kJoined<kAdminPrefix, kAdminSettingRoute>;
inline constexpr const char* kAdminSettingGetRoute = "/setting/get";
inline constexpr const char* kAdminSettingGetPath = kJoined<kAdminPrefix, kAdminSettingGetRoute>;

// Reply members of the routes above that both sides read or write.
inline constexpr const char* kLoginInfoKey = "loginInfo";
inline constexpr const char* kAdHeaderKey = "adHeader";
inline constexpr const char* kClientConfigKey = "config";
inline constexpr const char* kCoinConfigListKey = "coinConfigList";
inline constexpr const char* kUserCoinKey = "userCoin";
inline constexpr const char* kCoinConfigKey = "coinConfig";
inline constexpr const char* kAdminSettingKey = "setting";

// Admin setting: the member that says whether adverts fill, and the fault entry that matches
// every route of an account.
inline constexpr const char* kAdFillSetting = "adFill";
inline constexpr const char* kAnyRoute = "*";

}  // namespace wire
