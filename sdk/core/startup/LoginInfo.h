#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Zorvik::Marlo::QzSDK {

struct AccountDto {
    std::string accessToken;
    std::string activityChannel;
    std::string countryCode;
    std::string ctime;
    bool newUser = false;
    int64_t userId = 0;            // below 1: no account
    int64_t currentTimeStamp = 0;  // server time at login, ms since the epoch
    std::string inviteCode;
    std::string deviceId;
    std::string email;
    std::string symbol;
    std::string currency;
};

// The feature switches of the login record; a switch is on only when it equals 1.
struct GameScenesMap {
    int32_t LuckyScratch = 0, Slot = 0, Checkin = 0, LuckyWheel = 0, Openbox__bubble = 0, Openbox__popup = 0,
            Openbox__offline = 0, Openbox__float = 0, Balance = 0, invitation = 0, Achievement = 0, daily_task = 0,
            new_user_envelope = 0, invitation_ad_rebate = 0, ad_rebate = 0, lucky_draw = 0, coin_wall = 0,
            client_json = 0, bonus_pool = 0, newcomer_task = 0, christmas = 0, daily_bonus = 0, old_invited = 0,
            new_lucky_wheel = 0, pop_up_ad = 0, announce = 0, custom_withdraw = 0, guess_color = 0;

    // A switch by its key text (the JSON member name); nullopt for an unknown name.
    std::optional<int32_t> Get(std::string_view name) const;
    // The 28 key texts, in record order.
    static const std::vector<std::string_view>& Names();
};

struct ConfigDto {
    bool mstatus = false;
    bool withdrawStatus = false;
    GameScenesMap gameScenesMap;
};

// The native login reply's record.
struct LoginInfo {
    AccountDto accountDto;
    ConfigDto configDto;

    // Total: nullopt when the text is not a JSON object with an account object, or a member
    // has the wrong type. Absent members keep their defaults.
    static std::optional<LoginInfo> Parse(std::string_view json);
    static std::optional<LoginInfo> FromJson(const nlohmann::json& json);
    nlohmann::json ToJson() const;
};

}  // namespace Zorvik::Marlo::QzSDK
