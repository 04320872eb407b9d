#pragma once
#include <httplib.h>

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "server/AccountStore.h"
#include "server/HeaderSigner.h"
#include "server/Reply.h"
#include "server/ServerOptions.h"

namespace reward_server {

// What a route handler gets: the request, the server's store and settings, and the account
// that the advert header named.
class RequestContext {
public:
    // body: the request's body as read within the size limit. wait(ms) holds the request back;
    // false when the server is stopping.
    RequestContext(const httplib::Request& request, std::string_view body, AccountStore& store,
                   const ServerOptions& options, const HeaderSigner& signer, std::function<bool(int)> wait)
        : request_(request), bodyText_(body), store_(store), options_(options), signer_(signer),
          wait_(std::move(wait)) {}

    const httplib::Request& request() const { return request_; }
    // The route's path: the request's, without the debug prefix when it came under it.
    const std::string& path() const { return routePath_.empty() ? request_.path : routePath_; }
    void SetRoutePath(std::string path) { routePath_ = std::move(path); }
    AccountStore& store() { return store_; }
    const ServerOptions& options() const { return options_; }
    const HeaderSigner& signer() const { return signer_; }

    // The account of the advert header; null on routes that do not check it.
    const Account* account() const { return account_ ? &*account_ : nullptr; }
    void SetAccount(Account account) { account_ = std::move(account); }
    // The user id the log line names (set by the header check or by the login).
    int64_t userId() const { return userId_; }
    void SetUserId(int64_t id) { userId_ = id; }

    // The body as it came (a route whose body is not JSON reads it itself).
    std::string_view BodyRaw() const { return bodyText_; }
    // The body as a JSON object: an empty body reads as {}; null when it is not an object (or
    // nests too deep for the JSON library).
    const nlohmann::json* Body();
    // A text member of the body; false when absent, not text or longer than maxSize bytes.
    bool BodyText(const char* key, std::string& out, size_t maxSize = 256);

    // Injected failures of the account for this path: a reply when one answers the request.
    std::optional<Reply> ApplyFaults(int64_t userId);

    static int64_t NowMs();
    // Holds the request back ms milliseconds (stand-ins that answer late); false when the
    // server is stopping meanwhile.
    bool Wait(int ms) { return wait_ ? wait_(ms) : true; }

    // Outside JSON text (a body, the advert header) read as an object: nullopt when it is not
    // JSON, not an object, holds a NUL byte or nests too deep for the JSON library.
    static std::optional<nlohmann::json> ReadObject(std::string_view text);

private:
    const httplib::Request& request_;
    std::string_view bodyText_;
    AccountStore& store_;
    const ServerOptions& options_;
    const HeaderSigner& signer_;
    std::function<bool(int)> wait_;
    std::optional<Account> account_;
    std::string routePath_;
    int64_t userId_ = 0;
    std::optional<nlohmann::json> body_;
    bool bodyRead_ = false;
};

// What a route guard read: the value, or the refusal the route answers with instead.
//
//     auto code = RequireText(ctx, "coinCode", 64);
//     if (!code) return code.refusal;
//     Use(*code);
template <typename T>
struct Required {
    std::optional<T> value;
    Reply refusal;

    explicit operator bool() const { return value.has_value(); }
    const T& operator*() const { return *value; }
    const T* operator->() const { return &*value; }
};

// Route guards: each reads the body or one of its members and refuses with the bad-request code,
// `refusal` as the message when one is given, "<key> missing" otherwise. A member read from a
// body that is not an object is missing too: a route that tells the two apart calls RequireBody
// first.

// The body as a JSON object; "body is not a JSON object" otherwise.
Required<const nlohmann::json*> RequireBody(RequestContext& ctx);
// A text member of at most maxSize bytes.
Required<std::string> RequireText(RequestContext& ctx, const char* key, size_t maxSize,
                                  std::string_view refusal = {});
// A text member of at most maxSize bytes, or "" when the body has no such member.
Required<std::string> OptionalText(RequestContext& ctx, const char* key, size_t maxSize,
                                   std::string_view refusal = {});
// A JSON integer member from min to max.
Required<int64_t> RequireInteger(RequestContext& ctx, const char* key, int64_t min, int64_t max,
                                 std::string_view refusal = {});
// An object member, or nullptr when the body has no such member.
Required<const nlohmann::json*> OptionalObject(RequestContext& ctx, const char* key, std::string_view refusal = {});

}  // namespace reward_server
