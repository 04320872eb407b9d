#pragma once
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "engine/ui/Forward.h"
#include "foundation/SdkRequestContext.h"
#include "protocol/Headers.h"
#include "protocol/Routes.h"

// The one place where the reward layer talks HTTP to its servers. The request operations answer
// a frame-stepped task; callers start it on the persistent host (StartOnHost) so the request
// outlives the page that asked for it. A task calls at most one of its callbacks, once, and none
// when its host is destroyed while it waits.
//
// Texts of the protocol (header names and value, paths) come from protocol/.
class SdkUtil {
public:
    using TextCallback = std::function<void(const std::string&)>;
    // Query pairs, sent in this order; values are in their text form.
    using QueryData = std::vector<std::pair<std::string, std::string>>;

    static constexpr const char* kAdHeaderName = wire::kAdHeaderName;
    static constexpr const char* kClientHeaderName = wire::kClientHeaderName;
    static constexpr const char* kClientHeaderValue = wire::kClientHeaderValue;
    static constexpr const char* kPostNotLoggedIn = "post refused: not logged in";
    static constexpr const char* kGetNotLoggedIn = "get refused: not logged in";
    static constexpr const char* kNoHost = "no reward host to run the request";
    // The client configuration: path on the main server, request body, member of the reply data.
    static constexpr const char* kConfigPath = wire::kClientConfigRoute;
    static constexpr const char* kConfigBody = "{}";
    static constexpr const char* kConfigKey = wire::kClientConfigKey;

    // Time-outs in seconds; a setting so tests can shorten them.
    struct Timeouts {
        double get = 10.0;
        double post = 20.0;
    };
    static const Timeouts& timeouts();
    static void SetTimeouts(Timeouts timeouts);

    static engine::Task SendPostRequest(std::string url, std::string bodyStr, TextCallback success, TextCallback fail);
    static engine::Task SendGetRequest(std::string url, std::optional<QueryData> data, TextCallback success,
                                       TextCallback fail);
    // A GET to a service outside the reward servers: no reward-server headers and no login
    // test, so nothing login-derived reaches a third party. Otherwise as SendGetRequest.
    static engine::Task SendExternalGetRequest(std::string url, std::optional<QueryData> data, TextCallback success,
                                               TextCallback fail);
    // The URL a GET of `data` requests (keys and values percent-escaped).
    static std::string BuildGetUrl(const std::string& url, const std::optional<QueryData>& data);

    // POSTs the configuration request on the host. Success hands over the configuration record's
    // text (the JSON object sent as text under the configuration key), for the caller to map; a
    // non-zero code, a malformed reply or a failed request reach `fail` with a text, and are
    // logged.
    static void GetConfig(std::function<void(const std::string& config)> success, TextCallback fail);

    // A configuration reply read: the envelope's code and message, and the record's text when
    // the reply is a success that holds one (a JSON object) under the configuration key.
    struct ConfigReply {
        int code = 0;
        std::string message;
        std::optional<std::string> config;
        bool ok() const { return code == 0; }
    };
    static ConfigReply ReadConfigReply(std::string_view text);

    // Fire-and-forget GET of a tracking link, no headers, no login test; only the outcome is logged.
    static void PingUrl(std::string fullUrl);

    // Calls `action` once after `delayTime` seconds of scaled game time.
    static engine::Task Invoke(float delayTime, std::function<void()> action);

    // Starts a task on the persistent host; false (and the task dropped) when there is none.
    static bool StartOnHost(engine::Task task);

    // "RRGGBBAA" → colour with channels 0..1; text that is not eight hex digits gives white.
    static engine::Color HexToColor(std::string_view hex);
    // Screen height / width > 1.5.
    static bool IsPhone();
    // Deletes a folder with everything in it; false on any error (what was deleted stays deleted).
    static bool DeleteADirectory(const std::string& strPath);

    // Resources folder of the currency icons that come by name rather than by URL.
    static constexpr const char* kCurrencyIconFolder = "QzSDK/Coins";
    // Shows the currency's own sprite from the currency table (the last entry with this code
    // wins) on `image`, keeping its aspect; without one, loads `url` into it (an empty URL
    // leaves the image as it is). A null image is ignored.
    static void SetCurrencyIcon(engine::ui::Image* image, const std::string& sysCode, const std::string& url);
    // Puts every particle system below the root, inactive ones too, on the sorting layer; the
    // order changes only when it is 0 or more.
    static void SetParticleLayer(engine::Transform* particalRoot, const std::string& sortingLayerName, int sortingOrder);
};
