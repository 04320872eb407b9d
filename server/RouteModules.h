#pragma once

namespace reward_server {

class RouteTable;

// The server's own route modules. A reward feature's module lives in its folder
// (<feature>/server/) and is named by the SERVER of its bp_feature line; the build writes the
// list of every module (RegisterAllRoutes, under the build folder), so a feature adds no line
// here.
void RegisterLoginRoutes(RouteTable& routes);
void RegisterConfigRoutes(RouteTable& routes);
void RegisterHeaderRoutes(RouteTable& routes);
void RegisterAdminRoutes(RouteTable& routes);
// The test console's: the country change, the cash-out checks, the attribution upload.
void RegisterConsoleRoutes(RouteTable& routes);

// Every module, the server's first: routes and the admin setting's members (RouteTable).
void RegisterAllRoutes(RouteTable& routes);

}  // namespace reward_server
