#include "server/RewardServer.h"

#include <httplib.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <fmt/format.h>
#include <openssl/crypto.h>

#include "server/AccountStore.h"
#include "server/AdminSetting.h"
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
    http_ = std::make_unique<httplib::Server>();
    // Without it every keep-alive request waits on Nagle's delay.
    http_->set_tcp_nodelay(true);
    http_->set_keep_alive_max_count(options_.keepAlive ? 1000 : 1);
    http_->set_keep_alive_timeout(std::max(1, options_.keepAliveSeconds));
    size_t threads = static_cast<size_t>(std::max(1, options_.threads));
    http_->new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    // A body with a length above the limit is refused unread; a chunked one is read here, and
    // only up to the limit.
    http_->set_payload_max_length(protocol::kMaxBodyBytes);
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
            res.set_header("Connection", "close");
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
    if (port == 0) {
        port_ = http_->bind_to_any_port("127.0.0.1");
    } else {
        port_ = http_->bind_to_port("127.0.0.1", port) ? port : -1;
    }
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
    const Route* route = routes_.Find(req.method, req.path);
    if (!route) {
        if (routes_.HasPath(req.path)) return Reply::Fail(protocol::kMethodNotAllowed, "method not allowed", 405);
        return Reply::Fail(protocol::kNotFound, "no such route", 404);
    }
    if (route->auth == RouteAuth::Public) return route->handler(ctx);
    if (!req.has_header(protocol::kClientHeaderName) ||
        !SameText(req.get_header_value(protocol::kClientHeaderName), options_.clientHeaderValue))
        return Unauthorized();

    std::string claim;  // the signed claim recorded for this request
    if (route->auth == RouteAuth::AdHeader) {
        if (!req.has_header(protocol::kAdHeaderName)) return Unauthorized();
        auto read = RequestContext::ReadObject(req.get_header_value(protocol::kAdHeaderName));
        if (!read) return Unauthorized();
        const nlohmann::json& header = *read;
        std::string idText = TextMember(header, protocol::kHeaderUserId);
        int64_t userId = 0;
        auto [end, ec] = std::from_chars(idText.data(), idText.data() + idText.size(), userId);
        if (idText.empty() || ec != std::errc() || end != idText.data() + idText.size()) return Unauthorized();
        std::optional<Account> account = store_->FindById(userId);
        if (!account || !SameText(TextMember(header, protocol::kHeaderDeviceId), account->deviceId) ||
            !SameText(TextMember(header, protocol::kHeaderToken), account->accessToken))
            return Unauthorized();
        ctx.SetUserId(userId);
        if (auto fault = ctx.ApplyFaults(userId)) return *fault;
        if (route->signedHeader) {
            int64_t now = RequestContext::NowMs() / 1000;
            switch (signer_.Check(header, now)) {
                case SignCheck::Good:
                    break;
                case SignCheck::Bad:
                    return Reply::Fail(protocol::kBadSignature, "bad signature");
                case SignCheck::Stale:
                    return Reply::Fail(protocol::kStaleSignature, "signature expired");
            }
            // A signature is one claim on its route (both methods of a path alike) for as long as
            // it is fresh; the record survives a restart.
            int64_t ts = 0;
            std::string tsText = TextMember(header, protocol::kHeaderTime);
            std::from_chars(tsText.data(), tsText.data() + tsText.size(), ts);
            claim = route->path + "|" + TextMember(header, protocol::kHeaderSign);
            auto fresh = store_->RecordClaim(claim, ts + protocol::kSignWindowSeconds, now);
            if (!fresh) return Reply::Fail(protocol::kServerError, "database error", 500);
            if (!*fresh) return Reply::Fail(protocol::kReplayedSignature, "signature already used");
        }
        // Re-read: a fault with a count has just changed the setting.
        account = store_->FindById(userId);
        if (!account) return Unauthorized();
        ctx.SetAccount(std::move(*account));
    }
    Reply reply = route->handler(ctx);
    // Only a claim that was answered with success uses its signature up.
    if (!claim.empty() && reply.code != protocol::kOk) store_->ForgetClaim(claim);
    return reply;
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
