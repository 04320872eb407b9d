/*
 * Turns happenings in the SDK into named events with text values. The tracking methods build a
 * value map, with numbers already written as text, and Report logs it as JSON before TrackModel
 * sends it. Key events take a second path as well, to the attribution channel. The rebate count is
 * kept in engine::Prefs, while the online-time map and Report's JSON buffer are statics reused
 * without a lock, so calls must not overlap on different threads.
 */
#include "sdk/core/diagnostics/reports/SDKReport.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "foundation/JsonFields.h"
#include "sdk/core/diagnostics/reports/SDKReportEvent.h"
#include "sdk/core/diagnostics/reports/TrackModel.h"
#include "sdk/platform/NativeProtocol.h"

namespace Zorvik::Marlo::QzSDK {

namespace {
const char* Word(bool ok) { return ok ? Platform::NativeProtocol::SuccessWord : Platform::NativeProtocol::FailureWord; }

std::string ValuesJson(const SDKReport::Values& values) {
    std::string json;
    JsonFields::AppendTextObject(json, values);
    return json;
}
// Made as the program starts, not at the first minute's report.
std::optional<SDKReport::Values> onlineTimeValues = SDKReport::Values{{SDKReport::kDurationKey, std::string()}};
}  // namespace

int32_t SDKReport::AdRebateAddCount() { return engine::Prefs::GetInt(kRebateCountKey, 0); }
void SDKReport::SetAdRebateAddCount(int32_t count) { engine::Prefs::SetInt(kRebateCountKey, count); }

// Whole numbers keep both decimals: 3 gives "3.00".
std::string SDKReport::FormatDuration(double seconds) { return fmt::format("{:.2f}", seconds); }

std::string SDKReport::KeyEventName(size_t position) { return fmt::format("{}_{}", kKeyEventWord, position); }

// A missing map is reported like an empty one; the shared constant lets both cases bind by
// reference without a copy.
void SDKReport::Report(const std::string& eventName, const std::optional<Values>& values) {
    static const Values kNone;
    const Values& map = values ? *values : kNone;
    // Kept with its capacity: the online time reports every minute of an idle screen.
    static std::string json;
    // The JSON is appended to the buffer, so the previous event's text has to go first.
    json.clear();
    JsonFields::AppendTextObject(json, map);
    engine::Log::Info("[SDKReport] event {} values {}", eventName, json);
    TrackModel::ReportEvent(eventName, map);
}

void SDKReport::TrackLogin(double interval, bool isSuccessful) {
    Report(SDKReportEvent::login, Values{{kDurationKey, FormatDuration(interval)}, {kStatusKey, Word(isSuccessful)}});
}

// Relies on onlineTimeValues holding the single key kDurationKey: begin() is then that entry, and
// a further key sorting before it would receive the time instead. The value goes out as a plain
// integer, 5 as "5", without the decimals of FormatDuration.
void SDKReport::TrackOnlineTime(int32_t time) {
    // One value, refilled in place each minute.
    onlineTimeValues->begin()->second = std::to_string(time);
    Report(SDKReportEvent::online_time, onlineTimeValues);
}

void SDKReport::TrackDoubleReward(double interval, const std::string& pageName) {
    Report(SDKReportEvent::double_reward, Values{{kDurationKey, FormatDuration(interval)}, {kPageKey, pageName}});
}

void SDKReport::TrackAdRebate(double interval, bool isSuccessful) {
    // Stored before the map below reads the count back, so a success that raises it from 2 to 3
    // reports 3; a failure reports the count unchanged.
    if (isSuccessful) SetAdRebateAddCount(AdRebateAddCount() + 1);
    Report(SDKReportEvent::adRebate, Values{{kDurationKey, FormatDuration(interval)},
                                            {kStatusKey, Word(isSuccessful)},
                                            {kRebateCountKey, std::to_string(AdRebateAddCount())}});
}

void SDKReport::TrackGameIn(int32_t level, const std::optional<Values>& values) {
    // Works on a copy, so the caller's map stays as it was. The level is written last and replaces
    // a "level" entry the caller passed in.
    Values map = values ? *values : Values{};
    map[kLevelKey] = std::to_string(level);
    Report(SDKReportEvent::game_in, map);
}

void SDKReport::TrackGamePass(int32_t level, const std::optional<Values>& values) {
    Values map = values ? *values : Values{};
    map[kLevelKey] = std::to_string(level);
    Report(SDKReportEvent::game_pass, map);
}

void SDKReport::TrackKeyEvent(const std::optional<std::vector<std::string>>& values) {
    if (!values) return;
    Values map;
    for (size_t i = 0; i < values->size(); ++i) {
        const std::string& entry = (*values)[i];
        // Skipped entries still use up their position: "a", "", "b" sends key_event_1 and
        // key_event_3.
        if (entry.empty()) continue;
        // The map is reused between entries; writing the same key again leaves just the current
        // value in it.
        map[kKeyEventValueKey] = entry;
        std::string name = KeyEventName(i + 1);
        Report(name, map);
        // The extensions' attribution report: one log line, then the attribution channel.
        engine::Log::Info("[SDKExtendsAFReport] event {} values {}", name, ValuesJson(map));
        TrackModel::ReportAFEvent(name, map);
    }
}

void SDKReport::AchievementAdShow() { Report(SDKReportEvent::achievement_ad_show, Values{}); }
void SDKReport::AchievementAdFailed() { Report(SDKReportEvent::achievement_ad_failed, Values{}); }
void SDKReport::AchievementAdClick() { Report(SDKReportEvent::achievement_ad_click, Values{}); }
void SDKReport::AchievementAdSuccess() { Report(SDKReportEvent::achievement_ad_success, Values{}); }

}  // namespace Zorvik::Marlo::QzSDK
