/*
 * Validates, stores and interprets an account's admin setting, a JSON object that overrides
 * configuration and injects faults. Store runs Validate before it touches the database, then finds
 * or creates the account and replaces its setting whole. Members not known here are passed to the
 * check that a route module registered in the RouteTable. The reading functions take the stored
 * JSON and fall back to defaults for absent members; they keep no state.
 */
#include "server/AdminSetting.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "server/AccountStore.h"
#include "server/CountryTable.h"
#include "server/DefaultConfigs.h"
#include "server/Protocol.h"
#include "server/RouteTable.h"

namespace reward_server {

namespace {

bool IsInt(const nlohmann::json& v) { return v.is_number_integer(); }

// Both bounds are inclusive. The type is tested first because get would throw on a string; 1.0 is
// refused too, being a float to the JSON library.
bool InRange(const nlohmann::json& v, long long lo, long long hi) {
    if (!IsInt(v)) return false;
    long long n = v.get<long long>();
    return n >= lo && n <= hi;
}

// Stops at the first bad member and names it in error. Unknown names are refused, so a misspelt
// one cannot be stored and then silently do nothing. An empty object passes.
bool ValidateFault(const std::string& key, const nlohmann::json& entry, std::string& error) {
    if (!entry.is_object()) {
        error = "fault '" + key + "' is not an object";
        return false;
    }
    for (const auto& [name, value] : entry.items()) {
        bool good = false;
        if (name == "delayMs") good = InRange(value, 0, 60000);
        else if (name == "status") good = InRange(value, 201, 599);
        else if (name == "malformed") good = value.is_boolean();
        else if (name == "code") good = InRange(value, INT32_MIN, INT32_MAX) && value.get<int>() != 0;
        else if (name == "message" || name == "body") good = value.is_string();
        else if (name == "times") good = InRange(value, 1, INT32_MAX);
        else {
            error = "fault '" + key + "' has unknown member '" + name + "'";
            return false;
        }
        if (!good) {
            error = "fault '" + key + "' has a bad '" + name + "'";
            return false;
        }
    }
    return true;
}

// Per game code, integers laid over that code's row of the feature configuration.
bool ValidateGameScenes(const nlohmann::json& value, std::string& error) {
    // The only field names a row may carry. A new one has to be listed here, or settings that use
    // it are refused.
    static const char* const kFields[] = {"firstTimes",       "lockInterval",      "lockTimes",
                                          "levelMaxPerRound", "levelMaxPerDay",    "firstInterstitial",
                                          "screenInterstitial", "doubles"};
    if (!value.is_object()) {
        error = "gameScenes is not an object";
        return false;
    }
    const auto& codes = DefaultConfigs::GameCodes();
    for (const auto& [code, row] : value.items()) {
        if (std::find(codes.begin(), codes.end(), code) == codes.end()) {
            error = "unknown game code '" + code + "'";
            return false;
        }
        if (!row.is_object()) {
            error = "gameScenes." + code + " is not an object";
            return false;
        }
        for (const auto& [field, number] : row.items()) {
            // Comparing a std::string with a C string compares their text, not their addresses,
            // and is case-sensitive.
            bool known = std::any_of(std::begin(kFields), std::end(kFields), [&](const char* f) { return field == f; });
            if (!known || !InRange(number, INT32_MIN, INT32_MAX)) {
                error = "gameScenes." + code + "." + field + " is not a known integer field";
                return false;
            }
        }
    }
    return true;
}

}  // namespace

bool AdminSetting::IntIn(const nlohmann::json& value, long long lo, long long hi) { return InRange(value, lo, hi); }

// Answers at the first problem, with error describing it. An empty object is valid, and storing it
// clears the earlier overrides.
bool AdminSetting::Validate(const nlohmann::json& setting, const RouteTable& members, std::string& error) {
    if (!setting.is_object()) {
        error = "setting is not an object";
        return false;
    }
    const auto& names = DefaultConfigs::SwitchNames();
    for (const auto& [key, value] : setting.items()) {
        if (key == "switches") {
            if (!value.is_object()) {
                error = "switches is not an object";
                return false;
            }
            for (const auto& [name, flag] : value.items()) {
                if (std::find(names.begin(), names.end(), name) == names.end()) {
                    error = "unknown switch '" + name + "'";
                    return false;
                }
                if (!InRange(flag, INT32_MIN, INT32_MAX)) {
                    error = "switch '" + name + "' is not an integer";
                    return false;
                }
            }
        } else if (key == "country") {
            // size() counts bytes, so a single two-byte UTF-8 letter has the right length and is
            // stopped by the c < 128 test. Lower case is accepted, since Country raises it when
            // reading: "us" becomes "US".
            if (!value.is_string() || value.get_ref<const std::string&>().size() != 2 ||
                !std::all_of(value.get_ref<const std::string&>().begin(), value.get_ref<const std::string&>().end(),
                             [](unsigned char c) { return c < 128 && std::isalpha(c); })) {
                error = "country is not two letters";
                return false;
            }
        } else if (key == "mstatus" || key == "withdrawStatus" || key == protocol::kAdFillSetting) {
            if (!value.is_boolean()) {
                error = key + " is not a boolean";
                return false;
            }
        } else if (key == "clientConfig" || key == "sdkConfig") {
            if (!value.is_object()) {
                error = key + " is not an object";
                return false;
            }
        } else if (key == "gameScenes") {
            if (!ValidateGameScenes(value, error)) return false;
        } else if (key == "faults") {
            if (!value.is_object()) {
                error = "faults is not an object";
                return false;
            }
            for (const auto& [path, entry] : value.items())
                if (!ValidateFault(path, entry, error)) return false;
        } else if (const SettingCheck* check = members.FindSettingMember(key)) {
            // A member a feature's route module owns.
            if (!(*check)(value, error)) return false;
        } else {
            // Reached when neither this chain nor a route module knows the name. The built-in
            // names are tested first, so a module's check registered under one of them would not
            // be called.
            error = "unknown member '" + key + "'";
            return false;
        }
    }
    return true;
}

AdminSetting::StoreResult AdminSetting::Store(AccountStore& store, const RouteTable& members,
                                             std::optional<int64_t> userId, const std::string& deviceId,
                                             const nlohmann::json& setting) {
    StoreResult result;
    // Comes before the account lookup, so a bad setting for a new device does not leave an account
    // behind.
    if (!Validate(setting, members, result.error)) {
        result.code = protocol::kBadRequest;
        return result;
    }
    std::optional<Account> account;
    if (userId) {
        account = store.FindById(*userId);
        // An unknown id is an error and not a reason to create an account, because ids are handed
        // out by the database. An unknown device gets an account with the default country below.
        if (!account) {
            result.code = protocol::kNotFound;
            result.error = "unknown account";
            return result;
        }
    } else {
        if (!AccountStore::IsValidDeviceId(deviceId)) {
            result.code = protocol::kBadRequest;
            result.error = "bad deviceId";
            return result;
        }
        CurrencyInfo money = CountryTable::CurrencyFor(CountryTable::kDefaultCountry);
        account = store.FindOrCreate(deviceId, CountryTable::kDefaultCountry, money.currency);
        if (!account) {
            result.code = protocol::kServerError;
            result.error = "database error";
            return result;
        }
    }
    if (!store.SetAdmin(account->userId, setting)) {
        result.code = protocol::kServerError;
        result.error = "database error";
        return result;
    }
    result.userId = account->userId;
    return result;
}

// An entry for the exact path wins over the catch-all. With entries for "/a" and kAnyRoute, "/a"
// gives its own key and "/b" gives kAnyRoute, whose "times" is thus shared by all paths without an
// entry. Returns the key so that TakeFault can update that entry; empty means no fault applies.
std::string AdminSetting::FaultKey(const nlohmann::json& setting, const std::string& path) {
    auto faults = setting.find("faults");
    if (faults == setting.end() || !faults->is_object()) return {};
    if (faults->contains(path)) return path;
    if (faults->contains(protocol::kAnyRoute)) return protocol::kAnyRoute;
    return {};
}

// Expects an entry that ValidateFault has passed: value() supplies the default only for an absent
// member and throws on one of the wrong type.
Fault AdminSetting::ReadFault(const nlohmann::json& entry) {
    Fault f;
    if (!entry.is_object()) return f;
    f.delayMs = entry.value("delayMs", 0);
    f.status = entry.value("status", 0);
    f.malformed = entry.value("malformed", false);
    f.code = entry.value("code", 0);
    // The separate flag tells an empty message that was set from one that is absent; body works
    // the same way.
    if (auto it = entry.find("message"); it != entry.end() && it->is_string()) {
        f.message = it->get<std::string>();
        f.hasMessage = true;
    }
    if (auto it = entry.find("body"); it != entry.end() && it->is_string()) {
        f.body = it->get<std::string>();
        f.hasBody = true;
    }
    return f;
}

// Starts from the defaults and overwrites only names they contain, so the result always has the
// default set of keys. A stored switch that the defaults no longer list is ignored.
nlohmann::json AdminSetting::Switches(const nlohmann::json& setting) {
    nlohmann::json map = DefaultConfigs::GameScenesMap();
    if (auto it = setting.find("switches"); it != setting.end() && it->is_object())
        for (const auto& [name, flag] : it->items())
            if (map.contains(name) && flag.is_number_integer()) map[name] = flag;
    return map;
}

std::string AdminSetting::Country(const nlohmann::json& setting) {
    auto it = setting.find("country");
    if (it == setting.end() || !it->is_string()) return {};
    std::string c = it->get<std::string>();
    // toupper is defined only for unsigned char values and EOF, hence the cast before the call.
    for (char& ch : c) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return c;
}

// A member that is absent or not a boolean gives the fallback; a stored false is returned as false
// and does not trigger it.
bool AdminSetting::Flag(const nlohmann::json& setting, const char* key, bool fallback) {
    auto it = setting.find(key);
    return it != setting.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

}  // namespace reward_server
