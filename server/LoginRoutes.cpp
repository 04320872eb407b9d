// The desktop native host's login: creates or loads the account of a device and answers the
// login record with the advert header.
#include <ctime>

#include "server/AdminSetting.h"
#include "server/CountryTable.h"
#include "server/Protocol.h"
#include "server/RequestContext.h"
#include "server/RouteModules.h"
#include "server/RouteTable.h"

namespace reward_server {

namespace {

std::string UtcText(int64_t ms) {
    std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm tm{};
    gmtime_r(&seconds, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return buf;
}

Reply Login(RequestContext& ctx, const RouteTable& routes) {
    if (auto body = RequireBody(ctx); !body) return body.refusal;
    auto device = RequireText(ctx, "deviceId", 128, "bad deviceId");
    if (!device) return device.refusal;
    const std::string& deviceId = *device;
    if (!AccountStore::IsValidDeviceId(deviceId)) return Reply::Fail(protocol::kBadRequest, "bad deviceId");
    auto countryCode = OptionalText(ctx, "countryCode", 8, "bad countryCode");
    if (!countryCode) return countryCode.refusal;
    std::string deviceCountry = CountryTable::Normalize(*countryCode);
    auto config = OptionalObject(ctx, "loginConfig", "loginConfig is not an object");
    if (!config) return config.refusal;
    std::string loginConfig =
        *config ? (*config)->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) : std::string();

    AccountStore& store = ctx.store();
    std::optional<Account> account = store.FindByDevice(deviceId);
    if (account) {
        ctx.SetUserId(account->userId);
        if (auto fault = ctx.ApplyFaults(account->userId)) return *fault;
    } else {
        std::string country = deviceCountry.empty() ? CountryTable::kDefaultCountry : deviceCountry;
        account = store.FindOrCreate(deviceId, country, CountryTable::CurrencyFor(country).currency);
        if (!account) return Reply::Fail(protocol::kServerError, "database error", 500);
        ctx.SetUserId(account->userId);
    }

    // The admin country wins; a first login takes the device's region; later logins keep theirs.
    std::string country = AdminSetting::Country(account->admin);
    if (country.empty()) country = account->logins == 0 && !deviceCountry.empty() ? deviceCountry : account->country;
    CurrencyInfo money = CountryTable::CurrencyFor(country);
    std::optional<bool> first = store.RecordLogin(account->userId, country, money.currency, loginConfig);
    if (!first) return Reply::Fail(protocol::kServerError, "database error", 500);

    nlohmann::json accountDto = {
        {"accessToken", account->accessToken},
        {"activityChannel", "organic"},
        {"countryCode", country},
        {"ctime", UtcText(account->createdMs)},
        {"newUser", *first},
        {"userId", account->userId},
        {"currentTimeStamp", RequestContext::NowMs()},
        {"inviteCode", account->inviteCode},
        {"deviceId", account->deviceId},
        {"email", ""},  // a module's account field fills in the bound address
        {"symbol", money.symbol},
        {"currency", money.currency},
    };
    for (const auto& field : routes.AccountFields()) field(ctx, account->userId, accountDto);
    nlohmann::json configDto = {
        {"mstatus", AdminSetting::Flag(account->admin, "mstatus", false)},
        {"withdrawStatus", AdminSetting::Flag(account->admin, "withdrawStatus", true)},
        {"gameScenesMap", AdminSetting::Switches(account->admin)},
    };
    nlohmann::json adHeader = {
        {protocol::kHeaderUserId, std::to_string(account->userId)},
        {protocol::kHeaderDeviceId, account->deviceId},
        {protocol::kHeaderToken, account->accessToken},
    };
    return Reply::Ok({{protocol::kLoginInfoKey, {{"accountDto", accountDto}, {"configDto", configDto}}},
                      {protocol::kAdHeaderKey, adHeader.dump()}});
}

}  // namespace

void RegisterLoginRoutes(RouteTable& routes) {
    // The table outlives its routes: the login reads the modules' account fields when it answers.
    const RouteTable* table = &routes;
    routes.Add({.path = protocol::kLoginPath,
                .auth = RouteAuth::ClientHeader,
                .handler = [table](RequestContext& ctx) { return Login(ctx, *table); }});
}

}  // namespace reward_server
