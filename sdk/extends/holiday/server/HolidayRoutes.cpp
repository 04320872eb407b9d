// The holiday tree event's configuration: three trees and the levels per shake chance.

#include "protocol/Holiday.h"
#include "server/Protocol.h"
#include "server/RequestContext.h"
#include "server/RouteModules.h"
#include "server/RouteTable.h"

namespace reward_server {

namespace {

namespace hd = wire::holiday;

constexpr int kDefaultLevel = 3;

// The level is looked up in the account's admin settings on each request. Without that member, or
// when it is not an object, the level stays at 3.
Reply Config(RequestContext& ctx) {
    int level = kDefaultLevel;
    if (auto it = ctx.account()->admin.find(hd::kAdminMember); it != ctx.account()->admin.end() && it->is_object())
        level = it->value(hd::kLevel, level);
    nlohmann::json config = {{hd::kTrees,
                              {{{hd::kUnlockLevel, 0}, {hd::kVideo, 0}},
                               {{hd::kUnlockLevel, 3}, {hd::kVideo, 1}},
                               {{hd::kUnlockLevel, 6}, {hd::kVideo, 1}}}},
                             {hd::kLevel, level},
                             {hd::kTitle, "Finish {0} more levels for a shake"}};
    // Sent as a text that holds the configuration under the same key.
    return Reply::Ok({{hd::kConfigKey, nlohmann::json{{hd::kConfigKey, config}}.dump()}});
}

// An empty object passes, and Config then keeps its default level. The first unknown name or bad
// value ends the check with its text in `error`; on success `error` is left untouched.
bool ValidateSetting(const nlohmann::json& value, std::string& error) {
    if (!value.is_object()) {
        error = "christmas is not an object";
        return false;
    }
    for (const auto& [name, member] : value.items()) {
        if (name != hd::kLevel) {
            error = "christmas has unknown member '" + name + "'";
            return false;
        }
        // The integer test comes first, so the range is only read from an integer: 1 and 1000
        // pass, while 0, 1001 and 2.5 are refused.
        if (!member.is_number_integer() || member.get<int64_t>() < 1 || member.get<int64_t>() > 1000) {
            error = "christmas has a bad 'level'";
            return false;
        }
    }
    return true;
}

}  // namespace

// The validator is registered under the same member name that Config looks up.
void RegisterHolidayRoutes(RouteTable& routes) {
    routes.AddSettingMember(hd::kAdminMember, ValidateSetting);
    routes.Add({.path = wire::kChristmasConfigPath, .handler = Config});
}

}  // namespace reward_server
