#pragma once
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Zorvik::Marlo::QzSDKExtends {

// One task of the newcomer programme.
struct QzNewcomerTaskItem {
    double amount = 0;
    int32_t currentLevel = 0;
    int32_t day = 0;       // the programme day it belongs to, from 1
    std::string gameCode;  // its kind: game_level, install, ad_num or invite
    int32_t id = 0;
    int32_t levels = 0;  // the target count
    int32_t taked = 0;   // 1 once claimed
    std::string title;
    int32_t video = 0;
};

// The newcomer programme's record, as the server last told it.
struct QznewcomerTask {
    double amount = 0;      // the balance so far
    double initAmount = 0;  // the starting balance
    std::string leftTime;   // seconds left, as a decimal text
    int32_t duration = 0;   // days
    std::vector<QzNewcomerTaskItem> taskList;
    int32_t withdraw = 0;  // not 0 once withdrawn
    double withdrawAmount = 0;

    // When the reply arrived (the engine's real seconds): the time left counts from then.
    double receivedAt = 0;

    // The seconds left at the reply; a text that is not a whole number reads as over (0).
    int64_t LeftSeconds() const;
    // The seconds left now, counted from the reply's arrival.
    double LeftNow() const;
    // The programme day (from 1) with `left` seconds left: the duration less the whole days left.
    int64_t DayOf(double left) const;

    // Total: nullopt when `data` is not an object or a member has the wrong type.
    static std::optional<QznewcomerTask> FromJson(const nlohmann::json& data);
};

}  // namespace Zorvik::Marlo::QzSDKExtends
