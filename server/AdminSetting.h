#pragma once
#include <nlohmann/json.hpp>
#include <cstdint>
#include <optional>
#include <string>

namespace reward_server {

class AccountStore;
class RouteTable;

// One injected failure, read from an entry of the admin setting's "faults".
struct Fault {
    int delayMs = 0;
    int status = 0;  // 0: no status fault
    bool malformed = false;
    int code = 0;  // 0: no code fault
    std::string message;
    bool hasMessage = false;
    // With `status`: this text is the whole body (an HTML error page of a proxy, say).
    std::string body;
    bool hasBody = false;
};

// The per-account admin setting: switches, country, record overrides and injected failures.
// Stored as JSON; validated on the way in so readers can trust its shape. The server's own
// members are checked here; a feature's (its family's records, balances) by the check its route
// module added to the route table (RouteTable::AddSettingMember).
class AdminSetting {
public:
    static bool Validate(const nlohmann::json& setting, const RouteTable& members, std::string& error);
    // An integer from lo to hi (a member check's most common test).
    static bool IntIn(const nlohmann::json& value, long long lo, long long hi);

    struct StoreResult {
        int code = 0;  // envelope code: 0, 400, 404 or 500
        std::string error;
        int64_t userId = 0;
    };
    // Replaces the setting of the account named by user id, or by device id (created when it
    // does not exist yet, so a setting can precede the first login).
    static StoreResult Store(AccountStore& store, const RouteTable& members, std::optional<int64_t> userId,
                             const std::string& deviceId, const nlohmann::json& setting);

    // The fault entry that applies to a path: the exact path when listed, else the "*" entry,
    // else the empty text.
    static std::string FaultKey(const nlohmann::json& setting, const std::string& path);
    static Fault ReadFault(const nlohmann::json& entry);

    // The 28 feature switches with the setting's values laid over the defaults.
    static nlohmann::json Switches(const nlohmann::json& setting);
    // The setting's country, upper-cased; empty when none.
    static std::string Country(const nlohmann::json& setting);
    static bool Flag(const nlohmann::json& setting, const char* key, bool fallback);
};

}  // namespace reward_server
