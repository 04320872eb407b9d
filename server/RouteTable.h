#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <string>
#include <utility>
#include <vector>

#include "server/Reply.h"

namespace reward_server {

class RequestContext;

enum class RouteAuth {
    ClientHeader,  // the fixed second header only (login, admin)
    Public,        // no header: the server's own pictures, fetched by image loaders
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

// A member of the per-account admin setting that a route module reads: checked when a setting
// is stored, so the module's readers can trust its shape. False, with a reason, refuses it.
using SettingCheck = std::function<bool(const nlohmann::json& value, std::string& error)>;

// The server's routes by method and exact path, and the admin setting's members the modules
// own. Feature modules add theirs before the server starts (see RouteModules.h).
class RouteTable {
public:
    // False when the method and path are taken or the route has no handler.
    bool Add(Route route);
    const Route* Find(const std::string& method, const std::string& path) const;
    bool HasPath(const std::string& path) const;
    std::vector<const Route*> All() const;

    // False when the name is taken or the check is empty.
    bool AddSettingMember(std::string name, SettingCheck check);
    // The check of a module's member, or nullptr when no module owns that name.
    const SettingCheck* FindSettingMember(const std::string& name) const;

    // State the modules of one family share, made on first use and kept as long as the table
    // (the cash-out's per-source rules, which the features owning a source add to): whichever
    // module comes first makes it, so the modules' order does not matter.
    template <typename T>
    T& Shared() {
        auto& slot = shared_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

    // What a feature module adds to the account record of the login reply (the e-mail address
    // the account bound, say): called with the login's context, the account's id and the record.
    using AccountField = std::function<void(RequestContext&, int64_t userId, nlohmann::json& accountDto)>;
    void AddAccountField(AccountField field) { accountFields_.push_back(std::move(field)); }
    const std::vector<AccountField>& AccountFields() const { return accountFields_; }

private:
    std::map<std::pair<std::string, std::string>, Route> routes_;
    std::map<std::string, SettingCheck, std::less<>> settingMembers_;
    std::map<std::type_index, std::shared_ptr<void>> shared_;
    std::vector<AccountField> accountFields_;
};

}  // namespace reward_server
