/*
 * Passes one table through the modules in turn; since the table keeps the first entry for a method
 * and path, the earlier module wins a clash.
 */
#include "server/RouteModules.h"

namespace reward_server {

void RegisterAllRoutes(RouteTable& routes) {
    RegisterLoginRoutes(routes);
    RegisterConfigRoutes(routes);
    RegisterRatingRoutes(routes);
    RegisterClaimRoutes(routes);
    RegisterCoinRoutes(routes);
    RegisterHeaderRoutes(routes);
    RegisterAdminRoutes(routes);
    RegisterAdRebateRoutes(routes);
    RegisterWithdrawRoutes(routes);
    RegisterCardRoutes(routes);
    RegisterBonusPoolRoutes(routes);
}

}  // namespace reward_server
