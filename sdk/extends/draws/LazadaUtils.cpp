/*
 * Asks a shopping service which campaign is open and turns the reply into one result. RatRequest
 * builds a signed URL and starts the Query task, which waits for the request and passes its status
 * and text to ReadReply. The settings serve both ends: BuildUrl sends the ids of the campaign
 * table and ReadReply looks the returned id up in it, so settings replaced during a request also
 * change what its reply is matched against.
 */
#include "sdk/extends/draws/LazadaUtils.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "engine/net/NetFrame.h"
#include "engine/core/Task.h"
#include "engine/net/WebRequest.h"
#include "foundation/JsonFields.h"
#include "foundation/JsonReader.h"
#include "foundation/SdkUtil.h"
#include "protocol/Headers.h"
#include "protocol/Hmac.h"
#include "protocol/Shopping.h"
#include "sdk/core/startup/FrameConst.h"

namespace Zorvik::Marlo::QzSDKExtends {

namespace sh = wire::shopping;

namespace {

LazadaUtils::Settings Defaults() {
    LazadaUtils::Settings s;
    s.appKey = sh::kDefaultAppKey;
    s.appSecret = sh::AppSecret();
    s.fixedParamValue = sh::kDefaultFixedParam;
    s.apiPath = wire::kShoppingQueryRoute;
    bool first = true;
    for (const char* id : sh::kCampaignIdList) {
        // The tracking links are the stand-in's, on the reward server's host (see Resolve).
        const std::string query = std::string("?campaign=") + id;
        // The first id in the list becomes the flash sale and each later one a brand day, so the
        // order of the list matters.
        s.campaignTable.push_back({id, first ? "flash_sale" : "brand_day", "shopapp://campaign/" + std::string(id),
                                   std::string("https://shop.ballpop-rewards.example/c/") + id,
                                   wire::kShoppingImpressionPath + query, wire::kShoppingClickPath + query});
        first = false;
    }
    return s;
}

LazadaUtils::Settings& Current() {
    // Built on first use. Both the reset and SetSettings assign to this same object, so a held
    // reference stays valid but shows the new values.
    static LazadaUtils::Settings settings = Defaults();
    static engine::StaticReset reset([] { settings = Defaults(); });
    return settings;
}

// A link of the table that starts with '/' is on the reward server's host.
std::string Resolve(const std::string& link) {
    return !link.empty() && link.front() == '/' ? QzSDK::FrameConst::Host() + link : link;
}

std::string BaseUrl() {
    const auto& s = Current();
    if (!s.baseUrl.empty()) return s.baseUrl;
    return QzSDK::FrameConst::Host() + wire::kShoppingQueryPath;
}

// Lets the task outlive a reset host: the request is aborted with the task.
struct AbortOnExit {
    std::shared_ptr<engine::net::WebRequest> request;
    // Runs when the coroutine's frame goes away, either at its normal end or while it is still
    // waiting; a finished request is left alone.
    ~AbortOnExit() {
        if (request && !request->isDone()) request->Abort();
    }
};

// The parameters are taken by value because the coroutine keeps them in its frame after the caller
// has returned; references could dangle across the wait.
engine::Task Query(std::string url, LazadaUtils::Finish finish) {
    auto request = engine::net::WebRequest::Get(url);
    request->SetRequestHeader(wire::kClientHeaderName, wire::kClientHeaderValue);
    request->timeout = Current().timeoutSeconds;
    // Has to exist before the wait, or a task destroyed while suspended would leave the request
    // running.
    AbortOnExit guard{request};
    co_await request;
    // Any transport error becomes status 0, even if a response code had arrived, so ReadReply
    // rejects it.
    long status = request->error().empty() ? request->responseCode() : 0;
    engine::Log::Info("[LazadaUtils] GET {} -> {} (status {})", url,
                      request->error().empty() ? request->text() : request->error(), request->responseCode());
    finish(LazadaUtils::ReadReply(status, request->text()));
}

}  // namespace

const LazadaUtils::Settings& LazadaUtils::settings() { return Current(); }
void LazadaUtils::SetSettings(Settings settings) { Current() = std::move(settings); }

std::string LazadaUtils::Sign(const Pairs& params, const std::string& secret, const std::string& apiPath) {
    // Sorting a copy leaves the caller's order alone; BuildUrl writes the query in its own order.
    Pairs sorted = params;
    // Ordinal: byte order of UTF-8 keeps the code point order (an upper-case B before an a).
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // No separators are added: path "/q" with b=2, a=1 and an empty c gives "/qa1b2".
    std::string text = apiPath;
    for (const auto& [key, value] : sorted) {
        if (key.empty() || value.empty()) continue;
        text += key;
        text += value;
    }
    return wire::HmacSha256Hex(secret, text);
}

std::string LazadaUtils::BuildUrl(const std::string& gaid, const std::string& countryCode, int64_t nowMs) {
    const auto& s = Current();
    // Sent as one parameter holding a compact JSON array, such as ["x1","x2"].
    nlohmann::json ids = nlohmann::json::array();
    for (const auto& row : s.campaignTable) ids.push_back(row.campaignId);
    Pairs params = {{sh::kAppKey, s.appKey},      {sh::kTimestamp, std::to_string(nowMs)},
                    {sh::kSignMethod, sh::kSignMethodValue}, {sh::kCountry, countryCode},
                    {sh::kFixed, s.fixedParamValue}, {sh::kGaid, gaid},
                    {sh::kCampaignIds, ids.dump()}};
    // Added last, after the hash is computed, so the signature does not cover itself. A pair with
    // an empty value stays in the query although Sign leaves it out.
    params.emplace_back(sh::kSign, Sign(params, s.appSecret, s.apiPath));
    std::string query;
    for (size_t i = 0; i < params.size(); ++i) {
        if (i > 0) query += sh::kQuerySeparator;
        query += params[i].first;
        query += sh::kPairSeparator;
        query += params[i].second;
    }
    return BaseUrl() + "?" + query;
}

// Takes the first available campaign in the reply's order. Every failed check on the way gives the
// empty result, so callers need to look only at its show flag.
LazadaBean LazadaUtils::ReadReply(long status, const std::string& text) {
    if (status != 200) return {};
    auto reply = JsonFields::ParseObject(JsonReader::UnescapeSolidus(text));
    if (!reply) return {};
    auto code = reply->find(sh::kCode);
    // The code must be a JSON string; the same value sent as a number is refused.
    if (code == reply->end() || !code->is_string() || code->get<std::string>() != sh::kSuccessCode) return {};
    auto data = reply->find(sh::kData);
    if (data == reply->end() || !data->is_object()) return {};
    std::string token;
    if (!JsonFields::Read(*data, sh::kToken, token)) return {};
    auto campaigns = data->find(sh::kCampaigns);
    if (campaigns == data->end() || !campaigns->is_array()) return {};
    for (const auto& entry : *campaigns) {
        if (!entry.is_object()) return {};
        bool available = false;
        std::string id;
        // A malformed entry rejects the whole reply, even if a good one follows. Entries after the
        // chosen one are not looked at.
        if (!JsonFields::Read(entry, sh::kAvailable, available) || !JsonFields::Read(entry, sh::kCampaignId, id))
            return {};
        if (!available) continue;
        const auto& table = Current().campaignTable;
        auto row = std::find_if(table.begin(), table.end(), [&](const auto& r) { return r.campaignId == id; });
        // An id the request did not list offers nothing.
        if (row == table.end()) return {};
        LazadaBean bean;
        bean.show = true;
        bean.token = token;
        // A new id is made for each offer, with the hyphens taken out.
        std::string guid = engine::Random::NewGuid();
        guid.erase(std::remove(guid.begin(), guid.end(), '-'), guid.end());
        bean.eventId = guid;
        bean.campaignId = id;
        // The type and links come from the local table; the reply supplies only the id and the
        // token.
        bean.campaignType = row->campaignType;
        bean.deeplink = Resolve(row->deeplink);
        bean.clickUrl = Resolve(row->clickUrl);
        bean.impressionTrackingUrl = Resolve(row->impressionTrackingUrl);
        bean.clickTrackingUrl = Resolve(row->clickTrackingUrl);
        return bean;
    }
    return {};
}

void LazadaUtils::RatRequest(const std::string& gaid, const std::string& countryCode, Finish finish) {
    // Copies of the wrapper go to the task and stay here for the no-host path. They share this one
    // holder, so whichever runs first uses up the callback for both.
    auto once = std::make_shared<Finish>(std::move(finish));
    Finish call = [once](const LazadaBean& bean) {
        if (!*once) return;
        // Moved out and cleared before the call, so a callback that leads back here finds nothing
        // left to run.
        Finish f = std::move(*once);
        *once = nullptr;
        f(bean);
    };
    const int64_t nowMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                              std::chrono::system_clock::now().time_since_epoch())
                              .count();
    // Without a host the empty result is delivered before RatRequest returns, so callers must be
    // ready for finish to run during the call.
    if (!SdkUtil::StartOnHost(Query(BuildUrl(gaid, countryCode, nowMs), call))) {
        engine::Log::Info("[LazadaUtils] {}", SdkUtil::kNoHost);
        call({});
    }
}

}  // namespace Zorvik::Marlo::QzSDKExtends
