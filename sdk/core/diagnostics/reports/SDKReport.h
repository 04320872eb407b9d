#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Zorvik::Marlo::QzSDK {

// The reward core's named reports; each ends in Report, which logs the event and hands it to
// the native layer with no confirmation callbacks.
class SDKReport {
public:
    using Values = std::map<std::string, std::string>;

    // Value keys shared by several events.
    static constexpr const char* kDurationKey = "duration";
    static constexpr const char* kStatusKey = "status";
    static constexpr const char* kPageKey = "page";
    static constexpr const char* kRebateCountKey = "ad_rebate_count";  // also the storage key
    static constexpr const char* kLevelKey = "level";
    static constexpr const char* kKeyEventValueKey = "value";
    static constexpr const char* kKeyEventWord = "key_event";

    // Successful advert rebates so far (stored; only grows).
    static int32_t AdRebateAddCount();
    static void SetAdRebateAddCount(int32_t count);

    static void Report(const std::string& eventName, const std::optional<Values>& values);
    static void TrackLogin(double interval, bool isSuccessful);
    static void TrackOnlineTime(int32_t time);
    static void TrackDoubleReward(double interval, const std::string& pageName);
    static void TrackAdRebate(double interval, bool isSuccessful);
    static void TrackGameIn(int32_t level, const std::optional<Values>& values);
    static void TrackGamePass(int32_t level, const std::optional<Values>& values);
    // One key event per non-empty entry, named by its 1-based position; also sent to the
    // attribution channel.
    static void TrackKeyEvent(const std::optional<std::vector<std::string>>& values);
    static void AchievementAdShow();
    static void AchievementAdFailed();
    static void AchievementAdClick();
    static void AchievementAdSuccess();

    // "12.35": seconds with two decimals, '.' point whatever the locale.
    static std::string FormatDuration(double seconds);
    static std::string KeyEventName(size_t position);
};

}  // namespace Zorvik::Marlo::QzSDK
