// The routes the SDK test console reaches besides the features': the country change on the
// account server, the two cash-out checks on the pay server and the attribution upload.
#include <charconv>
#include <string>
#include <string_view>

#include "protocol/Withdraw.h"
#include "server/CountryTable.h"
#include "server/Protocol.h"
#include "server/RequestContext.h"
#include "server/RouteModules.h"
#include "server/RouteTable.h"

namespace reward_server {

namespace {

// The query's account: decimal digits of a positive 64-bit id; 0 when it is anything else.
int64_t QueryUserId(const httplib::Request& req) {
    const std::string text = req.get_param_value(protocol::kCountryUserIdKey);
    int64_t id = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || id <= 0) return 0;
    return id;
}

// GET ?from=game&userId=<id>&countryCode=<code>. The query names an account, but only the
// advert header's is moved: any other id is refused and nothing changes.
Reply CountryChange(RequestContext& ctx) {
    const httplib::Request& req = ctx.request();
    if (req.get_param_value(protocol::kCountryFromKey) != protocol::kCountryFromValue)
        return Reply::Fail(protocol::kBadRequest, "bad from");
    int64_t userId = QueryUserId(req);
    if (userId == 0) return Reply::Fail(protocol::kBadRequest, "bad userId");
    if (userId != ctx.account()->userId) return Reply::Fail(protocol::kForbidden, "not this account");
    std::string country = CountryTable::Normalize(req.get_param_value(protocol::kCountryCodeKey));
    if (country.empty()) return Reply::Fail(protocol::kBadRequest, "bad countryCode");
    CurrencyInfo money = CountryTable::CurrencyFor(country);
    if (!ctx.store().SetCountry(userId, country, money.currency))
        return Reply::Fail(protocol::kServerError, "database error", 500);
    return Reply::Ok({{protocol::kCountryCodeKey, country}, {"currency", money.currency}});
}

// {data: {type: sysCode}}: the coin system the console would withdraw from.
Reply WithdrawTest(RequestContext& ctx) {
    auto data = OptionalObject(ctx, protocol::kData, "data is not an object");
    if (!data) return data.refusal;
    const nlohmann::json* fields = *data;
    if (!fields) return Reply::Fail(protocol::kBadRequest, "data missing");
    auto type = fields->find(wire::withdraw::kTypeKey);
    if (type == fields->end() || !type->is_string() || type->get_ref<const std::string&>().empty() ||
        type->get_ref<const std::string&>().size() > 64)
        return Reply::Fail(protocol::kBadRequest, "bad type");
    return Reply::Ok(nlohmann::json::object());
}

// No body (an empty object is taken too).
Reply WithdrawAccountTest(RequestContext& ctx) {
    if (auto body = RequireBody(ctx); !body) return body.refusal;
    return Reply::Ok(nlohmann::json::object());
}

// prefix + JSON object + suffix; the object goes through the same checks as any JSON body.
Reply AttributionUpload(RequestContext& ctx) {
    std::string_view body = ctx.BodyRaw();
    const std::string_view prefix = protocol::kAttributionBodyPrefix;
    const std::string_view suffix = protocol::kAttributionBodySuffix;
    if (body.size() < prefix.size() + suffix.size() || !body.starts_with(prefix) || !body.ends_with(suffix))
        return Reply::Fail(protocol::kBadRequest, "body is not a conversion upload");
    body = body.substr(prefix.size(), body.size() - prefix.size() - suffix.size());
    if (!RequestContext::ReadObject(body)) return Reply::Fail(protocol::kBadRequest, "body is not a JSON object");
    return Reply::Ok(nlohmann::json::object());
}

}  // namespace

void RegisterConsoleRoutes(RouteTable& routes) {
    routes.Add({.method = "GET", .path = protocol::kCountryChangePath, .atomic = true, .handler = CountryChange});
    routes.Add({.path = protocol::kWithdrawTestPath, .handler = WithdrawTest});
    routes.Add({.path = protocol::kWithdrawAccountTestPath, .handler = WithdrawAccountTest});
    routes.Add({.path = protocol::kAttributionUploadPath, .handler = AttributionUpload});
}

}  // namespace reward_server
