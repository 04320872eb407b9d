/*
 * Keeps a lucky draw's counts and dates in preferences and applies the rules that change them,
 * with no state held in memory. StartIfDue opens an activity and clears the check day, which
 * SignUpdate then sets and uses to notice a new day. For a draw, Choose only reads the stored
 * piece counts and picks an index; the caller has to apply the result with Spend and Reward. The
 * day is passed in, so one caller can use the same date for both checks.
 */
#include "sdk/extends/draws/LuckyDrawRules.h"

#include <chrono>
#include <ctime>

#include "engine/core/Prefs.h"

namespace Zorvik::Marlo::QzSDKExtends {

namespace {

int Get(const char* key, int fallback) { return engine::Prefs::GetInt(key, fallback); }
void Set(const char* key, int value) { engine::Prefs::SetInt(key, value); }

constexpr const char* kKeyCount = "qz_lucky_draw_key_count";
constexpr const char* kPhoneKey = "qz_lucky_draw_phone_key";
constexpr const char* kLazadaKey = "qz_lucky_draw_lazada_key";
constexpr const char* kDrawCount = "qz_lucky_draw_every_day_draw_count";
constexpr const char* kSignCount = "qz_lucky_draw_sign_count";
constexpr const char* kLazadaCount = "qz_lucky_draw_lazada_count";
constexpr const char* kYear = "qz_lucky_draw_year";
constexpr const char* kMonth = "qz_lucky_draw_month";
constexpr const char* kDay = "qz_lucky_draw_day";
constexpr const char* kStartYear = "qz_lucky_draw_start_year";
constexpr const char* kStartMonth = "qz_lucky_draw_start_month";
constexpr const char* kStartDay = "qz_lucky_draw_start_day";
constexpr const char* kOverYear = "qz_lucky_draw_over_year";
constexpr const char* kOverMonth = "qz_lucky_draw_over_month";
constexpr const char* kOverDay = "qz_lucky_draw_over_day";
constexpr const char* kTitle = "qz_lucky_draw_title";

// Parts that were never stored read as 0, and a year of 0 is what the rules below take as no date.
CalendarDay Read(const char* y, const char* m, const char* d) { return {Get(y, 0), Get(m, 0), Get(d, 0)}; }
void Write(const char* y, const char* m, const char* d, CalendarDay day) {
    Set(y, day.year);
    Set(m, day.month);
    Set(d, day.day);
}

}  // namespace

CalendarDay CalendarDay::Today() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    // The C library counts years from 1900 and months from 0, so January arrives as 0 and is
    // stored as 1.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

CalendarDay CalendarDay::PlusDays(int days) const {
    using namespace std::chrono;
    // Going through a day count carries over month and year ends: 28 December plus 7 days is 4
    // January of the next year. The date must be a real one, not the all-zero value for none.
    year_month_day ymd{sys_days{year_month_day{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                               std::chrono::day{static_cast<unsigned>(day)}}} +
                       std::chrono::days{days}};
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

// The fallback of 1 gives a player with nothing stored one key, the same number a new activity
// starts with.
int LuckyDrawRules::keyCount() { return Get(kKeyCount, 1); }
void LuckyDrawRules::SetKeyCount(int v) { Set(kKeyCount, v); }
int LuckyDrawRules::phonekey() { return Get(kPhoneKey, 0); }
void LuckyDrawRules::SetPhonekey(int v) { Set(kPhoneKey, v); }
int LuckyDrawRules::lazadakey() { return Get(kLazadaKey, 0); }
void LuckyDrawRules::SetLazadakey(int v) { Set(kLazadaKey, v); }
int LuckyDrawRules::EveryDayDrawCount() { return Get(kDrawCount, kDailyDraws); }
void LuckyDrawRules::SetEveryDayDrawCount(int v) { Set(kDrawCount, v); }
int LuckyDrawRules::signCount() { return Get(kSignCount, 0); }
void LuckyDrawRules::SetSignCount(int v) { Set(kSignCount, v); }
int LuckyDrawRules::lazadaCount() { return Get(kLazadaCount, 0); }
void LuckyDrawRules::SetLazadaCount(int v) { Set(kLazadaCount, v); }
CalendarDay LuckyDrawRules::CheckDay() { return Read(kYear, kMonth, kDay); }
CalendarDay LuckyDrawRules::StartDay() { return Read(kStartYear, kStartMonth, kStartDay); }
CalendarDay LuckyDrawRules::OverDay() { return Read(kOverYear, kOverMonth, kOverDay); }
std::string LuckyDrawRules::ActivityTitle() { return engine::Prefs::GetString(kTitle, ""); }

bool LuckyDrawRules::StartIfDue(const std::string& title, CalendarDay today) {
    const bool stored = engine::Prefs::HasKey(kTitle);
    const CalendarDay over = OverDay();
    // On or after the over date: an activity whose last day passed unopened ends too.
    const bool ended = over.year != 0 && today >= over;
    // The running activity is kept only if its title is stored, matches and has not ended;
    // otherwise everything below is rewritten.
    if (stored && ActivityTitle() == title && !ended) return false;
    engine::Prefs::SetString(kTitle, title);
    SetPhonekey(0);
    SetLazadakey(0);
    SetKeyCount(1);
    SetSignCount(0);
    SetLazadaCount(0);
    // With no check day, the next SignUpdate only records its date.
    Write(kYear, kMonth, kDay, {});
    Write(kOverYear, kOverMonth, kOverDay, today.PlusDays(kActivityDays));
    Write(kStartYear, kStartMonth, kStartDay, today);
    return true;
}

void LuckyDrawRules::SignUpdate(CalendarDay today) {
    const CalendarDay last = CheckDay();
    if (last.year == 0) {
        Write(kYear, kMonth, kDay, today);
        return;
    }
    // Only a later day renews the allowances. If the device clock is set back, nothing is reset
    // and the stored day stays, so returning to that same day does not count as a new one.
    if (last < today) {
        Write(kYear, kMonth, kDay, today);
        SetSignCount(0);
        SetLazadaCount(0);
        SetEveryDayDrawCount(kDailyDraws);
    }
}

// Returns indexes into entries, in their original order. Entries beyond the grid and reward types
// outside 0 to 3 are left out.
std::vector<int> LuckyDrawRules::Eligible(const std::vector<LotteryProbability>& entries, int cells) {
    std::vector<int> out;
    const int phone = phonekey(), voucher = lazadakey();
    for (int i = 0; i < static_cast<int>(entries.size()) && i < cells; ++i) {
        const auto& e = entries[static_cast<size_t>(i)];
        // Phone pieces are offered up to a stored count of 8 and voucher pieces up to 18. From 8,
        // a one-piece prize gives 9 and the entry then drops out, so one-piece draws stop short of
        // the target of 10; a two-piece prize would reach it.
        bool ok = (e.RewardType == 1 && phone <= kPhoneTarget - 2) || (e.RewardType == 2 && voucher <= kVoucherTarget - 2) ||
                  e.RewardType == 0 || e.RewardType == 3;
        if (ok) out.push_back(i);
    }
    return out;
}

// Weighted pick: chances 50, 0 and 30 sum to 80. A roll of 49 gives the first entry; a roll of 50
// is not below the running totals 50 and 50, so it gives the third.
std::optional<int> LuckyDrawRules::Choose(const std::vector<LotteryProbability>& entries, int cells,
                                          const std::function<int(int sum)>& random) {
    const auto eligible = Eligible(entries, cells);
    if (eligible.empty()) return std::nullopt;
    int64_t sum = 0;
    // Negative chances count as 0. The loop below must clamp in the same way, or its total would
    // not match the sum.
    for (int i : eligible) sum += std::max(0, entries[static_cast<size_t>(i)].Chance);
    // Also keeps random from being asked for a number in an empty range.
    if (sum <= 0) return eligible.front();
    const int r = random(static_cast<int>(sum));
    int64_t total = 0;
    for (int i : eligible) {
        total += std::max(0, entries[static_cast<size_t>(i)].Chance);
        if (total > r) return i;
    }
    // Reached only if random returns the sum or more.
    return eligible.back();
}

// Neither count is checked against 0 here, so the caller must first make sure that a draw, and a
// key if one is used, is left.
void LuckyDrawRules::Spend(bool withKey) {
    SetEveryDayDrawCount(EveryDayDrawCount() - 1);
    if (withKey) SetKeyCount(keyCount() - 1);
}

void LuckyDrawRules::Reward(const LotteryProbability& entry) {
    switch (entry.RewardType) {
        case 0: SetKeyCount(keyCount() + entry.RewardCount); break;
        case 1: SetPhonekey(phonekey() + entry.RewardCount); break;
        case 2: SetLazadakey(lazadakey() + entry.RewardCount); break;
        // Type 3 and unknown types change nothing.
        default: break;
    }
}

// Adds one key per call and sets no limit; the count it raises goes back to 0 in SignUpdate on a
// later day, so a daily limit has to be checked by the caller.
void LuckyDrawRules::SignIn() {
    SetSignCount(signCount() + 1);
    SetKeyCount(keyCount() + 1);
}

// Pays one key like SignIn but has its own counter, so the two can be limited separately.
void LuckyDrawRules::ShoppingVisit() {
    SetLazadaCount(lazadaCount() + 1);
    SetKeyCount(keyCount() + 1);
}

}  // namespace Zorvik::Marlo::QzSDKExtends
