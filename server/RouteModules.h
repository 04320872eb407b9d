#pragma once
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace reward_server {

class AccountStore;
class RouteTable;

// One registration function per feature family, each in its own source file (a reward
// feature's routes live in its folder: sdk/rewards/<feature>/server/).
void RegisterLoginRoutes(RouteTable& routes);
void RegisterConfigRoutes(RouteTable& routes);
void RegisterRatingRoutes(RouteTable& routes);
void RegisterClaimRoutes(RouteTable& routes);
void RegisterCoinRoutes(RouteTable& routes);
void RegisterHeaderRoutes(RouteTable& routes);
void RegisterAdminRoutes(RouteTable& routes);
void RegisterAdRebateRoutes(RouteTable& routes);
void RegisterWithdrawRoutes(RouteTable& routes);
void RegisterCardRoutes(RouteTable& routes);
void RegisterBonusPoolRoutes(RouteTable& routes);

// The advert rebate's balances (sdk/rewards/ads/server), for the bonus pool's record: the coin
// balance, and the bonus credited on the server day (UTC) that starts at dayStartMs, in cents.
// nullopt on a database error.
std::optional<int64_t> RebateCoins(AccountStore& store, int64_t userId);
std::optional<int64_t> RebateBonusOfDay(AccountStore& store, int64_t userId, int64_t dayStartMs);
// The start of the server day (UTC) that holds nowMs.
int64_t ServerDayStartMs(int64_t nowMs);
inline constexpr int64_t kServerDayMs = 86'400'000;

// The bonus pool's admin member (sdk/extends/pools/server).
bool ValidateBonusPoolSetting(const nlohmann::json& value, std::string& error);

// Every module, in one list (a static library drops self-registering objects, so the list is
// explicit): a new feature family adds its line here.
void RegisterAllRoutes(RouteTable& routes);

}  // namespace reward_server
