/*
 * Sends the app's GET and POST requests as coroutines and holds small helpers for colours,
 * folders, icons and particles. Login state, advert header, server address and host object come
 * from the hooks in SdkRequestContext, and a request that needs a missing one reports failure
 * through its callback instead of being sent. Callers either await the request tasks themselves
 * or, as GetConfig and PingUrl do, go through StartOnHost, which ties the task to the host's
 * lifetime. Bodies are passed through BodyRedactor before they are logged.
 */
#include "foundation/SdkUtil.h"

#include <cctype>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Statics.h"
#include "engine/net/NetFrame.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "foundation/BodyRedactor.h"
#include "foundation/ImageLoader.h"
#include "foundation/JsonFields.h"
#include "foundation/ReplyEnvelope.h"

namespace {

using engine::net::WebRequest;

SdkUtil::Timeouts& TimeoutSetting() {
    static SdkUtil::Timeouts timeouts;
    return timeouts;
}

engine::StaticReset resetSdkUtil([] { TimeoutSetting() = {}; });

// An unset hook counts as not logged in, so requests made before the hooks are set are refused.
bool LoggedIn() {
    const auto& c = SdkRequestContext::Get();
    return c.isLoggedIn && c.isLoggedIn();
}

std::optional<std::string> AdHeader() {
    const auto& c = SdkRequestContext::Get();
    return c.adHeader ? c.adHeader() : std::nullopt;
}

// A request still in flight when its task ends unfinished (the host was destroyed) is taken off
// the network, so it neither completes nor keeps its connection.
struct AbortUnfinished {
    std::shared_ptr<WebRequest> request;
    ~AbortUnfinished() {
        // After a normal end isDone is true and nothing happens; only a coroutine frame destroyed
        // during its wait gets as far as Abort.
        if (request && request->isSent() && !request->isDone()) request->Abort();
    }
};

void SetCommonHeaders(WebRequest& request, const std::string& adHeader) {
    request.SetRequestHeader(SdkUtil::kAdHeaderName, adHeader);
    request.SetRequestHeader(SdkUtil::kClientHeaderName, SdkUtil::kClientHeaderValue);
}

// Keeps letters, digits and "-_.~" and writes each other byte as % and two hex digits: a space,
// 0x20, becomes "%20". The loop variable is unsigned because a negative char would be invalid for
// isalnum and would give a wrong table index.
void AppendEscaped(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Deletes files during the walk but enters subfolders only after it, so a folder is empty by the
// time it is removed itself. The first error stops the work and returns false, and what was
// deleted by then stays deleted.
bool RemoveTree(const std::filesystem::path& dir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::directory_iterator it(dir, ec), end;
    if (ec) return false;
    std::vector<fs::path> subfolders;
    for (; it != end; it.increment(ec)) {
        if (ec) return false;
        // A link is removed as a link: the walk never leaves the folder it was given.
        auto status = it->symlink_status(ec);
        if (ec) return false;
        if (fs::is_directory(status)) {
            subfolders.push_back(it->path());
        } else if (!fs::remove(it->path(), ec) || ec) {
            return false;
        }
    }
    // A failed increment turns the iterator into the end iterator, so the loop stops with ec set.
    // Without this check a folder read only in part would pass as fully walked.
    if (ec) return false;
    for (const auto& sub : subfolders)
        if (!RemoveTree(sub)) return false;
    return fs::remove(dir, ec) && !ec;
}

// A GET with the reward-server headers when `adHeader` is given, none otherwise.
engine::Task GetTask(std::string finalUrl, std::optional<std::string> adHeader, SdkUtil::TextCallback success,
                     SdkUtil::TextCallback fail) {
    auto request = WebRequest::Get(finalUrl);
    // Requests to outside servers arrive here without a header value, so neither the advert header
    // nor the client header is sent to them.
    if (adHeader) SetCommonHeaders(*request, *adHeader);
    request->timeout = SdkUtil::timeouts().get;
    AbortUnfinished guard{request};
    co_await request;

    if (request->succeeded()) {
        // The callback receives this converted text, not the raw body, whereas SendPostRequest
        // hands on the body as it came.
        std::string reply = JsonReader::UnescapeSolidus(request->text());
        engine::Log::Info("[SdkUtil] GET {} -> {} (status {})", finalUrl, BodyRedactor::ForLog(reply),
                          request->responseCode());
        if (success) success(reply);
    } else {
        engine::Log::Info("[SdkUtil] GET {} failed: {} (status {})", finalUrl, request->error(),
                          request->responseCode());
        // Never the reply body: only the transport error, or nothing when only the status failed.
        if (fail) fail(request->error());
    }
}

engine::Task PingTask(std::string fullUrl) {
    auto request = WebRequest::Get(fullUrl);
    request->timeout = SdkUtil::timeouts().get;
    AbortUnfinished guard{request};
    co_await request;
    // Only a transport error replaces the body here; a reply with a failing status but no error
    // text is still logged with its body.
    std::string reply = request->error().empty()
                            ? BodyRedactor::ForLog(JsonReader::UnescapeSolidus(request->text()))
                            : request->error();
    engine::Log::Info("[SdkUtil] ping {} -> {} (status {})", fullUrl, reply, request->responseCode());
}

}  // namespace

const SdkUtil::Timeouts& SdkUtil::timeouts() { return TimeoutSetting(); }
// Each task copies its timeout into the request before sending, so a change affects later requests
// and not those already under way.
void SdkUtil::SetTimeouts(Timeouts timeouts) { TimeoutSetting() = timeouts; }


// Without a login or an advert header nothing is sent and fail gets kPostNotLoggedIn. Otherwise
// both success and fail receive the reply body, so a refusal's own text, readable with
// ReplyEnvelope::MessageOf, reaches the caller.
engine::Task SdkUtil::SendPostRequest(std::string url, std::string bodyStr, TextCallback success, TextCallback fail) {
    auto header = AdHeader();
    if (!LoggedIn() || !header) {
        if (fail) fail(kPostNotLoggedIn);
        co_return;
    }
    // No body at all for an empty text: no upload, no content type.
    auto request = bodyStr.empty() ? WebRequest::Post(url, {}, {}) : WebRequest::Post(url, bodyStr);
    SetCommonHeaders(*request, *header);
    request->timeout = timeouts().post;
    AbortUnfinished guard{request};
    co_await request;

    const std::string& reply = request->text();
    if (request->succeeded()) {
        engine::Log::Info("[SdkUtil] POST {} body {} -> {} (status {})", url, BodyRedactor::ForLog(bodyStr),
                          BodyRedactor::ForLog(reply), request->responseCode());
        if (success) success(reply);
    } else {
        engine::Log::Info("[SdkUtil] POST {} body {} failed: {} reply {} (status {})", url,
                          BodyRedactor::ForLog(bodyStr), request->error(), BodyRedactor::ForLog(reply),
                          request->responseCode());
        if (fail) fail(reply);
    }
}

// Pairs keep their order and duplicates are kept too: {"a","x y"} and {"b","1&2"} give
// "?a=x%20y&b=1%262". Absent data leaves the url as it is, while an empty list still adds the "?".
// The url must not already hold a query, since "?" is added without looking.
std::string SdkUtil::BuildGetUrl(const std::string& url, const std::optional<QueryData>& data) {
    if (!data) return url;
    std::string query;
    for (size_t i = 0; i < data->size(); ++i) {
        if (i > 0) query += '&';
        AppendEscaped(query, (*data)[i].first);
        query += '=';
        AppendEscaped(query, (*data)[i].second);
    }
    return url + "?" + query;
}

engine::Task SdkUtil::SendGetRequest(std::string url, std::optional<QueryData> data, TextCallback success,
                                     TextCallback fail) {
    auto header = AdHeader();
    if (!LoggedIn() || !header) {
        engine::Log::Error(kGetNotLoggedIn);
        if (fail) fail(kGetNotLoggedIn);
        co_return;
    }
    co_await GetTask(BuildGetUrl(url, data), std::move(header), std::move(success), std::move(fail));
}

engine::Task SdkUtil::SendExternalGetRequest(std::string url, std::optional<QueryData> data, TextCallback success,
                                             TextCallback fail) {
    co_await GetTask(BuildGetUrl(url, data), std::nullopt, std::move(success), std::move(fail));
}

// The configuration is JSON inside a JSON string: the data object has a kConfigKey member whose
// text must itself be one whole object. A reply with code 0 but no such text keeps its code and
// leaves config empty, which GetConfig tells apart from a refusal.
SdkUtil::ConfigReply SdkUtil::ReadConfigReply(std::string_view text) {
    ReplyEnvelope env = ReplyEnvelope::ReadHead(text);
    ConfigReply reply{env.code, std::move(env.message), std::nullopt};
    if (!env.ok()) return reply;
    // The record is large: it is read from the text, never held as a document.
    JsonReader r(env.dataText);
    std::string inner;
    bool found = false;
    bool read = JsonFields::ReadMembers(r, [&](std::string_view key) {
        if (key != kConfigKey) return r.Skip();
        // Set again at each occurrence of the key, so a later member that is not a string cancels
        // an earlier one that was.
        found = r.Peek() == JsonReader::Type::String;
        return found ? r.ReadString(inner) : r.Skip();
    });
    if (!read || !found) return reply;
    JsonReader check(inner);
    // Skip walks the whole inner text to check it, and AtEnd refuses anything after the object. An
    // inner "[1]" or "{} x" therefore gives no config.
    if (check.Peek() == JsonReader::Type::Object && check.Skip() && check.AtEnd()) reply.config = std::move(inner);
    return reply;
}

void SdkUtil::GetConfig(std::function<void(const std::string& config)> success, TextCallback fail) {
    const auto& c = SdkRequestContext::Get();
    std::string url = (c.serverHost ? c.serverHost() : std::string()) + kConfigPath;
    // The callbacks are captured by copy because fail is needed again below, when the task cannot
    // be started.
    auto onReply = [success, fail](const std::string& text) {
        ConfigReply reply = ReadConfigReply(text);
        if (!reply.ok()) {
            engine::Log::Info("[SdkUtil] configuration refused: {} ({})", reply.message, reply.code);
            if (fail) fail(reply.message);
            return;
        }
        // With no success callback the reply is not examined further, so a missing record is then
        // neither logged nor reported.
        if (!success) return;
        if (!reply.config) {
            engine::Log::Info("[SdkUtil] configuration reply holds no configuration record");
            if (fail) fail(ReplyEnvelope::kMalformedMessage);
            return;
        }
        success(*reply.config);
    };
    // The text is either the body of a failed POST or kPostNotLoggedIn; it is redacted for the log
    // but passed to fail unchanged.
    auto onFail = [fail](const std::string& text) {
        engine::Log::Info("[SdkUtil] configuration request failed: {}", BodyRedactor::ForLog(text));
        if (fail) fail(text);
    };
    if (!StartOnHost(SendPostRequest(std::move(url), kConfigBody, std::move(onReply), std::move(onFail))) && fail)
        fail(kNoHost);
}

void SdkUtil::PingUrl(std::string fullUrl) {
    if (!StartOnHost(PingTask(std::move(fullUrl)))) engine::Log::Warning("[SdkUtil] ping dropped: {}", kNoHost);
}

// The action is held by value in the coroutine's frame, so the caller's own copy may be gone when
// the delay ends.
engine::Task SdkUtil::Invoke(float delayTime, std::function<void()> action) {
    co_await engine::Seconds(delayTime);
    if (action) action();
}

// False means that the task was not started and none of its callbacks will run, so the caller has
// to report the failure itself, as GetConfig does with kNoHost.
bool SdkUtil::StartOnHost(engine::Task task) {
    const auto& c = SdkRequestContext::Get();
    engine::Component* host = c.host ? c.host() : nullptr;
    if (!host) return false;
    engine::net::NetFrame::EnsureInCurrentWorld();
    return static_cast<bool>(host->StartCoroutine(std::move(task)));
}

// Takes exactly eight hex digits, two for each channel, with no leading "#". "FF8000FF" gives 1,
// 128/255 or about 0.502, 0 and 1. A wrong length or a character that is not a hex digit gives
// white.
engine::Color SdkUtil::HexToColor(std::string_view hex) {
    if (hex.size() != 8) return engine::Color::white();
    float channel[4];
    for (int i = 0; i < 4; ++i) {
        int hi = HexDigit(hex[2 * i]), lo = HexDigit(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) return engine::Color::white();
        channel[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return {channel[0], channel[1], channel[2], channel[3]};
}

// Goes by the window's shape alone: 1080 by 1920 gives 1.78 and is a phone, 1536 by 2048 gives
// 1.33 and is not. A width of 0 returns false before the division.
bool SdkUtil::IsPhone() {
    int w = engine::Application::screenWidth();
    int h = engine::Application::screenHeight();
    if (w <= 0) return false;
    return static_cast<double>(h) / static_cast<double>(w) > 1.5;
}

bool SdkUtil::DeleteADirectory(const std::string& strPath) {
    std::error_code ec;
    // symlink_status does not follow links, so a link to a folder is refused, as are a plain file,
    // a missing path and an empty one.
    if (strPath.empty() || !std::filesystem::is_directory(std::filesystem::symlink_status(strPath, ec))) return false;
    return RemoveTree(strPath);
}

// The currency table's image for sysCode comes first, and url is used only when that gives no
// sprite. When both are missing the image keeps what it shows.
void SdkUtil::SetCurrencyIcon(engine::ui::Image* image, const std::string& sysCode, const std::string& url) {
    if (!image) return;
    const auto& c = SdkRequestContext::Get();
    std::optional<std::string> path = c.currencyImage ? c.currencyImage(sysCode) : std::nullopt;
    std::shared_ptr<engine::render::Sprite> sprite;
    if (path && !path->empty()) sprite = ImageLoader::LoadResourceSprite(*path);
    if (sprite) {
        image->SetSprite(std::move(sprite));
        image->SetPreserveAspect(true);
        return;
    }
    if (!url.empty()) ImageLoader::SetImage(url, image, kCurrencyIconFolder);
}

void SdkUtil::SetParticleLayer(engine::Transform* particalRoot, const std::string& sortingLayerName, int sortingOrder) {
    if (!particalRoot) return;
    for (auto* particles : particalRoot->GetComponentsInChildren<engine::ui::ParticleSystem>(true)) {
        particles->SetSortingLayerName(sortingLayerName);
        // A negative order means "leave as it is": the layer name is still applied, but each
        // system keeps its own order.
        if (sortingOrder >= 0) particles->SetSortingOrder(sortingOrder);
    }
}
