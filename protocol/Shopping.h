#pragma once
#include <array>
#include <cstdlib>
#include <string>

#include "protocol/Routes.h"

// The shopping-campaign query: the service's parameters and reply members, and the settings
// the client signs with and the local stand-in checks with. Described in protocol/Shopping.md.
namespace wire {

// The stand-in's own prefix on the local server (the real service is elsewhere).
inline constexpr const char* kShoppingPrefix = "/shopping";
inline constexpr const char* kShoppingQueryRoute = "/marketing/rat/campaigns";
inline constexpr const char* kShoppingQueryPath = kJoined<kShoppingPrefix, kShoppingQueryRoute>;
// Admin (tests and tools): {"delayMs": n} holds every query back n milliseconds.
inline constexpr const char* kShoppingAdminRoute = "/shopping/delay";
inline constexpr const char* kShoppingAdminPath = kJoined<kAdminPrefix, kShoppingAdminRoute>;

namespace shopping {
// Query parameters, in the order the request writes them; the signature comes last.
inline constexpr const char* kAppKey = "app_key";
inline constexpr const char* kTimestamp = "timestamp";
inline constexpr const char* kSignMethod = "sign_method";
inline constexpr const char* kCountry = "country";
inline constexpr const char* kFixed = "placement";
inline constexpr const char* kGaid = "gaid";
inline constexpr const char* kCampaignIds = "campaign_ids";
inline constexpr const char* kSign = "sign";
inline constexpr const char* kSignMethodValue = "sha256";
inline constexpr char kPairSeparator = '=';
inline constexpr char kQuerySeparator = '&';

// Reply members (the code is under the envelope's "code" key, as text).
inline constexpr const char* kCode = "code";
inline constexpr const char* kSuccessCode = "0";
inline constexpr const char* kData = "data";
inline constexpr const char* kCampaigns = "campaigns";
inline constexpr const char* kToken = "token";
inline constexpr const char* kCampaignId = "campaignId";
inline constexpr const char* kCampaignName = "campaignName";
inline constexpr const char* kAvailable = "available";
inline constexpr const char* kDelayMs = "delayMs";

// Settings with their defaults. The secret is a setting: this environment variable, else the
// default; it only keys the HMAC and is never sent, logged or shown.
inline constexpr const char* kDefaultAppKey = "ballpop-shop-key";
inline constexpr const char* kDefaultFixedParam = "lucky_draw";
inline constexpr const char* kAppSecretSetting = "SHOPPING_APP_SECRET";
inline constexpr const char* kDefaultAppSecret = "shop-sign-Vq83mZ1p";
inline std::string AppSecret() {
    const char* value = std::getenv(kAppSecretSetting);
    return value && *value ? std::string(value) : std::string(kDefaultAppSecret);
}

// The campaign table's ids, in its order; the first has a type of its own.
inline constexpr std::array<const char*, 10> kCampaignIdList = {"900100", "900201", "900202", "900203", "900204",
                                                                 "900205", "900206", "900207", "900208", "900209"};
}  // namespace shopping

}  // namespace wire

namespace wire {
// The stand-in's tracking links (the campaign table's defaults on the desktop): the pings
// answer 200 and are counted; a click ping names the offer's token in the macro.
inline constexpr const char* kShoppingImpressionRoute = "/track/impression";
inline constexpr const char* kShoppingImpressionPath = kJoined<kShoppingPrefix, kShoppingImpressionRoute>;
inline constexpr const char* kShoppingClickRoute = "/track/click";
inline constexpr const char* kShoppingClickPath = kJoined<kShoppingPrefix, kShoppingClickRoute>;
namespace shopping {
inline constexpr const char* kMacroToken = "sub_token";
}  // namespace shopping
}  // namespace wire
