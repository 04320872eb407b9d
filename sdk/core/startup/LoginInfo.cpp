#include "sdk/core/startup/LoginInfo.h"

#include <array>
#include <nlohmann/json.hpp>
#include <utility>

#include "foundation/JsonFields.h"

namespace Zorvik::Marlo::QzSDK {

namespace {

using Json = nlohmann::json;

// One table drives parsing, writing and lookup by name, so the 28 switches stay in step.
using SwitchField = int32_t GameScenesMap::*;
constexpr std::array<std::pair<const char*, SwitchField>, 28> kSwitches = {{
    {"LuckyScratch", &GameScenesMap::LuckyScratch},
    {"Slot", &GameScenesMap::Slot},
    {"Checkin", &GameScenesMap::Checkin},
    {"LuckyWheel", &GameScenesMap::LuckyWheel},
    {"Openbox__bubble", &GameScenesMap::Openbox__bubble},
    {"Openbox__popup", &GameScenesMap::Openbox__popup},
    {"Openbox__offline", &GameScenesMap::Openbox__offline},
    {"Openbox__float", &GameScenesMap::Openbox__float},
    {"Balance", &GameScenesMap::Balance},
    {"invitation", &GameScenesMap::invitation},
    {"Achievement", &GameScenesMap::Achievement},
    {"daily_task", &GameScenesMap::daily_task},
    {"new_user_envelope", &GameScenesMap::new_user_envelope},
    {"invitation_ad_rebate", &GameScenesMap::invitation_ad_rebate},
    {"ad_rebate", &GameScenesMap::ad_rebate},
    {"lucky_draw", &GameScenesMap::lucky_draw},
    {"coin_wall", &GameScenesMap::coin_wall},
    {"client_json", &GameScenesMap::client_json},
    {"bonus_pool", &GameScenesMap::bonus_pool},
    {"newcomer_task", &GameScenesMap::newcomer_task},
    {"christmas", &GameScenesMap::christmas},
    {"daily_bonus", &GameScenesMap::daily_bonus},
    {"old_invited", &GameScenesMap::old_invited},
    {"new_lucky_wheel", &GameScenesMap::new_lucky_wheel},
    {"pop_up_ad", &GameScenesMap::pop_up_ad},
    {"announce", &GameScenesMap::announce},
    {"custom_withdraw", &GameScenesMap::custom_withdraw},
    {"guess_color", &GameScenesMap::guess_color},
}};

bool ReadAccount(const Json& j, AccountDto& a) {
    using JsonFields::Read;
    return Read(j, "accessToken", a.accessToken) && Read(j, "activityChannel", a.activityChannel) &&
           Read(j, "countryCode", a.countryCode) && Read(j, "ctime", a.ctime) && Read(j, "newUser", a.newUser) &&
           Read(j, "userId", a.userId) && Read(j, "currentTimeStamp", a.currentTimeStamp) &&
           Read(j, "inviteCode", a.inviteCode) && Read(j, "deviceId", a.deviceId) && Read(j, "email", a.email) &&
           Read(j, "symbol", a.symbol) && Read(j, "currency", a.currency);
}

bool ReadConfig(const Json& j, ConfigDto& c) {
    using JsonFields::Read;
    if (!Read(j, "mstatus", c.mstatus) || !Read(j, "withdrawStatus", c.withdrawStatus)) return false;
    const Json* map = nullptr;
    if (!JsonFields::ReadObject(j, "gameScenesMap", map)) return false;
    if (!map) return true;
    for (auto& [name, field] : kSwitches)
        if (!Read(*map, name, c.gameScenesMap.*field)) return false;
    return true;
}

}  // namespace

std::optional<int32_t> GameScenesMap::Get(std::string_view name) const {
    for (auto& [key, field] : kSwitches)
        if (name == key) return this->*field;
    return std::nullopt;
}

const std::vector<std::string_view>& GameScenesMap::Names() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> out;
        for (auto& [key, field] : kSwitches) out.push_back(key);
        return out;
    }();
    return names;
}

std::optional<LoginInfo> LoginInfo::Parse(std::string_view json) {
    auto j = JsonFields::ParseObject(json);
    if (!j) return std::nullopt;
    return FromJson(*j);
}

std::optional<LoginInfo> LoginInfo::FromJson(const Json& j) {
    if (!j.is_object()) return std::nullopt;
    LoginInfo info;
    const Json* account = nullptr;
    const Json* config = nullptr;
    if (!JsonFields::ReadObject(j, "accountDto", account) || !account) return std::nullopt;
    if (!JsonFields::ReadObject(j, "configDto", config)) return std::nullopt;
    if (!ReadAccount(*account, info.accountDto)) return std::nullopt;
    if (config && !ReadConfig(*config, info.configDto)) return std::nullopt;
    return info;
}

Json LoginInfo::ToJson() const {
    const auto& a = accountDto;
    Json map = Json::object();
    for (auto& [name, field] : kSwitches) map[name] = configDto.gameScenesMap.*field;
    return Json{{"accountDto",
                 {{"accessToken", a.accessToken}, {"activityChannel", a.activityChannel}, {"countryCode", a.countryCode},
                  {"ctime", a.ctime}, {"newUser", a.newUser}, {"userId", a.userId},
                  {"currentTimeStamp", a.currentTimeStamp}, {"inviteCode", a.inviteCode}, {"deviceId", a.deviceId},
                  {"email", a.email}, {"symbol", a.symbol}, {"currency", a.currency}}},
                {"configDto",
                 {{"mstatus", configDto.mstatus}, {"withdrawStatus", configDto.withdrawStatus}, {"gameScenesMap", map}}}};
}

}  // namespace Zorvik::Marlo::QzSDK
