#pragma once

namespace reward_server {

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

// Every module, in one list (a static library drops self-registering objects, so the list is
// explicit): a new feature family adds its line here.
void RegisterAllRoutes(RouteTable& routes);

}  // namespace reward_server
