/*
 * Turns the daily-task and invite replies from JSON into typed records. Each FromJson fills a
 * local record through small readers chained with &&, so the first bad member ends the reading and
 * the caller gets nullopt instead of a half-filled record. Members that are missing or null keep
 * the defaults of the struct.
 */
#include "sdk/extends/tasks/TaskRecords.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

namespace Zorvik::Marlo::QzSDKExtends {

namespace {

using Json = nlohmann::json;

// Each reader leaves `out` alone when the member is absent and fails on a wrong type.
bool Int(const Json& j, const char* key, int32_t& out) {
    // A null member counts as absent. A number written with a fraction, such as 5.0, is not a JSON
    // integer and fails.
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return true;
    if (!it->is_number_integer()) return false;
    out = it->get<int32_t>();
    return true;
}

bool Number(const Json& j, const char* key, double& out) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return true;
    if (it->is_number()) {
        out = it->get<double>();
        return true;
    }
    if (!it->is_string()) return false;
    const std::string& text = it->get_ref<const std::string&>();
    char* end = nullptr;
    // strtod stops at the first character it cannot use, so `end` must reach the end of the text:
    // "12.50" gives 12.5, while "12x" and an empty text fail and leave `out` untouched.
    double value = std::strtod(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size()) return false;
    out = value;
    return true;
}

bool Text(const Json& j, const char* key, std::string& out) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return true;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

bool ReadTask(const Json& j, TaskInfo& t) {
    return j.is_object() && Text(j, "gameCode", t.gameCode) && Text(j, "title", t.title) &&
           Int(j, "levels", t.levels) && Int(j, "currentLevel", t.currentLevel) && Number(j, "amount", t.amount) &&
           Int(j, "taked", t.taked);
}

// One unreadable item fails the whole list. Items are appended as they are read, so those before
// the bad one stay in `out`; both FromJson functions then discard the record.
template <typename T, typename Read>
bool List(const Json& j, const char* key, std::vector<T>& out, Read read) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return true;
    if (!it->is_array()) return false;
    for (const auto& item : *it) {
        T value;
        if (!read(item, value)) return false;
        out.push_back(std::move(value));
    }
    return true;
}

}  // namespace

std::optional<VyData_DailyTask> VyData_DailyTask::FromJson(const Json& data) {
    if (!data.is_object()) return std::nullopt;
    VyData_DailyTask d;
    bool ok = Int(data, "days", d.days) && Int(data, "remainDays", d.remainDays) &&
              Number(data, "totalScore", d.totalScore) && Text(data, "withdrawType", d.withdrawType) &&
              Text(data, "withdrawTypeIcon", d.withdrawTypeIcon) && List(data, "tasks", d.tasks, ReadTask) &&
              List(data, "withdrawAmounts", d.withdrawAmounts, [](const Json& j, WithdrawAmount& a) {
                  return j.is_object() && Number(j, "amount", a.amount) && Int(j, "id", a.id) &&
                         Int(j, "status", a.status);
              });
    if (!ok) return std::nullopt;
    return d;
}

std::optional<VyData_Invite> VyData_Invite::FromJson(const Json& data) {
    if (!data.is_object()) return std::nullopt;
    VyData_Invite d;
    // An absent inviteTarget stays at 1, not 0.
    bool ok = Int(data, "inviteTarget", d.inviteTarget) && Int(data, "inviteCompleted", d.inviteCompleted) &&
              Int(data, "canTakeNum", d.canTakeNum) && Int(data, "taked", d.taked) &&
              List(data, "friendInviteds", d.friendInviteds, [](const Json& j, InviteFriendInfo& f) {
                  return j.is_object() && Text(j, "userId", f.userId) && List(j, "games", f.games, ReadTask);
              });
    if (!ok) return std::nullopt;
    // The award has its own reader, so it is handled after the chain; a missing or null award
    // leaves the default VyAward.
    if (auto award = data.find("award"); award != data.end() && !award->is_null())
        if (!QzSDK::VyAward::Read(*award, d.award)) return std::nullopt;
    return d;
}

}  // namespace Zorvik::Marlo::QzSDKExtends
