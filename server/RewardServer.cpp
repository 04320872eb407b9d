#include "server/RewardServer.h"

#include <httplib.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <fmt/format.h>
#include <openssl/crypto.h>

#include "server/AccountStore.h"
#include "server/AdminSetting.h"
#include "server/HttpServer.h"
#include "server/Protocol.h"
#include "server/RequestContext.h"
#include "server/RouteModules.h"

namespace reward_server {

namespace {

bool SameText(const std::string& a, const std::string& b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string TextMember(const nlohmann::json& obj, const char* key) {
    auto it = obj.find(key);
    return it != obj.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Decimal digits without a sign or a leading zero, within 64 bits.
bool IsCanonicalId(const std::string& text) {
    if (text.empty() || text.size() > 19 || (text[0] == '0' && text.size() > 1)) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

Reply Unauthorized() { return Reply::Fail(protocol::kUnauthorized, "unauthorized", 401); }

void Send(httplib::Response& res, const Reply& reply) {
    res.status = reply.status;
    // These statuses carry no body; writing one would corrupt the next reply on the connection.
    if (reply.status != 204 && reply.status != 304)
        res.set_content(reply.body, reply.contentType.empty() ? "application/json; charset=utf-8" : reply.contentType);
}

// The envelope of an answer that the HTTP library gave on its own (malformed request, request line
// or header too long, body too large).
Reply LibraryReply(int status) {
    switch (status) {
        case 400: return Reply::Fail(protocol::kBadRequest, "bad request", 400);
        case 404: return Reply::Fail(protocol::kNotFound, "no such route", 404);
        case 405: return Reply::Fail(protocol::kMethodNotAllowed, "method not allowed", 405);
        case 413: return Reply::Fail(protocol::kPayloadTooLarge, "body too large", 413);
        case 414: return Reply::Fail(protocol::kUriTooLong, "request line too long", 414);
        default: return Reply::Fail(status, "request refused", status);
    }
}

}  // namespace

RewardServer::RewardServer(std::string dbPath, ServerOptions options)
    : dbPath_(std::move(dbPath)), options_(std::move(options)), signer_(options_.signSecret) {
    RegisterAllRoutes(routes_);
    store_ = AccountStore::Open(dbPath_, error_);
}

RewardServer::~RewardServer() { Stop(); }

size_t RewardServer::connections() const { return http_ ? http_->connections() : 0; }

std::string RewardServer::url() const { return "http://127.0.0.1:" + std::to_string(port_); }

int RewardServer::Start(int port) {
    if (running()) return port_;
    if (!store_) {
        if (error_.empty()) error_ = "database not open";
        return -1;
    }
    {
        std::lock_guard lock(stopMutex_);
        stopping_ = false;
    }
    ConnectionLimits limits;
    limits.keepAlive = options_.keepAlive;
    limits.keepAliveMs = std::max(1, options_.keepAliveMs);
    limits.requestMs = std::max(1, options_.requestMs);
    limits.workers = static_cast<size_t>(std::max(1, options_.threads));
    limits.maxBodyBytes = protocol::kMaxBodyBytes;
    http_ = std::make_unique<HttpServer>(limits);
    // Without it every keep-alive request waits on Nagle's delay.
    http_->set_tcp_nodelay(true);
    // What the Keep-Alive header says; the connection loop keeps to the limits above.
    http_->set_keep_alive_timeout(std::max(1, (limits.keepAliveMs + 999) / 1000));
    http_->set_keep_alive_max_count(limits.keepAliveRequests);
    // A declared body above the limit is refused before a byte of it is read (and the
    // connection closed); a chunked one is read here, and only up to the limit.
    http_->set_payload_max_length(protocol::kMaxBodyBytes);
    http_->set_pre_routing_handler([](const httplib::Request& req, httplib::Response& res) {
        if (!req.has_header("Content-Length")) return httplib::Server::HandlerResponse::Unhandled;
        const std::string length = req.get_header_value("Content-Length");
        uint64_t declared = 0;
        auto [end, ec] = std::from_chars(length.data(), length.data() + length.size(), declared);
        if (ec != std::errc::result_out_of_range && (ec != std::errc() || declared <= protocol::kMaxBodyBytes))
            return httplib::Server::HandlerResponse::Unhandled;
        HttpServer::CloseAfterReply();
        Send(res, LibraryReply(413));
        return httplib::Server::HandlerResponse::Handled;
    });
    auto handler = [this](const httplib::Request& req, httplib::Response& res) { Handle(req, {}, res); };
    auto withBody = [this](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader) {
        if (req.is_multipart_form_data()) return Send(res, Reply::Fail(protocol::kBadRequest, "body is not JSON"));
        std::string body;
        bool tooLarge = false;
        bool read = reader([&](const char* data, size_t size) {
            tooLarge = size > protocol::kMaxBodyBytes - body.size();
            if (!tooLarge) body.append(data, size);
            return !tooLarge;
        });
        if (tooLarge || res.status == 413) {
            // The rest of the body is never read: the connection cannot carry another request.
            HttpServer::CloseAfterReply();
            return Send(res, LibraryReply(413));
        }
        if (!read) return Send(res, LibraryReply(400));
        Handle(req, body, res);
    };
    for (const char* pattern : {R"(/.*)"}) {
        http_->Get(pattern, handler);
        http_->Options(pattern, handler);
        http_->Post(pattern, withBody);
        http_->Put(pattern, withBody);
        http_->Patch(pattern, withBody);
        http_->Delete(pattern, withBody);
    }
    http_->set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
        Send(res, Reply::Fail(protocol::kServerError, "server error", 500));
    });
    // Every reply carries the envelope, the library's own refusals too.
    http_->set_error_handler([](const httplib::Request&, httplib::Response& res) {
        if (res.body.empty()) Send(res, LibraryReply(res.status));
    });
    port_ = http_->Bind("127.0.0.1", port);
    if (port_ < 0) {
        error_ = "cannot bind 127.0.0.1:" + std::to_string(port);
        http_.reset();
        port_ = 0;
        return -1;
    }
    thread_ = std::thread([this] { http_->listen_after_bind(); });
    // stop() does nothing until the server runs; a quick Stop() must not race it.
    while (!http_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return port_;
}

void RewardServer::Stop() {
    if (!thread_.joinable()) return;
    {
        std::lock_guard lock(stopMutex_);
        stopping_ = true;
    }
    // Close the listener first so that a handler cut short by the notify below does not go
    // back to waiting on its keep-alive connection.
    http_->stop();
    stopCv_.notify_all();
    thread_.join();
    http_.reset();
}

bool RewardServer::Wait(int ms) {
    std::unique_lock lock(stopMutex_);
    return !stopCv_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopping_; });
}

void RewardServer::Handle(const httplib::Request& req, std::string_view body, httplib::Response& res) {
    auto started = std::chrono::steady_clock::now();
    RequestContext ctx(req, body, *store_, options_, signer_, [this](int ms) { return Wait(ms); });
    Reply reply;
    try {
        reply = Dispatch(ctx);
    } catch (const std::exception&) {
        reply = Reply::Fail(protocol::kServerError, "server error", 500);
    }
    Send(res, reply);
    if (options_.log) {
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
        options_.log(fmt::format("{} {} -> {} code {} user {} ({} ms)", req.method, req.path, reply.status, reply.code,
                                 ctx.userId(), ms.count()));
    }
}

Reply RewardServer::Dispatch(RequestContext& ctx) {
    const httplib::Request& req = ctx.request();
    // The debug servers are the same routes below the debug prefix.
    const std::string debugPrefix = std::string(protocol::kDebugPrefix) + "/";
    if (req.path.starts_with(debugPrefix)) ctx.SetRoutePath(req.path.substr(debugPrefix.size() - 1));
    const std::string& path = ctx.path();
    const Route* route = routes_.Find(req.method, path);
    if (!route) {
        if (routes_.HasPath(path)) return Reply::Fail(protocol::kMethodNotAllowed, "method not allowed", 405);
        return Reply::Fail(protocol::kNotFound, "no such route", 404);
    }
    if (route->auth == RouteAuth::Public) return route->handler(ctx);
    if (!req.has_header(protocol::kClientHeaderName) ||
        !SameText(req.get_header_value(protocol::kClientHeaderName), options_.clientHeaderValue))
        return Unauthorized();
    if (route->auth == RouteAuth::Admin) {
        // Any local process can reach the port: only a holder of the secret sets or reads
        // another account's setting.
        if (options_.adminSecret.empty() || !req.has_header(protocol::kAdminSecretHeaderName) ||
            !SameText(req.get_header_value(protocol::kAdminSecretHeaderName), options_.adminSecret))
            return Reply::Fail(protocol::kForbidden, "forbidden", 403);
    }

    nlohmann::json header;  // the advert header, on the routes that take one
    if (route->auth == RouteAuth::AdHeader) {
        if (!req.has_header(protocol::kAdHeaderName)) return Unauthorized();
        auto read = RequestContext::ReadObject(req.get_header_value(protocol::kAdHeaderName));
        if (!read) return Unauthorized();
        header = std::move(*read);
        std::string idText = TextMember(header, protocol::kHeaderUserId);
        int64_t userId = 0;
        // One account has one spelling: "0100001" would sign as another user id text.
        if (!IsCanonicalId(idText)) return Unauthorized();
        std::from_chars(idText.data(), idText.data() + idText.size(), userId);
        std::optional<Account> account = store_->FindById(userId);
        if (!account || !SameText(TextMember(header, protocol::kHeaderDeviceId), account->deviceId) ||
            !SameText(TextMember(header, protocol::kHeaderToken), account->accessToken))
            return Unauthorized();
        ctx.SetUserId(userId);
        if (!AdminSetting::FaultKey(account->admin, path).empty()) {
            if (auto fault = ctx.ApplyFaults(userId)) return *fault;
            // Re-read: a fault with a count has just changed the setting.
            account = store_->FindById(userId);
            if (!account) return Unauthorized();
        }
        if (route->signedHeader) {
            switch (signer_.Check(header, RequestContext::NowMs() / 1000)) {
                case SignCheck::Good:
                    break;
                case SignCheck::Bad:
                    return Reply::Fail(protocol::kBadSignature, "bad signature");
                case SignCheck::Stale:
                    return Reply::Fail(protocol::kStaleSignature, "signature expired");
            }
        }
        ctx.SetAccount(std::move(*account));
    }
    if (!route->atomic && !route->signedHeader) return route->handler(ctx);

    // The whole claim is one transaction: its signature's record, every step of its handler.
    // Anything but success rolls all of it back, so a refused claim changes nothing and leaves
    // its signature unused, and a crash never leaves half of one.
    std::optional<Reply> reply;
    bool committed = store_->Transaction([&](SqliteDb&) {
        if (route->signedHeader) {
            // A signature is one claim on its route (both methods of a path alike) for as long as
            // it is fresh; the record survives a restart.
            std::string tsText = TextMember(header, protocol::kHeaderTime);
            int64_t ts = 0;
            std::from_chars(tsText.data(), tsText.data() + tsText.size(), ts);
            std::string claim = route->path + "|" + TextMember(header, protocol::kHeaderSign);
            auto fresh = store_->RecordClaim(claim, ts + protocol::kSignWindowSeconds, RequestContext::NowMs() / 1000);
            if (!fresh) return false;
            if (!*fresh) {
                reply = Reply::Fail(protocol::kReplayedSignature, "signature already used");
                return false;
            }
        }
        reply = route->handler(ctx);
        return reply->code == protocol::kOk;
    });
    if (!reply) return Reply::Fail(protocol::kServerError, "database error", 500);
    // A success whose commit failed was not done.
    if (reply->code == protocol::kOk && !committed) return Reply::Fail(protocol::kServerError, "database error", 500);
    return *reply;
}

std::optional<int64_t> RewardServer::SetAdminSetting(int64_t userId, const nlohmann::json& setting,
                                                     std::string* error) {
    if (!store_) {
        if (error) *error = "database not open";
        return std::nullopt;
    }
    auto result = AdminSetting::Store(*store_, routes_, userId, {}, setting);
    if (result.code != 0) {
        if (error) *error = result.error;
        return std::nullopt;
    }
    return result.userId;
}

std::optional<int64_t> RewardServer::SetAdminSettingForDevice(const std::string& deviceId,
                                                              const nlohmann::json& setting, std::string* error) {
    if (!store_) {
        if (error) *error = "database not open";
        return std::nullopt;
    }
    auto result = AdminSetting::Store(*store_, routes_, std::nullopt, deviceId, setting);
    if (result.code != 0) {
        if (error) *error = result.error;
        return std::nullopt;
    }
    return result.userId;
}

std::optional<nlohmann::json> RewardServer::AdminSettingOf(int64_t userId) {
    if (!store_) return std::nullopt;
    auto account = store_->FindById(userId);
    if (!account) return std::nullopt;
    return account->admin;
}

}  // namespace reward_server
