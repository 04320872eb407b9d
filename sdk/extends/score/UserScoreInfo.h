#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Event.h"
#include "sdk/extends/score/QzAdRebateCoinInfo.h"

namespace Zorvik::Marlo::QzSDKExtends {

// The extensions' one shared score state: the coins and bonus the bonus pool last told (with
// the listener every coin or bonus display hears), the newcomer programme's four counters and
// the malls' game level, kept in preferences. Static; reset with the statics (the stored
// values stay).
//
// The families it serves fill its steps at connect (UserScoreSteps); a step nobody filled is
// skipped.
class UserScoreInfo {
public:
    enum class NewcomerWelfareTaskType : int32_t { game_level = 0, install = 1, ad_num = 2, invite = 3 };

    // Storage keys of the stored counters and the game level.
    static constexpr const char* kGameLevelCountKey = "qz_newcomer_game_level";
    static constexpr const char* kInstallCountKey = "qz_newcomer_install";
    static constexpr const char* kAdNumCountKey = "qz_newcomer_ad_num";
    static constexpr const char* kInviteCountKey = "qz_newcomer_invite";
    static constexpr const char* kGameLevelKey = "qz_user_game_level";

    // (coin amount, bonus); any number of handlers, each removable by its id.
    using ScoreListener = engine::ui::Event<double, double>;
    static ScoreListener& scoreListener();

    // The last bonus-pool record; none until the first one arrives.
    static std::optional<QzAdRebateCoinInfo>& coinInfo();

    // A reply that carries both values: the record takes them, and the listeners hear the
    // coins with the bonus shown (yesterday's added until taken).
    static void UpdateScore(double coinAmount, double bonus);
    // A reply with the coins only: the listeners hear them with the bonus shown (0 without a
    // record).
    static void UpdateScore(double coinAmount);
    // The bonus shown; 0 without a record.
    static double GetTotalBonus();

    // After login: with the balance switch on, asks the bonus pool's record, announces the
    // stored game-coin balance and, when the configuration keeps a custom game coin, takes
    // the server's total when it is above 0.
    static void InitUserScoreInfo();

    // Only while the newcomer programme runs: adds to the counter of `taskType` (another value
    // changes none) and tells the newcomer data listener.
    static void AddNewcomerWelfareData(int32_t taskType, int32_t count);
    static void AddNewcomerWelfareData(NewcomerWelfareTaskType taskType, int32_t count) {
        AddNewcomerWelfareData(static_cast<int32_t>(taskType), count);
    }
    // A counter by its type or by the task kind the newcomer records carry (its name); 0 for
    // any other.
    static int32_t GetNewcomerWelfareData(NewcomerWelfareTaskType taskType);
    static int32_t GetNewcomerWelfareData(std::string_view taskType);
    // Stores and answers `count`; any other type stores nothing and answers 0.
    static int32_t SetNewcomerWelfareData(NewcomerWelfareTaskType taskType, int32_t count);
    static int32_t SetNewcomerWelfareData(std::string_view taskType, int32_t count);

    // The stored counters, one property each.
    static int32_t NewcomerWelfareGame_level() { return GetNewcomerWelfareData(NewcomerWelfareTaskType::game_level); }
    static int32_t NewcomerWelfareInstall() { return GetNewcomerWelfareData(NewcomerWelfareTaskType::install); }
    static int32_t NewcomerWelfareAd_num() { return GetNewcomerWelfareData(NewcomerWelfareTaskType::ad_num); }
    static int32_t NewcomerWelfareInvite() { return GetNewcomerWelfareData(NewcomerWelfareTaskType::invite); }

    // Counts the offerwall's installed or invitation items and adds what exceeds the stored
    // install count; nothing while the offerwall has no items.
    static void CheckInstalledCount();

    // The malls' game level (levels passed today).
    static int32_t GameLevel();
    static void SetGameLevel(int32_t level);
};

}  // namespace Zorvik::Marlo::QzSDKExtends
