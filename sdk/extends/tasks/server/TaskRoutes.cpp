// The task centre: the daily tasks (eleven codes, their progress and the withdrawal steps the
// collected score reaches) and their claims, once per task and day; the invite tasks with the
// invited friends ten a page. What the player has done comes from the admin setting's "tasks"
// member; the claims are the server's own. A step withdrawn through the cash-out (source
// daily_task, keyed by the step's id) shows as withdrawn.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>

#include "protocol/Tasks.h"
#include "server/MoneyUnits.h"
#include "server/Protocol.h"
#include "server/RequestContext.h"
#include "server/RouteModules.h"
#include "server/RouteTable.h"
#include "server/SqliteDb.h"

namespace reward_server {

namespace {

using namespace ::wire::tasks;
constexpr const char* kDailySource = "daily_task";
constexpr int64_t kMsPerDay = 86400000;
constexpr size_t kMaxGameCode = 64;

// The UNIQUE key lets the database itself refuse a second claim of one task by one user on one
// day. IF NOT EXISTS allows the statement to run on every request, as both daily handlers do.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS daily_task_claims(
  user_id INTEGER NOT NULL,
  day INTEGER NOT NULL,
  game_code TEXT NOT NULL,
  cents INTEGER NOT NULL,
  UNIQUE(user_id, day, game_code));
)sql";

// Gives a shared empty object when the member is missing or is not an object, so calls can be
// nested without checks. Otherwise the result points into `object`, which must outlive it.
const nlohmann::json& Member(const nlohmann::json& object, const char* key) {
    static const nlohmann::json empty = nlohmann::json::object();
    if (!object.is_object()) return empty;
    auto it = object.find(key);
    return it != object.end() && it->is_object() ? *it : empty;
}

const nlohmann::json& Setting(const Account& account, const char* part) {
    return Member(Member(account.admin, kSettingMember), part);
}

int IntOf(const nlohmann::json& object, const char* key, int fallback) {
    auto it = object.find(key);
    return it != object.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

double NumberOf(const nlohmann::json& object, const char* key, double fallback) {
    auto it = object.find(key);
    return it != object.end() && it->is_number() ? it->get<double>() : fallback;
}

std::string TextOf(const nlohmann::json& object, const char* key, const char* fallback) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// Amounts are kept as whole cents. Rounding matters because 0.29 * 100 is slightly under 29 in a
// double, and truncation would give 28.
int64_t Cents(double amount) { return std::llround(amount * 100); }
// 1205 becomes "12.05"; the padding to two digits keeps the zero.
std::string CentsText(int64_t cents) { return fmt::format("{}.{:02}", cents / 100, cents % 100); }

// Integer division counts whole days, so the day changes at the same moment for all users,
// whatever their time zone.
int64_t Today() { return RequestContext::NowMs() / kMsPerDay; }

// ---- daily tasks ----

struct Task {
    std::string code;
    int levels = 1;
    int currentLevel = 0;
    int64_t cents = 0;
};

struct Step {
    int32_t id = 0;
    int64_t cents = 0;
};

// A task's admin entry {"levels", "currentLevel", "amount"} over its defaults: one time for the
// sign-in, five levels for the level task (done), three times for the rest, each worth 0.50.
// The default titles, by code.
std::string TitleOf(std::string_view code) {
    static const std::map<std::string_view, const char*> titles = {
        {"sign_in", "Sign in today"},        {"play_level", "Pass 5 levels"},   {"play_scratch", "Scratch 3 cards"},
        {"play_slot", "Spin the slot"}, {"play_wheel", "Spin the wheel"},
        {"play_box", "Open 3 boxes"},        {"play_video", "Watch 3 videos"},  {"invite_friend", "Invite 3 friends"},
        {"online_time", "Play 30 minutes"},  {"watch_ads", "Watch 3 adverts"},  {"share_game", "Share the game"}};
    auto it = titles.find(code);
    return it != titles.end() ? it->second : std::string(code);
}

// Each admin value overrides its default separately. With "levels" set to 8 and no "currentLevel",
// play_level keeps its default progress of 5 and is no longer done.
Task TaskOf(const nlohmann::json& daily, std::string_view code) {
    Task t{.code = std::string(code)};
    t.levels = code == kSignIn ? 1 : 3;
    if (code == "play_level") t.levels = t.currentLevel = 5;
    t.cents = 50;
    const nlohmann::json& entry = Member(Member(daily, "tasks"), t.code.c_str());
    // At least one level is needed: with 0, a task without progress would pass the claim's test of
    // currentLevel against levels. The minimum comes before the clamp, whose upper bound must not
    // be below 0. A progress of 9 out of 4 becomes 4.
    t.levels = std::max(1, IntOf(entry, "levels", t.levels));
    t.currentLevel = std::clamp(IntOf(entry, "currentLevel", t.currentLevel), 0, t.levels);
    t.cents = std::max<int64_t>(0, Cents(NumberOf(entry, "amount", static_cast<double>(t.cents) / 100)));
    return t;
}

// An admin "steps" array replaces the three defaults (1.00, 5.00 and 10.00) as a whole, so an
// empty array means no steps. Entries that are not objects are skipped.
std::vector<Step> StepsOf(const nlohmann::json& daily) {
    std::vector<Step> steps{{1, 100}, {2, 500}, {3, 1000}};
    auto it = daily.find("steps");
    if (it == daily.end() || !it->is_array()) return steps;
    steps.clear();
    for (const auto& s : *it)
        if (s.is_object()) steps.push_back({IntOf(s, "id", 0), Cents(NumberOf(s, "amount", 0))});
    // The client's record expects the steps in ascending amount, whatever order the setting has.
    std::sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) { return a.cents < b.cents; });
    return steps;
}

// The score collected: the admin base score and today's claims.
std::optional<int64_t> ScoreCents(SqliteDb& db, const Account& account, const nlohmann::json& daily) {
    // The base score counts on every day, while the claims are filtered by today, so the score
    // drops back to the base when the day changes. SUM over no rows is NULL, which COALESCE turns
    // into 0.
    int64_t cents = Cents(NumberOf(daily, "baseScore", 0));
    auto q = db.Query("SELECT COALESCE(SUM(cents), 0) FROM daily_task_claims WHERE user_id = ? AND day = ?",
                      account.userId, Today());
    if (!q.Step()) return std::nullopt;
    return cents + q.Int(0);
}

bool Claimed(SqliteDb& db, const Account& account, const std::string& code) {
    auto q = db.Query("SELECT 1 FROM daily_task_claims WHERE user_id = ? AND day = ? AND game_code = ?",
                      account.userId, Today(), code);
    return q.Step();
}

// Matching the source as well as the id keeps a payout from another source with the same number
// from marking this step.
bool Withdrawn(SqliteDb& db, const Account& account, int32_t id) {
    auto q = db.Query("SELECT 1 FROM withdraw_payouts WHERE user_id = ? AND source = ? AND amount_id = ?",
                      account.userId, kDailySource, id);
    return q.Step();
}

Reply DatabaseError() { return Reply::Fail(protocol::kServerError, "database error", 500); }

Reply DailyTasks(RequestContext& ctx) {
    const Account& account = *ctx.account();
    const nlohmann::json& daily = Setting(account, "daily");
    nlohmann::json reply;
    // The table is created inside the transaction before it is read, so the first request on a new
    // database finds it. If a step fails, the lambda returns false before `reply` is filled, and
    // the error is sent instead.
    bool ok = ctx.store().Transaction([&](SqliteDb& db) {
        if (!db.Exec(kSchema)) return false;
        auto score = ScoreCents(db, account, daily);
        if (!score) return false;
        nlohmann::json tasks = nlohmann::json::array();
        for (std::string_view code : kTaskCodes) {
            Task t = TaskOf(daily, code);
            tasks.push_back({{"gameCode", t.code},
                             {"title", TextOf(Member(Member(daily, "tasks"), t.code.c_str()), "title", TitleOf(t.code).c_str())},
                             {"levels", t.levels},
                             {"currentLevel", t.currentLevel},
                             {"amount", MoneyUnits::ToJson(t.cents, 2)},
                             {"taked", Claimed(db, account, t.code) ? 1 : 0}});
        }
        nlohmann::json amounts = nlohmann::json::array();
        for (const Step& s : StepsOf(daily)) {
            // Withdrawn (2) is tested before reached (1), so a paid step does not look open again.
            // With a score of 620 cents, the default steps of 100, 500 and 1000 give 1, 1 and 0;
            // once step 1 is paid it gives 2. A payout does not lower the score here, so step 2
            // stays at 1.
            int status = Withdrawn(db, account, s.id) ? 2 : *score >= s.cents ? 1 : 0;
            amounts.push_back({{"amount", MoneyUnits::ToJson(s.cents, 2)}, {"id", s.id}, {"status", status}});
        }
        reply = {{"days", IntOf(daily, "days", 7)},
                 {"remainDays", IntOf(daily, "remainDays", 7)},
                 {kTotalScoreKey, CentsText(*score)},
                 {"withdrawType", TextOf(daily, "withdrawType", "paypal")},
                 {"withdrawTypeIcon", TextOf(daily, "withdrawTypeIcon", "")},
                 {"tasks", std::move(tasks)},
                 {"withdrawAmounts", std::move(amounts)}};
        return true;
    });
    return ok ? Reply::Ok(reply) : DatabaseError();
}

// {"data": {"gameCode": code}}: the task's amount is added to today's score, once per task and
// day; a task not done yet, an unknown code or a repeat is refused and changes nothing.
Reply ClaimDailyTask(RequestContext& ctx) {
    const Account& account = *ctx.account();
    const nlohmann::json* body = ctx.Body();
    const nlohmann::json* data = body && body->contains(protocol::kData) ? &(*body)[protocol::kData] : nullptr;
    if (!data || !data->is_object() || !data->contains(kGameCodeKey) || !(*data)[kGameCodeKey].is_string())
        return Reply::Fail(protocol::kBadRequest, "gameCode missing");
    std::string code = (*data)[kGameCodeKey].get<std::string>();
    if (code.empty() || code.size() > kMaxGameCode) return Reply::Fail(protocol::kBadRequest, "gameCode invalid");
    // TaskOf would give any code default levels and an amount, so unknown codes must be stopped
    // first.
    if (std::find(kTaskCodes.begin(), kTaskCodes.end(), code) == kTaskCodes.end())
        return Reply::Fail(kTaskUnknownCode, "no such task");
    Task t = TaskOf(Setting(account, "daily"), code);
    if (t.currentLevel < t.levels) return Reply::Fail(kTaskNotDoneCode, "task not done");
    // A repeat and a database failure both make the transaction return false; `refused` carries
    // the difference out and is therefore checked before `ok`.
    int refused = 0;
    bool ok = ctx.store().Transaction([&](SqliteDb& db) {
        if (!db.Exec(kSchema)) return false;
        if (Claimed(db, account, code)) {
            refused = kTaskClaimedCode;
            return false;
        }
        // The amount is stored with the claim, so a later change of the setting does not alter a
        // score already collected.
        return db.Query("INSERT INTO daily_task_claims(user_id, day, game_code, cents) VALUES(?, ?, ?, ?)",
                        account.userId, Today(), code, t.cents)
            .Run();
    });
    if (refused) return Reply::Fail(refused, "task claimed today");
    if (!ok) return DatabaseError();
    return Reply::Ok({{kGameCodeKey, code}, {"amount", MoneyUnits::ToJson(t.cents, 2)}});
}

// ---- invite tasks ----

// {"data": {"page": n, "size": 10}}: the progress and one page of the invited friends, made
// from the admin member's count ("friends", default 0) and games per friend ("games").
Reply InviteTasks(RequestContext& ctx) {
    const Account& account = *ctx.account();
    const nlohmann::json& invite = Setting(account, "invite");
    const nlohmann::json* body = ctx.Body();
    static const nlohmann::json none = nlohmann::json::object();
    const nlohmann::json& data = body ? Member(*body, protocol::kData) : none;
    int page = std::max(1, IntOf(data, kPageKey, 1));
    int size = std::clamp(IntOf(data, kSizeKey, kInvitePageSize), 1, 100);
    int friends = std::max(0, IntOf(invite, "friends", 0));
    int games = std::clamp(IntOf(invite, "games", 2), 0, 20);
    nlohmann::json list = nlohmann::json::array();
    // The range is cut at the number of friends. With 23 friends and size 10, page 3 gives indexes
    // 20 to 22, and page 4 would start at 30, so its list is empty. The 64-bit products keep a
    // very large page number from overflowing int.
    for (int64_t i = static_cast<int64_t>(page - 1) * size; i < std::min<int64_t>(friends, int64_t{page} * size); ++i) {
        nlohmann::json played = nlohmann::json::array();
        // Progress stays within 0 to 10, matching the 10 levels. It depends only on the indexes,
        // as the id does, so a friend looks the same on each request: index 12 has id 100012 and
        // progress 1 and 2 in its first two games.
        for (int g = 0; g < games; ++g)
            played.push_back({{"title", fmt::format("Level {}", (g + 1) * 10)},
                              {"currentLevel", static_cast<int>((i + g) % 11)},
                              {"levels", 10}});
        list.push_back({{"userId", fmt::format("{}", 100000 + i)}, {"games", std::move(played)}});
    }
    return Reply::Ok({{"inviteTarget", IntOf(invite, "inviteTarget", 5)},
                      {"inviteCompleted", IntOf(invite, "inviteCompleted", 0)},
                      {"canTakeNum", IntOf(invite, "canTakeNum", 0)},
                      {"taked", IntOf(invite, "taked", 0)},
                      {"award",
                       {{"amount", NumberOf(invite, "amount", 2)},
                        {"coinRuleName", TextOf(invite, "coinRuleName", "paypal")},
                        {"sysIcon", TextOf(invite, "sysIcon", "")}}},
                      {"friendInviteds", std::move(list)}});
}

// Only the outer shapes are checked. Missing parts pass, and a wrong type deeper down is left to
// the readers above, which use their fallbacks.
bool CheckSetting(const nlohmann::json& value, std::string& error) {
    if (!value.is_object()) {
        error = std::string(kSettingMember) + " is not an object";
        return false;
    }
    for (const char* part : {"daily", "invite"})
        if (value.contains(part) && !value[part].is_object()) {
            error = fmt::format("{}.{} is not an object", kSettingMember, part);
            return false;
        }
    return true;
}

}  // namespace

void RegisterTaskRoutes(RouteTable& routes) {
    routes.Add({.path = wire::kDailyTaskPath, .handler = DailyTasks});
    routes.Add({.path = wire::kDailyTaskClaimPath, .handler = ClaimDailyTask});
    routes.Add({.path = wire::kInviteTaskPath, .handler = InviteTasks});
    routes.AddSettingMember(kSettingMember, CheckSetting);
}

}  // namespace reward_server
