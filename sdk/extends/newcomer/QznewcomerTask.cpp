/*
 * Turns the server's JSON into a task record and derives the time left and the programme day from
 * it. FromJson stamps the arrival time that LeftNow later subtracts from, and LeftNow's result
 * suits DayOf.
 */
#include "sdk/extends/newcomer/QznewcomerTask.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "foundation/JsonFields.h"

namespace Zorvik::Marlo::QzSDKExtends {

int64_t QznewcomerTask::LeftSeconds() const {
    int64_t v = 0;
    auto r = std::from_chars(leftTime.data(), leftTime.data() + leftTime.size(), v);
    // The whole text must parse: "3600" gives 3600, while "12.5" stops at the point and gives 0,
    // as does a number too big for int64_t.
    if (leftTime.empty() || r.ec != std::errc() || r.ptr != leftTime.data() + leftTime.size()) return 0;
    return v;
}

double QznewcomerTask::LeftNow() const {
    // Not clamped, so it turns negative once the time is up: "600" received at 100 reads 570 at
    // 130 and -10 at 710.
    return static_cast<double>(LeftSeconds()) - (engine::Time::realtimeSinceStartup() - receivedAt);
}

// The cast drops the part day: with a duration of 7, 600000 seconds left is 6 whole days, so day
// 1; 3600 left gives day 7.
int64_t QznewcomerTask::DayOf(double left) const { return duration - static_cast<int64_t>(left / 86400.0); }

std::optional<QznewcomerTask> QznewcomerTask::FromJson(const nlohmann::json& data) {
    using JsonFields::Read;
    if (!data.is_object()) return std::nullopt;
    QznewcomerTask task;
    bool ok = Read(data, "amount", task.amount) && Read(data, "initAmount", task.initAmount) &&
              Read(data, "leftTime", task.leftTime) && Read(data, "duration", task.duration) &&
              Read(data, "withdraw", task.withdraw) && Read(data, "withdrawAmount", task.withdrawAmount);
    if (!ok) return std::nullopt;
    // An absent or null list leaves taskList empty, but one bad row rejects the whole record.
    if (auto list = data.find("taskList"); list != data.end() && !list->is_null()) {
        if (!list->is_array()) return std::nullopt;
        for (const auto& row : *list) {
            if (!row.is_object()) return std::nullopt;
            QzNewcomerTaskItem item;
            ok = Read(row, "amount", item.amount) && Read(row, "currentLevel", item.currentLevel) &&
                 Read(row, "day", item.day) && Read(row, "gameCode", item.gameCode) && Read(row, "id", item.id) &&
                 Read(row, "levels", item.levels) && Read(row, "taked", item.taked) && Read(row, "title", item.title) &&
                 Read(row, "video", item.video);
            if (!ok) return std::nullopt;
            task.taskList.push_back(std::move(item));
        }
    }
    task.receivedAt = engine::Time::realtimeSinceStartup();
    return task;
}

}  // namespace Zorvik::Marlo::QzSDKExtends
