// The newcomer programme: seven days from the account's start, a few tasks a day of the four
// kinds, each claimed once when its day has come, adding its amount to the balance that the
// cash-out pays once it reaches the withdrawal amount.

#include <charconv>
#include <cmath>
#include <set>
#include <string>

#include "protocol/Newcomer.h"
#include "protocol/Withdraw.h"
#include "sdk/rewards/withdraw/server/WithdrawSources.h"
#include "server/AdminSetting.h"
#include "server/MoneyUnits.h"
#include "server/Protocol.h"
#include "server/RequestContext.h"
#include "server/RouteModules.h"
#include "server/RouteTable.h"
#include "server/SqliteDb.h"

namespace reward_server {

namespace {

namespace nc = wire::newcomer;

// Sets the length of the default task list, the computed time left and the duration sent to the
// client, and DayOf subtracts one of these from another, so they must keep agreeing.
constexpr int kDays = 7;
constexpr int64_t kDaySeconds = 86400;
constexpr int64_t kInitCents = 50;
// Reached from the starting 50 cents with 50 more in claims: the default tasks of days 1 and 2
// give 20 + 40 = 60, so a balance of 110 is possible on day 2.
constexpr int64_t kWithdrawCents = 100;
// Bounds the admin's amounts so that turning them into cents cannot overflow int64_t: 1e9 becomes
// 1e11.
constexpr double kMaxAmount = 1e9;

// The primary key lets an account hold one row per task, so the table itself refuses a second
// claim. The cents are kept with the claim, so a later change of a task's amount leaves the earned
// balance alone.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS newcomer_claims(user_id INTEGER NOT NULL, task_id INTEGER NOT NULL, "
    "cents INTEGER NOT NULL, PRIMARY KEY(user_id, task_id))";

double Cash(int64_t cents) { return static_cast<double>(cents) / 100.0; }

// Day d: levels to play and adverts to watch; an install on day 2, an invitation on day 3.
nlohmann::json DefaultTasks() {
    // Ids run in the order of the add calls and are what newcomer_claims stores. Inserting or
    // reordering tasks would move old claims onto other tasks. Day 1 has ids 1 and 2, day 2 has 3
    // to 5, day 3 has 6 to 8, and the list ends at 16.
    nlohmann::json list = nlohmann::json::array();
    int id = 1;
    auto add = [&](int day, const char* kind, int levels, int64_t cents, std::string title) {
        list.push_back({{nc::kAmount, Cash(cents)}, {nc::kCurrentLevel, 0}, {nc::kDay, day}, {nc::kGameCode, kind},
                        {nc::kId, id++}, {nc::kLevels, levels}, {nc::kTaked, 0}, {nc::kTitle, std::move(title)},
                        {nc::kVideo, 0}});
    };
    for (int day = 1; day <= kDays; ++day) {
        add(day, nc::kGameLevel, day * 2, 10, "Play " + std::to_string(day * 2) + " levels");
        add(day, nc::kAdNum, day, 10, "Watch " + std::to_string(day) + " videos");
        if (day == 2) add(day, nc::kInstall, 1, 20, "Install 1 app");
        if (day == 3) add(day, nc::kInvite, 1, 30, "Invite 1 friend");
    }
    return list;
}

// The seconds of a leftTime text; nullopt when it is not a whole number.
std::optional<int64_t> Seconds(const nlohmann::json& text) {
    // The admin may replace the computed text, so neither its type nor its form is taken for
    // granted.
    if (!text.is_string()) return std::nullopt;
    const std::string& s = text.get_ref<const std::string&>();
    int64_t v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be used up: "12s" stops at the s and is refused, as are an empty text
    // and a number too large for int64_t. A negative number passes and counts as over.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

// One account's claims: the ids mark tasks as taken, the sum goes into the balance.
struct Claims {
    std::set<int64_t> ids;
    int64_t cents = 0;
};

std::optional<Claims> ClaimsOf(SqliteDb& db, int64_t userId) {
    // Creating the table first lets the query work before anybody has claimed; an account without
    // rows then gets an empty set and 0 cents.
    if (!db.Exec(kSchema)) return std::nullopt;
    Claims out;
    auto q = db.Query("SELECT task_id, cents FROM newcomer_claims WHERE user_id = ?", userId);
    while (q.Step()) {
        out.ids.insert(q.Int(0));
        out.cents += q.Int(1);
    }
    // Step also returns false on an error, so the loop's end alone doesn't prove that all rows
    // were read. Without this check a partial sum would pass for the balance.
    if (q.failed()) return std::nullopt;
    return out;
}

// Whether the programme's balance has been paid out; no payout table yet means no.
std::optional<bool> WithdrawnOf(SqliteDb& db, int64_t userId) {
    // Asks the schema first, because a query on a table that doesn't exist is an error in SQLite
    // and would look like a database failure.
    auto table = db.Query("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'withdraw_payouts'");
    if (!table.Step()) return table.failed() ? std::nullopt : std::optional<bool>(false);
    auto q = db.Query("SELECT 1 FROM withdraw_payouts WHERE user_id = ? AND source = ?", userId,
                      std::string(nc::kWithdrawSource));
    bool paid = q.Step();
    if (q.failed()) return std::nullopt;
    return paid;
}

// The record now: the computed members, the admin's laid over them, the claims marked on the
// tasks (and added to the balance unless the admin names it).
std::optional<nlohmann::json> RecordOf(SqliteDb& db, const Account& account, int64_t nowMs) {
    // Either read failing gives no record at all, which the route handlers turn into a 500.
    auto claims = ClaimsOf(db, account.userId);
    auto withdrawn = WithdrawnOf(db, account.userId);
    if (!claims || !withdrawn) return std::nullopt;
    // Started seconds count whole: the first second is already day 1 (seven whole days left
    // would be day 0).
    int64_t elapsed = (nowMs - account.createdMs + 999) / 1000;
    // The clamp to 1 covers an account created in this very millisecond, or one whose creation
    // time lies ahead of the clock.
    int64_t left = kDays * kDaySeconds - (elapsed > 1 ? elapsed : 1);
    nlohmann::json data = {
        {nc::kInitAmount, Cash(kInitCents)},
        {nc::kLeftTime, std::to_string(left)},
        {nc::kDuration, kDays},
        {nc::kTaskList, DefaultTasks()},
        {nc::kWithdraw, *withdrawn ? 1 : 0},
        {nc::kWithdrawAmount, Cash(kWithdrawCents)},
    };
    bool ownAmount = false;
    if (auto it = account.admin.find(nc::kAdminMember); it != account.admin.end() && it->is_object())
        for (const auto& [name, value] : it->items()) {
            // Each member is replaced whole, not merged: an admin task list takes the place of all
            // default tasks. This has to come before the claims are marked, so that they land on
            // the list actually sent.
            data[name] = value;
            ownAmount = ownAmount || name == nc::kAmount;
        }
    // Matches by id alone, so an admin task that reuses a claimed id also shows as taken. Tasks
    // without a claim keep the value they came with.
    for (auto& task : data[nc::kTaskList])
        if (claims->ids.count(task.value(nc::kId, int64_t{-1}))) task[nc::kTaked] = 1;
    // An amount set by the admin stands as it is, and claims no longer raise it. Otherwise the
    // start of 0.50 and two claims of 10 cents give 0.70.
    if (!ownAmount)
        data[nc::kAmount] = std::llround(data[nc::kInitAmount].get<double>() * 100.0) / 100.0 + Cash(claims->cents);
    return data;
}

// The programme day now (from 1): the duration less the whole days left.
int64_t DayOf(const nlohmann::json& record) {
    // The division drops the started day: with 604799 seconds left, six whole days remain and 7 -
    // 6 is day 1. After 86400 elapsed seconds it is still day 1, one second later day 2.
    // Unreadable text counts as 0 seconds left.
    int64_t left = Seconds(record[nc::kLeftTime]).value_or(0);
    return record[nc::kDuration].get<int64_t>() - left / kDaySeconds;
}

// Text that isn't a whole number also ends the programme, since it counts as 0.
bool Over(const nlohmann::json& record) { return Seconds(record[nc::kLeftTime]).value_or(0) <= 0; }

Reply Programme(RequestContext& ctx) {
    const Account& account = *ctx.account();
    std::optional<nlohmann::json> record;
    // One transaction covers both the claims and the payout lookup, so the record shows them at
    // the same moment.
    if (!ctx.store().Transaction([&](SqliteDb& db) {
            record = RecordOf(db, account, RequestContext::NowMs());
            return record.has_value();
        }))
        return Reply::Fail(protocol::kServerError, "database error", 500);
    if (Over(*record)) return Reply::Fail(nc::kOverCode, "the newcomer programme is over");
    return Reply::Ok(*record);
}

Reply Take(RequestContext& ctx) {
    const nlohmann::json* body = ctx.Body();
    if (!body) return Reply::Fail(protocol::kBadRequest, "body is not a JSON object");
    auto id = body->find(nc::kTaskId);
    if (id == body->end() || !id->is_number_integer()) return Reply::Fail(protocol::kBadRequest, "bad taskId");
    int64_t taskId = id->get<int64_t>();
    const Account& account = *ctx.account();
    Reply reply;
    // The lambda returns false for database failures only. A refusal fills reply and returns true,
    // so the client gets its own code and not the 500. Checking and inserting in the same
    // transaction keeps another claim from slipping in between.
    bool ok = ctx.store().Transaction([&](SqliteDb& db) {
        auto record = RecordOf(db, account, RequestContext::NowMs());
        if (!record) return false;
        if (Over(*record)) {
            reply = Reply::Fail(nc::kOverCode, "the newcomer programme is over");
            return true;
        }
        const nlohmann::json* task = nullptr;
        // Runs to the end of the list, so when an admin list repeats an id the last task with it
        // is used.
        for (const auto& t : (*record)[nc::kTaskList])
            if (t.value(nc::kId, int64_t{-1}) == taskId) task = &t;
        if (!task) {
            reply = Reply::Fail(nc::kNotClaimableCode, "no such task");
            return true;
        }
        if (task->value(nc::kTaked, 0) != 0) {
            reply = Reply::Fail(nc::kNotClaimableCode, "task already claimed");
            return true;
        }
        // Only later days are refused: on day 3 the unclaimed tasks of days 1 and 2 can still be
        // taken, those of day 4 cannot.
        if (task->value(nc::kDay, 0) > DayOf(*record)) {
            reply = Reply::Fail(nc::kNotClaimableCode, "the task's day has not come");
            return true;
        }
        // Rounds because the product can fall just short of the cent: 0.29 * 100 gives
        // 28.999999999999996, which truncation would make 28.
        int64_t cents = std::llround(task->value(nc::kAmount, 0.0) * 100.0);
        auto insert = db.Query("INSERT INTO newcomer_claims(user_id, task_id, cents) VALUES(?, ?, ?)", account.userId,
                               taskId, cents);
        if (!insert.Run()) return false;
        reply = Reply::Ok({{nc::kAmount, Cash(cents)}});
        return true;
    });
    return ok ? reply : Reply::Fail(protocol::kServerError, "database error", 500);
}

// The programme's cash-out: the withdrawal amount, once, when the balance has reached it.
WithdrawSource NewcomerSource() {
    WithdrawSource source{.name = nc::kWithdrawSource, .ownAmount = true};
    source.credited = [](const WithdrawRequest&) -> std::optional<int64_t> { return std::nullopt; };
    // The key is the same for every request, so nothing a client sends can make a second cash-out
    // look like a different one.
    source.debitKey = [](const WithdrawRequest&) -> int64_t { return 1; };
    source.pay = [](const WithdrawRequest& r) {
        WithdrawDecision refused{.code = wire::withdraw::kNotWithdrawableCode, .message = "balance below the amount"};
        // Builds the record afresh, admin values included, so the payment is decided on the same
        // figures that Programme shows. Over isn't consulted here, so this function doesn't turn
        // down a balance because the seven days have passed.
        auto record = RecordOf(r.db, r.account, RequestContext::NowMs());
        if (!record) return refused;
        int64_t balance = std::llround((*record)[nc::kAmount].get<double>() * 100.0);
        int64_t target = std::llround((*record)[nc::kWithdrawAmount].get<double>() * 100.0);
        // The admin may set a withdrawal amount of 0, which every balance would reach; such a
        // target is refused.
        if (target <= 0 || balance < target) return refused;
        return WithdrawDecision{.cents = target};
    };
    return source;
}

// The admin setting's "newcomer": members laid over the record.
bool ValidateNewcomer(const nlohmann::json& value, std::string& error) {
    // RecordOf, Take and the cash-out read these members with typed getters, so the types accepted
    // here must match what they ask for. The first bad or unknown member ends the check and names
    // itself in error.
    if (!value.is_object()) {
        error = "newcomer is not an object";
        return false;
    }
    auto amount = [](const nlohmann::json& v) {
        return v.is_number() && v.get<double>() >= 0 && v.get<double>() <= kMaxAmount;
    };
    for (const auto& [name, member] : value.items()) {
        bool good = false;
        if (name == nc::kAmount || name == nc::kInitAmount || name == nc::kWithdrawAmount)
            good = amount(member);
        else if (name == nc::kLeftTime)
            good = member.is_string() && member.get_ref<const std::string&>().size() <= 32;  // any text: a test's
        else if (name == nc::kDuration)
            good = AdminSetting::IntIn(member, 0, 366);
        else if (name == nc::kWithdraw)
            good = AdminSetting::IntIn(member, 0, 1);
        else if (name == nc::kTaskList) {
            good = member.is_array();
            if (good)
                for (const auto& task : member) {
                    // Absent members come back from value() as null and fail their type check. The
                    // id needs contains() first, because operator[] on a const object must not be
                    // given a missing key. One bad task refuses the whole list; an empty list
                    // passes.
                    good = good && task.is_object() && task.contains(nc::kId) && task[nc::kId].is_number_integer() &&
                           task.value(nc::kDay, nlohmann::json()).is_number_integer() &&
                           task.value(nc::kLevels, nlohmann::json()).is_number_integer() &&
                           amount(task.value(nc::kAmount, nlohmann::json())) &&
                           task.value(nc::kGameCode, nlohmann::json()).is_string();
                }
        } else {
            error = "newcomer has unknown member '" + name + "'";
            return false;
        }
        if (!good) {
            error = "newcomer has a bad '" + name + "'";
            return false;
        }
    }
    return true;
}

}  // namespace

// The setting member, the cash-out source and the two routes all rest on RecordOf, so a change
// there reaches each of them.
void RegisterNewcomerRoutes(RouteTable& routes) {
    routes.AddSettingMember(nc::kAdminMember, ValidateNewcomer);
    AddWithdrawSource(routes, NewcomerSource());
    routes.Add({.method = "GET", .path = wire::kNewcomerPath, .handler = Programme});
    routes.Add({.path = wire::kNewcomerTakePath, .handler = Take});
}

}  // namespace reward_server
