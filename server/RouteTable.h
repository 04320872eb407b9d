#pragma once
#include <cstdint>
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
};

struct Route {
    std::string method = "POST";
    std::string path;
    RouteAuth auth = RouteAuth::AdHeader;
    bool signedHeader = false;  // the advert header must carry a fresh signature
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

    // What a feature module adds to the account record of the login reply (the e-mail address
    // the account bound, say): called with the login's context, the account's id and the record.
    using AccountField = std::function<void(RequestContext&, int64_t userId, nlohmann::json& accountDto)>;
    void AddAccountField(AccountField field) { accountFields_.push_back(std::move(field)); }
    const std::vector<AccountField>& AccountFields() const { return accountFields_; }

private:
    std::map<std::pair<std::string, std::string>, Route> routes_;
    std::vector<AccountField> accountFields_;
};

}  // namespace reward_server
