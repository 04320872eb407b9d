#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Zorvik::Marlo::QzSDKExtends {

// One prize cell of the lucky draw.
struct LotteryProbability {
    int32_t Id = 0;
    std::string Icon;
    std::string Des;
    int32_t RewardType = 0;  // 0 keys, 1 phone pieces, 2 voucher pieces, 3 nothing
    int32_t RewardCount = 0;
    int32_t Chance = 0;
};

// A calendar day of the device's local clock.
struct CalendarDay {
    int year = 0, month = 0, day = 0;
    auto operator<=>(const CalendarDay&) const = default;
    static CalendarDay Today();
    CalendarDay PlusDays(int days) const;
};

// The activity's stored counts and dates (one preferences entry each, read and written on
// every access) and the rules that move them.
class LuckyDrawRules {
public:
    static constexpr int kPhoneTarget = 10;
    static constexpr int kVoucherTarget = 20;
    static constexpr int kDailyDraws = 15;
    static constexpr int kActivityDays = 7;
    static constexpr int kGuideEntry = 5;

    static int keyCount();
    static void SetKeyCount(int v);
    static int phonekey();
    static void SetPhonekey(int v);
    static int lazadakey();
    static void SetLazadakey(int v);
    static int EveryDayDrawCount();
    static void SetEveryDayDrawCount(int v);
    static int signCount();
    static void SetSignCount(int v);
    static int lazadaCount();
    static void SetLazadaCount(int v);
    static CalendarDay CheckDay();      // _Year 0: none
    static CalendarDay StartDay();
    static CalendarDay OverDay();       // the day after the last one
    static std::string ActivityTitle();

    // Rule 1: a new title, or today on or after the over date, starts a new activity.
    static bool StartIfDue(const std::string& title, CalendarDay today);
    // Rule 2: the daily check.
    static void SignUpdate(CalendarDay today);
    // Rule 3: a draw may start (draws left today).
    static bool CanDraw() { return EveryDayDrawCount() > 0; }
    // The entries a draw may land on: an entry needs a cell of the grid (index below
    // `cells`); phone pieces while fewer than 9, voucher pieces while fewer than 19.
    static std::vector<int> Eligible(const std::vector<LotteryProbability>& entries, int cells);
    // Rule 4: the entry for r in [0, sum of the eligible chances): the first whose running total
    // passes r (an entry of chance 0 never wins, unless every eligible chance is 0: then the
    // first eligible). None when nothing is eligible; the caller then spends nothing.
    static std::optional<int> Choose(const std::vector<LotteryProbability>& entries, int cells,
                                     const std::function<int(int sum)>& random);
    // A draw's cost: one daily draw, and a key when `withKey`.
    static void Spend(bool withKey);
    // Rule 5.
    static void Reward(const LotteryProbability& entry);
    // Rule 6.
    static void SignIn();
    static void ShoppingVisit();
};

}  // namespace Zorvik::Marlo::QzSDKExtends
