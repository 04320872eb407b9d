#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Zorvik::Marlo::QzSDKExtends {

// One row of the campaign table.
struct LazadaCampaignInfo {
    std::string campaignId;
    std::string campaignType;
    std::string deeplink;
    std::string clickUrl;
    std::string impressionTrackingUrl;
    std::string clickTrackingUrl;
};

// An offered campaign; with `show` false every text is empty.
struct LazadaBean {
    bool show = false;
    std::string token;
    std::string eventId;
    std::string campaignId;
    std::string campaignType;
    std::string deeplink;
    std::string clickUrl;
    std::string impressionTrackingUrl;
    std::string clickTrackingUrl;
};

// The shopping service's campaign query: which of the program's campaigns are open for this
// device and country, signed with HMAC-SHA256 by the service's rule. Shares nothing with the
// reward servers' requests.
class LazadaUtils {
public:
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    using Finish = std::function<void(const LazadaBean&)>;

    // What the operator supplies. An empty baseUrl is the reward server's host with the local
    // stand-in's path (the desktop's).
    struct Settings {
        std::string baseUrl;
        std::string appKey;
        std::string appSecret;
        std::string fixedParamValue;
        std::string apiPath;
        std::vector<LazadaCampaignInfo> campaignTable;
        double timeoutSeconds = 30;
    };
    static const Settings& settings();
    static void SetSettings(Settings settings);

    // Starts the query on the reward layer's host and returns; `finish` runs exactly once, with
    // an offered campaign or the empty result (also at the time-out, or without a host).
    static void RatRequest(const std::string& gaid, const std::string& countryCode, Finish finish);

    // The service's signature: apiPath, then key and value of every pair whose key and value
    // are not empty, in ordinal key order; HMAC-SHA256 keyed with the secret, 64 hex digits.
    static std::string Sign(const Pairs& params, const std::string& secret, const std::string& apiPath);
    // The query's URL at `nowMs` (milliseconds since 1970, UTC).
    static std::string BuildUrl(const std::string& gaid, const std::string& countryCode, int64_t nowMs);
    // A finished request's outcome: HTTP status (0: transport failure) and reply text.
    static LazadaBean ReadReply(long status, const std::string& text);
};

}  // namespace Zorvik::Marlo::QzSDKExtends
