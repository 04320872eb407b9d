#pragma once
#include <array>
#include <cstddef>

// Server prefixes and the reward servers' own routes: log-in, configuration, the signed-header
// check and the admin routes (server/PROTOCOL.md describes each). A feature family's routes and
// wire texts are in protocol/<Family>.h, described beside it in protocol/<Family>.md, so adding
// one rebuilds only what speaks that family.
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
// Every route of the prefixes above again below this one: the debug servers (a client's
// debug host is the environment host plus this prefix).
inline constexpr const char* kDebugPrefix = "/debug";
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

// Account server: the country change, a GET whose query names the caller, the account and the
// new country.
inline constexpr const char* kCountryChangeRoute = "/user/country";
inline constexpr const char* kCountryChangePath = kJoined<kAccountPrefix, kCountryChangeRoute>;
inline constexpr const char* kCountryFromKey = "from";
inline constexpr const char* kCountryFromValue = "game";
inline constexpr const char* kCountryUserIdKey = "userId";
inline constexpr const char* kCountryCodeKey = "countryCode";

// Pay server: the test console's two checks of the cash-out (a coin system's withdrawal, the
// payee account), answered with the envelope alone.
inline constexpr const char* kWithdrawTestRoute = "/withdraw/test";
inline constexpr const char* kWithdrawTestPath = kJoined<kPayPrefix, kWithdrawTestRoute>;
inline constexpr const char* kWithdrawAccountTestRoute = "/withdraw/account/test";
inline constexpr const char* kWithdrawAccountTestPath = kJoined<kPayPrefix, kWithdrawAccountTestRoute>;

// Attribution (centre host): the conversion upload. Its body is not JSON but the JSON object
// between a fixed prefix and a fixed suffix.
inline constexpr const char* kAttributionUploadRoute = "/conversion";
inline constexpr const char* kAttributionUploadPath = kJoined<kAttributionPrefix, kAttributionUploadRoute>;
inline constexpr const char* kAttributionBodyPrefix = "conversion=";
inline constexpr const char* kAttributionBodySuffix = "&format=json";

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
inline constexpr const char* kAdminSettingKey = "setting";

// Admin setting: the member that says whether adverts fill, and the fault entry that matches
// every route of an account.
inline constexpr const char* kAdFillSetting = "adFill";
inline constexpr const char* kAnyRoute = "*";

}  // namespace wire
