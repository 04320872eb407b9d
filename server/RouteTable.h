#pragma once
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "server/Reply.h"

namespace reward_server {

class RequestContext;

enum class RouteAuth {
    ClientHeader,  // the fixed second header only (login, admin)
    AdHeader,      // the fixed second header and an advert header that names an account
    Admin,         // the fixed second header and the admin secret (tests and tools)
};

struct Route {
    std::string method = "POST";
    std::string path;
    RouteAuth auth = RouteAuth::AdHeader;
    bool signedHeader = false;  // the advert header must carry a fresh signature
    // The handler is one transaction of the store: an answer with code 0 commits everything it
    // did, any other answer rolls it all back. Every route that moves money or state of a claim
    // is atomic (a signed route is, with its signature's record).
    bool atomic = false;
    std::function<Reply(RequestContext&)> handler;
};

// The server's routes by method and exact path. Feature modules add theirs before the server
// starts (see RouteModules.h).
class RouteTable {
public:
    // False when the method and path are taken or the route has no handler.
    bool Add(Route route);
    const Route* Find(const std::string& method, const std::string& path) const;
    bool HasPath(const std::string& path) const;
    std::vector<const Route*> All() const;

private:
    std::map<std::pair<std::string, std::string>, Route> routes_;
};

}  // namespace reward_server
