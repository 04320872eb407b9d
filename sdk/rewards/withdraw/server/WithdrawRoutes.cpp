// Index of this file:
//   tables            payouts, payee accounts and bound e-mail addresses
//   money             cents, the withdrawable list
//   routes            list, withdraw (and the two sources this module owns), account info, bind, records, new-user envelope, e-mail bind
//   registration

// Cash-out: the withdrawable list and the withdrawal (main server), payee accounts and payout
// records (pay server), the e-mail binding (account server). The server decides money: cash
// balances live here in integer cents, and each debit is keyed on the account, the source and
// the key its source's rule gives (the amount id unless the rule says otherwise), so a replayed
// request debits once. How a source is credited is its rule's (WithdrawSources.h): the feature
// owning a source adds it from its own module; this module owns the invitation and the new-user
// envelope.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <regex>

#include "protocol/Withdraw.h"
#include "sdk/rewards/withdraw/server/WithdrawSources.h"
#include "server/AdminSetting.h"
#include "server/CountryTable.h"
#include "server/Protocol.h"
#include "server/RequestContext.h"
#include "server/RouteModules.h"
#include "server/RouteTable.h"
#include "server/SqliteDb.h"

namespace reward_server {

// ---- tables ----

namespace {

// Members, codes and source names of this family are in protocol/Withdraw.h (described in
// protocol/Withdraw.md).
using namespace ::wire::withdraw;
constexpr const char* kInvitationCode = kInvitationSource;
constexpr const char* kNewUserSource = kNewUserEnvelopeSource;

// Result codes of the withdrawal and the binding.
constexpr int kBindLimit = kBindLimitCode;
constexpr int kWithdrawOff = kWithdrawOffCode;
constexpr int kOverBalance = kOverBalanceCode;
constexpr int kTotalLimit = kTotalLimitCode;
constexpr int kNotWithdrawable = kNotWithdrawableCode;
constexpr int kEnvelopePaid = kEnvelopePaidCode;

// Used when the setting has no newUserAmount: 30 cents, which the envelope route shows as "0.30".
constexpr int64_t kDefaultEnvelopeCents = 30;
constexpr int kDefaultBindLimit = 3;
// Serves two scales: the status ListOf writes on a paid invitation amount, and the transfer status
// a payout row or seeded record gets when nothing sets one.
constexpr int kPaidOut = 2;
// Counted in bytes, since Text compares std::string::size(); a text of exactly 128 still passes.
constexpr size_t kMaxText = 128;
// Every source named once, with separators, fits (the card page asks for ten at once).
constexpr size_t kMaxTypesText = 512;

// Each route that touches these tables runs this first in its transaction, and IF NOT EXISTS makes
// the repeat harmless. The amount_id column holds the debit key, which equals the requested id
// only when the source has no debitKey rule. withdraw_accounts has no unique constraint, so
// binding the same payee twice stores two rows, and both count towards the bind limit.
const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS withdraw_payouts(
  user_id INTEGER NOT NULL,
  source TEXT NOT NULL,
  amount_id INTEGER NOT NULL,
  cents INTEGER NOT NULL,
  withdraw_type TEXT NOT NULL,
  ctime TEXT NOT NULL,
  transfer_status INTEGER NOT NULL,
  UNIQUE(user_id, source, amount_id));
CREATE TABLE IF NOT EXISTS withdraw_accounts(
  user_id INTEGER NOT NULL,
  withdraw_type TEXT NOT NULL,
  payee_account TEXT NOT NULL,
  payee_name TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS account_emails(
  user_id INTEGER PRIMARY KEY,
  email TEXT NOT NULL);
)sql";

// ---- money ----

const nlohmann::json& SettingOf(const Account& account) {
    // Static because a reference to it is returned. A missing or non-object member reads as this
    // empty object, so callers can use find() and value() without checking the type. Otherwise the
    // reference points into the account, which must outlive it.
    static const nlohmann::json empty = nlohmann::json::object();
    auto it = account.admin.find("withdraw");
    return it != account.admin.end() && it->is_object() ? *it : empty;
}

// Whole cents of a JSON amount; nullopt unless it is a positive, finite amount of whole cents.
std::optional<int64_t> Cents(const nlohmann::json& amount) {
    if (!amount.is_number()) return std::nullopt;
    // The upper bound keeps the later conversion in range: 1e9 becomes 1e11 cents, well inside
    // int64_t.
    double v = amount.get<double>();
    if (!std::isfinite(v) || v <= 0 || v > 1e9) return std::nullopt;
    // Binary doubles rarely hold cents exactly, so the scaled value is compared with its nearest
    // whole number. 0.29 scales to just under 29, rounds to 29 and passes; 0.305 scales to about
    // 30.5, is half a cent from any whole number and is refused.
    double scaled = v * 100.0;
    double whole = std::round(scaled);
    // 1e-9 is no cent at all, not a payout of 0.
    if (whole < 1 || std::fabs(scaled - whole) > 1e-6) return std::nullopt;
    return static_cast<int64_t>(whole);
}

// Integer arithmetic only, so no rounding creeps in: 5 gives "0.05" and 1234 gives "12.34".
// Expects a count that is not negative, because % keeps the sign and would put a minus after the
// point.
std::string CentsText(int64_t cents) { return fmt::format("{}.{:02}", cents / 100, cents % 100); }

// The time is UTC, and fields run from year to second with fixed widths, so comparing two of these
// texts as strings also compares them in time.
std::string NowText() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return buf;
}

// Stands in when the setting has no "list". Of the invitation amounts, 0.3 and 1 carry status 1
// and can be withdrawn; 5 carries status 0, so it is listed but ListedCents refuses it.
nlohmann::json DefaultList() {
    return nlohmann::json::array(
        {{{"businessCode", kInvitationCode},
          {"amounts", {{{"amount", 0.3}, {"id", 1}, {"status", 1}},
                       {{"amount", 1}, {"id", 2}, {"status", 1}},
                       {{"amount", 5}, {"id", 3}, {"status", 0}}}}},
         {{"businessCode", "daily_task"}, {"amounts", {{{"amount", 1}, {"id", 1}, {"status", 1}}}}}});
}

// Takes the debit key as amountId and looks up the same three columns the table's UNIQUE
// constraint covers, so at most one row can match. The transfer status plays no part: a row counts
// as paid whatever its status.
bool PaidOut(SqliteDb& db, int64_t userId, const std::string& source, int64_t amountId) {
    auto q = db.Query("SELECT 1 FROM withdraw_payouts WHERE user_id = ? AND source = ? AND amount_id = ?", userId,
                      source, amountId);
    return q.Step();
}

// The list of the account: the setting's groups (else the default), where an amount of the
// invitation group already paid out reads status 2.
nlohmann::json ListOf(SqliteDb& db, const Account& account) {
    const nlohmann::json& setting = SettingOf(account);
    auto it = setting.find("list");
    // A copy, so marking amounts below changes this answer and not the account's setting.
    nlohmann::json list = it != setting.end() ? *it : DefaultList();
    for (auto& group : list) {
        // The type test must come first, because value() throws on anything that is not an object.
        // Groups of other sources pass through unmarked, even when their amounts have been paid
        // out.
        if (!group.is_object() || group.value("businessCode", "") != kInvitationCode) continue;
        auto amounts = group.find("amounts");
        if (amounts == group.end() || !amounts->is_array()) continue;
        for (auto& amount : *amounts) {
            // find() on a JSON value that is not an object returns end(), so malformed entries are
            // left as they are.
            auto id = amount.find("id");
            if (id != amount.end() && id->is_number_integer() &&
                PaidOut(db, account.userId, kInvitationCode, id->get<int64_t>()))
                amount["status"] = kPaidOut;
        }
    }
    return list;
}

// ---- routes ----

Reply DatabaseError() { return Reply::Fail(protocol::kServerError, "database error", 500); }

Reply List(RequestContext& ctx) {
    nlohmann::json list;
    // Returning false from the callback is what turns into the database error reply; the list is
    // filled only when the schema statement succeeded.
    if (!ctx.store().Transaction([&](SqliteDb& db) {
            if (!db.Exec(kSchema)) return false;
            list = ListOf(db, *ctx.account());
            return true;
        }))
        return DatabaseError();
    return Reply::Ok(list);
}

// The invitation amount of that id in the list, when it can be withdrawn now.
std::optional<int64_t> ListedCents(const nlohmann::json& list, int64_t id) {
    for (const auto& group : list) {
        if (!group.is_object() || group.value("businessCode", "") != kInvitationCode) continue;
        auto amounts = group.find("amounts");
        // The first invitation group settles the answer: if it lacks a usable amounts array or the
        // id, later groups are not searched.
        if (amounts == group.end() || !amounts->is_array()) return std::nullopt;
        for (const auto& amount : *amounts) {
            if (!amount.is_object() || amount.value("id", -1) != id) continue;
            if (amount.value("status", 0) != 1) return std::nullopt;
            return amount.contains(kAmountKey) ? Cents(amount[kAmountKey]) : std::nullopt;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

// Both the envelope route and the envelope's pay rule take the amount from here, so the amount
// shown is the amount paid. Rounding matters: 0.29 scales to just under 29, which truncation would
// make 28. ValidateWithdraw requires a number from 0 to 1e9, so get<double>() does not throw.
int64_t EnvelopeCents(const nlohmann::json& setting) {
    return setting.contains("newUserAmount") ? std::llround(setting["newUserAmount"].get<double>() * 100.0)
                                             : kDefaultEnvelopeCents;
}

// Checks the request first, then the account's switch, and does everything that depends on earlier
// payouts inside one transaction. There the order is replay, the source's own decision, the
// source's balance, the total limit, the payout row and finally the source's paid hook.
Reply Withdraw(RequestContext& ctx, const WithdrawSources& sources) {
    const nlohmann::json* body = ctx.Body();
    if (!body) return Reply::Fail(protocol::kBadRequest, "body is not a JSON object");
    std::string source, withdrawType;
    if (!ctx.BodyText(kTypeKey, source, 64)) return Reply::Fail(protocol::kBadRequest, "bad type");
    const WithdrawSource* rule = sources.Find(source);
    if (!rule) return Reply::Fail(protocol::kBadRequest, "bad type");
    auto amount = body->find(kAmountKey);
    std::optional<int64_t> cents = amount != body->end() ? Cents(*amount) : std::nullopt;
    // A source paying its own amount does not read the client's (0 from the card's mask page).
    if (rule->ownAmount && amount != body->end() && amount->is_number()) cents = 0;
    if (!cents) return Reply::Fail(protocol::kBadRequest, "amount is not a positive amount of whole cents");
    // Zero and negative integers are accepted as ids; a fraction such as 1.5 is not, since
    // is_number_integer() is false for it.
    auto id = body->find(kIdKey);
    // An id past 64 bits would wrap onto another key (2^64-1 onto -1).
    if (id == body->end() || !id->is_number_integer() ||
        (id->is_number_unsigned() && id->get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)))
        return Reply::Fail(protocol::kBadRequest, "bad id");
    int64_t amountId = id->get<int64_t>();
    if (!ctx.BodyText(kWithdrawTypeKey, withdrawType, 64)) return Reply::Fail(protocol::kBadRequest, "bad withdrawType");

    const Account& account = *ctx.account();
    // The switch is a member of the account's admin settings itself, not of their "withdraw"
    // object. It is tested before the replay lookup, so while withdrawals are off a repeat of a
    // paid request is refused too.
    if (!AdminSetting::Flag(account.admin, "withdrawStatus", true))
        return Reply::Fail(kWithdrawOff, "withdrawals are off");
    const nlohmann::json& setting = SettingOf(account);

    // The callback's return value says whether the database work succeeded, not whether the
    // withdrawal did. Refusals fill reply and return true; false discards reply and answers with
    // the database error.
    Reply reply;
    bool ok = ctx.store().Transaction([&](SqliteDb& db) {
        if (!db.Exec(kSchema)) return false;
        // Holds references to the database, the account and its setting, so a rule must not keep
        // the request beyond its call.
        WithdrawRequest request{db, account, setting, source, amountId, *cents};
        // From here on the key, not the requested id, decides what counts as the same payout. The
        // rule must return the same key for a repeat, or the repeat is debited again.
        int64_t key = rule->debitKey ? rule->debitKey(request) : amountId;
        // A replay of a paid request answers as the first did and debits nothing.
        if (PaidOut(db, account.userId, source, key)) {
            reply = Reply::Ok({{kAmountKey, 0}, {"replayed", true}});
            return true;
        }
        // A source with ownAmount needs a pay rule, because the default would pay the 0 cents set
        // for it above.
        WithdrawDecision decision = rule->pay ? rule->pay(request) : WithdrawDecision{.cents = *cents};
        if (decision.code != 0) {
            reply = Reply::Fail(decision.code, decision.message);
            return true;
        }
        int64_t pay = decision.cents;
        // An empty optional from the rule skips the balance check, whereas a rule with no credited
        // function gets the opening balance. The two are not interchangeable.
        std::optional<int64_t> credited =
            rule->credited ? rule->credited(request) : WithdrawSources::OpeningCents(request);
        if (credited) {
            auto spent = db.Query(
                "SELECT COALESCE(SUM(cents), 0) FROM withdraw_payouts WHERE user_id = ? AND source = ?",
                account.userId, source);
            if (!spent.Step()) return false;
            // Spending the balance to exactly zero is allowed. With 1000 cents credited and 700
            // paid out, 300 passes and 301 is refused.
            if (pay > *credited - spent.Int(0)) {
                reply = Reply::Fail(kOverBalance, "over the balance");
                return true;
            }
        }
        // Sums the payouts of every source, and also applies to a source that skipped the balance
        // check, such as the envelope. Without the setting there is no limit. A limit of 5 means
        // 500 cents: after 470 paid out, 30 more passes and 31 is refused.
        if (auto limit = setting.find("totalLimit"); limit != setting.end()) {
            auto total = db.Query("SELECT COALESCE(SUM(cents), 0) FROM withdraw_payouts WHERE user_id = ?",
                                  account.userId);
            if (!total.Step()) return false;
            if (total.Int(0) + pay > std::llround(limit->get<double>() * 100.0)) {
                reply = Reply::Fail(kTotalLimit, "total payout limit reached");
                return true;
            }
        }
        // Only recorded and reported. The sums above and the replay lookup do not filter on it, so
        // a payout uses up balance and limit whatever its status.
        int status = setting.value("transferStatus", kPaidOut);
        auto insert = db.Query(
            "INSERT INTO withdraw_payouts(user_id, source, amount_id, cents, withdraw_type, ctime, transfer_status) "
            "VALUES(?, ?, ?, ?, ?, ?, ?)",
            account.userId, source, key, pay, withdrawType, NowText(), status);
        // The UNIQUE constraint backs up the replay lookup: a second row for the same account,
        // source and key makes the insert fail instead of paying twice.
        if (!insert.Run()) return false;
        // Runs after the insert so that a false here takes the payout row back with it.
        if (rule->paid && !rule->paid(request, pay)) return false;
        reply = Reply::Ok({{kAmountKey, static_cast<double>(pay) / 100.0}, {"replayed", false}});
        return true;
    });
    return ok ? reply : DatabaseError();
}

// The two sources this module owns: the invitation pays only an amount its list offers now,
// and the new-user envelope pays the server's own amount, once an account, unchecked against a
// balance.
WithdrawSource InvitationSource() {
    WithdrawSource source{.name = kInvitationCode};
    source.pay = [](const WithdrawRequest& r) {
        // The list is rebuilt inside the transaction, so its paid marks reflect the payouts at
        // this moment and not what the client last saw.
        auto listed = ListedCents(ListOf(r.db, r.account), r.amountId);
        // The asked cents must equal the listed ones. In the default list, id 2 with amount 1
        // gives 100 on both sides and pays; id 2 with amount 5 asks for 500 and is refused.
        if (!listed || *listed != r.cents) return WithdrawDecision{.code = kNotWithdrawable, .message = "amount not withdrawable"};
        return WithdrawDecision{.cents = r.cents};
    };
    return source;
}

WithdrawSource EnvelopeSource() {
    WithdrawSource source{.name = kNewUserSource, .ownAmount = true};
    source.pay = [](const WithdrawRequest& r) {
        // Looks for a payout of this source under any id, which is what limits it to one per
        // account. After id 1 is paid, another request with id 1 is answered as a replay before
        // reaching this rule, while id 2 gets here and is refused.
        auto paid = r.db.Query("SELECT 1 FROM withdraw_payouts WHERE user_id = ? AND source = ?", r.account.userId,
                               r.source);
        if (paid.Step()) return WithdrawDecision{.code = kEnvelopePaid, .message = "new-user envelope paid already"};
        return WithdrawDecision{.cents = EnvelopeCents(r.setting)};
    };
    // Has to be set explicitly: left empty, the source would be checked against its opening
    // balance.
    source.credited = [](const WithdrawRequest&) { return std::optional<int64_t>(); };
    return source;
}

Reply AccountInfo(RequestContext& ctx) {
    nlohmann::json list = nlohmann::json::array();
    bool ok = ctx.store().Transaction([&](SqliteDb& db) {
        if (!db.Exec(kSchema)) return false;
        // Sorting by rowid returns the payees in the order they were bound, because rows are only
        // inserted into this table here.
        auto q = db.Query(
            "SELECT withdraw_type, payee_account, payee_name FROM withdraw_accounts WHERE user_id = ? ORDER BY rowid",
            ctx.account()->userId);
        while (q.Step())
            list.push_back({{kWithdrawTypeKey, q.Text(0)},
                            {"exts", {{kPayeeNameKey, q.Text(2)}, {kPayeeAccountKey, q.Text(1)}}}});
        // The loop ends both when the rows run out and when a read fails; failed() tells them
        // apart, so a partial list is not sent as complete.
        return !q.failed();
    });
    return ok ? Reply::Ok(list) : DatabaseError();
}

// Reads a string member of a nested object. On failure it leaves out untouched, whether the member
// is missing, not a string, too long, or empty where that is not allowed.
bool Text(const nlohmann::json& object, const char* key, std::string& out, bool allowEmpty,
          size_t maxSize = kMaxText) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return false;
    const auto& text = it->get_ref<const std::string&>();
    if (text.size() > maxSize || (!allowEmpty && text.empty())) return false;
    out = text;
    return true;
}

// The payee account must not be empty, but the name may be, though its member must still be
// present.
Reply Bind(RequestContext& ctx) {
    const nlohmann::json* body = ctx.Body();
    if (!body) return Reply::Fail(protocol::kBadRequest, "body is not a JSON object");
    auto info = body->find(kPayeeInfoKey);
    std::string payeeAccount, payeeName, withdrawType;
    if (info == body->end() || !info->is_object() || !Text(*info, kPayeeAccountKey, payeeAccount, false) ||
        !Text(*info, kPayeeNameKey, payeeName, true))
        return Reply::Fail(protocol::kBadRequest, "bad payee details");
    if (!Text(*body, kWithdrawTypeKey, withdrawType, false)) return Reply::Fail(protocol::kBadRequest, "bad withdrawType");
    int limit = SettingOf(*ctx.account()).value("bindLimit", kDefaultBindLimit);
    Reply reply;
    bool ok = ctx.store().Transaction([&](SqliteDb& db) {
        if (!db.Exec(kSchema)) return false;
        // Counts the account's payees of all withdraw types together. Counting in the same
        // transaction as the insert keeps the count valid until the new row is in.
        auto count = db.Query("SELECT COUNT(*) FROM withdraw_accounts WHERE user_id = ?", ctx.account()->userId);
        if (!count.Step()) return false;
        // With the default limit of 3, counts 0 to 2 let a bind through and 3 is refused; a
        // bindLimit of 0 refuses every bind.
        if (count.Int(0) >= limit) {
            reply = Reply::Fail(kBindLimit, "bind limit reached");
            return true;
        }
        auto insert = db.Query(
            "INSERT INTO withdraw_accounts(user_id, withdraw_type, payee_account, payee_name) VALUES(?, ?, ?, ?)",
            ctx.account()->userId, withdrawType, payeeAccount, payeeName);
        if (!insert.Run()) return false;
        reply = Reply::Ok({{kWithdrawTypeKey, withdrawType}});
        return true;
    });
    return ok ? reply : DatabaseError();
}

// Answers for the named sources only, joining rows seeded by the setting with the account's real
// payouts in one list and one total.
Reply Records(RequestContext& ctx, const WithdrawSources& rules) {
    const nlohmann::json* body = ctx.Body();
    if (!body) return Reply::Fail(protocol::kBadRequest, "body is not a JSON object");
    auto data = body->find(protocol::kData);
    std::string types;
    if (data == body->end() || !data->is_object() || !Text(*data, kTypesKey, types, true, kMaxTypesText))
        return Reply::Fail(protocol::kBadRequest, "bad types");
    std::vector<std::string> sources;
    // Empty text names no source and gives an empty list. For two five-letter names (size 11), the
    // passes read 0 to 5 and 6 to 11, then start becomes 12 and the loop ends. The <= makes a
    // trailing separator yield one last empty name, which is looked up like the rest.
    for (size_t start = 0; !types.empty() && start <= types.size();) {
        size_t end = types.find(kTypeSeparator, start);
        if (end == std::string::npos) end = types.size();
        std::string name = types.substr(start, end - start);
        // One unknown name refuses the whole request. A name given twice is harmless, as the list
        // only filters rows.
        if (!rules.Find(name)) return Reply::Fail(protocol::kBadRequest, "unknown type");
        sources.push_back(std::move(name));
        start = end + 1;
    }
    const Account& account = *ctx.account();
    nlohmann::json beans = nlohmann::json::array();
    int64_t total = 0;
    bool ok = ctx.store().Transaction([&](SqliteDb& db) {
        if (!db.Exec(kSchema)) return false;
        // Reads the payouts of all sources and filters them in the loop, so the statement stays
        // fixed however many types are asked for.
        auto q = db.Query(
            "SELECT source, cents, withdraw_type, ctime, transfer_status FROM withdraw_payouts WHERE user_id = ? "
            "ORDER BY rowid DESC",
            account.userId);
        // Rows an account's setting seeds (every transfer status), newest first, before its own.
        if (auto seeded = SettingOf(account).find("records"); seeded != SettingOf(account).end() && seeded->is_array())
            for (const auto& row : *seeded) {
                std::string source = row.value(kTypeKey, std::string(kNewUserSource));
                if (std::find(sources.begin(), sources.end(), source) == sources.end()) continue;
                // Seeded amounts may be 0 or hold part of a cent, which Cents rejects; such a row
                // is still listed, as "0.00". Seeded rows are not in the payout table, so they add
                // to this total but use up no balance or limit.
                int64_t cents = row.contains(kAmountKey) ? Cents(row[kAmountKey]).value_or(0) : 0;
                total += cents;
                beans.push_back({{kAmountKey, CentsText(cents)},
                                 {"autoCheckStatus", 1},
                                 {"ctime", row.value("ctime", std::string("2024-01-01 00:00:00"))},
                                 {"manualCheckStatus", 1},
                                 {"remark", ""},
                                 {"rewardType", 0},
                                 {"transferRemark", ""},
                                 {"transferStatus", row.value("transferStatus", kPaidOut)},
                                 {"transferTime", row.value("ctime", std::string("2024-01-01 00:00:00"))},
                                 {kWithdrawTypeKey, row.value(kWithdrawTypeKey, std::string())}});
            }
        while (q.Step()) {
            std::string source = q.Text(0);
            if (std::find(sources.begin(), sources.end(), source) == sources.end()) continue;
            int64_t cents = q.Int(1);
            total += cents;
            // Must keep the same members as the seeded rows above, since both go to the client in
            // one list. The table stores a single time, which serves as both creation and transfer
            // time.
            beans.push_back({{kAmountKey, CentsText(cents)},
                             {"autoCheckStatus", 1},
                             {"ctime", q.Text(3)},
                             {"manualCheckStatus", 1},
                             {"remark", ""},
                             {"rewardType", 0},
                             {"transferRemark", ""},
                             {"transferStatus", q.Int(4)},
                             {"transferTime", q.Text(3)},
                             {kWithdrawTypeKey, q.Text(2)}});
        }
        return !q.failed();
    });
    if (!ok) return DatabaseError();
    // The country only chooses the labels; the cents are shown as stored, with no conversion.
    CurrencyInfo money = CountryTable::CurrencyFor(account.country);
    return Reply::Ok({{"amountTotal", CentsText(total)},
                      {"beanList", beans},
                      {"currency", money.currency},
                      {"symbol", money.symbol}});
}

// The new-user envelope the novice task offers: the amount the withdrawal pays (as text), its
// kind and whether an advert follows; `paid` once it has been withdrawn.
Reply Envelope(RequestContext& ctx) {
    const Account& account = *ctx.account();
    const nlohmann::json& setting = SettingOf(account);
    const nlohmann::json kind = setting.value("envelope", nlohmann::json::object());
    bool paid = false;
    bool ok = ctx.store().Transaction([&](SqliteDb& db) {
        if (!db.Exec(kSchema)) return false;
        // Asks for any payout of the source, the same test the envelope's pay rule makes, so the
        // flag agrees with what a withdrawal under a new id would be told.
        auto q = db.Query("SELECT 1 FROM withdraw_payouts WHERE user_id = ? AND source = ?", account.userId,
                          kNewUserSource);
        paid = q.Step();
        return !q.failed();
    });
    if (!ok) return DatabaseError();
    CurrencyInfo money = CountryTable::CurrencyFor(account.country);
    return Reply::Ok({{"cash", CentsText(EnvelopeCents(setting))},
                      {"currency", money.currency},
                      {kWithdrawTypeKey, kCardWithdrawType},
                      {"withdrawTypeIcon", ""},
                      {"video", kind.value("video", 0)},
                      {"rewardType", kind.value("rewardType", 1)},
                      {"ecpmItems", kind.value("ecpmItems", nlohmann::json::array())},
                      {"paid", paid}});
}

Reply EmailBind(RequestContext& ctx) {
    // Static, so the pattern is compiled once. The domain needs at least one dot and an ending of
    // two or more letters: "localhost" and "host.c" both fail.
    static const std::regex pattern(R"([A-Za-z0-9._%+-]+@[A-Za-z0-9-]+(\.[A-Za-z0-9-]+)*\.[A-Za-z]{2,})");
    const nlohmann::json* body = ctx.Body();
    if (!body) return Reply::Fail(protocol::kBadRequest, "body is not a JSON object");
    auto data = body->find(protocol::kData);
    std::string email;
    // The order matters: Text limits the length to 128 bytes before the regular expression runs,
    // and regex_match must cover the whole text, not just a part of it.
    if (data == body->end() || !data->is_object() || !Text(*data, kEmailKey, email, false) ||
        !std::regex_match(email, pattern))
        return Reply::Fail(protocol::kBadRequest, "bad email");
    bool ok = ctx.store().Transaction([&](SqliteDb& db) {
        if (!db.Exec(kSchema)) return false;
        // user_id is the primary key, so binding again replaces the earlier address and an account
        // has at most one.
        return db.Query("INSERT OR REPLACE INTO account_emails(user_id, email) VALUES(?, ?)", ctx.account()->userId,
                        email)
            .Run();
    });
    return ok ? Reply::Ok(nlohmann::json::object()) : DatabaseError();
}

// Expects an object, which the caller checks first. Every member is optional, so an empty band
// passes, but an unknown name fails. The two eCPM bounds may be negative, as a negative maximum
// stands for no bound.
bool EcpmBandIsGood(const nlohmann::json& band) {
    for (const auto& [name, v] : band.items()) {
        if (name == "minECPM" || name == "maxECPM") {
            if (!v.is_number() || !std::isfinite(v.get<double>()) || std::fabs(v.get<double>()) > 1e9) return false;
        } else if (name == "canTake" || name == "id") {
            if (!AdminSetting::IntIn(v, 0, INT32_MAX)) return false;
        } else {
            return false;
        }
    }
    return true;
}

// The admin setting's "withdraw": opening cash balances by source, the withdrawable list, the
// bind limit, the total payout limit, the payouts' transfer status and the new-user envelope.
bool ValidateWithdraw(const nlohmann::json& value, std::string& error) {
    if (!value.is_object()) {
        error = "withdraw is not an object";
        return false;
    }
    // Unlike Cents, this accepts 0 and fractions of a cent, since a balance or limit of 0 is
    // meaningful and the readers round.
    auto amount = [](const nlohmann::json& v) { return v.is_number() && v.get<double>() >= 0 && v.get<double>() <= 1e9; };
    for (const auto& [name, member] : value.items()) {
        bool good = false;
        if (name == "balances") {
            good = member.is_object();
            if (good)
                for (const auto& [source, cash] : member.items()) good = good && amount(cash);
        } else if (name == "list") {
            // Only the outer type is checked, which is why ListOf and ListedCents test the shape
            // of each group and amount themselves.
            good = member.is_array();
        } else if (name == "bindLimit" || name == "transferStatus") {
            good = AdminSetting::IntIn(member, 0, 1000000);
        } else if (name == "totalLimit" || name == "newUserAmount") {
            good = amount(member);
        } else if (name == "records") {
            // Seeded payout rows: {"type", "amount", "withdrawType", "ctime", "transferStatus"}.
            good = member.is_array();
            if (good)
                for (const auto& row : member) {
                    if (!row.is_object()) {
                        good = false;
                        break;
                    }
                    for (const auto& [field, v] : row.items()) {
                        if (field == "type" || field == "withdrawType" || field == "ctime") good = good && v.is_string();
                        else if (field == "amount") good = good && amount(v);
                        else if (field == "transferStatus") good = good && AdminSetting::IntIn(v, 0, 100);
                        else good = false;
                    }
                }
        } else if (name == "envelope") {
            // The new-user envelope's kind: {"rewardType": 1 cash, "video": 1 advert after} and its
            // eCPM bands [{"minECPM", "maxECPM" (< 0: no bound), "canTake" (0: refused), "id"}].
            good = member.is_object();
            if (good)
                for (const auto& [field, v] : member.items()) {
                    if (field == "ecpmItems") {
                        good = good && v.is_array();
                        if (good)
                            for (const auto& band : v)
                                good = good && band.is_object() && EcpmBandIsGood(band);
                    } else {
                        good = good && (field == "rewardType" || field == "video") && AdminSetting::IntIn(v, 0, 100);
                    }
                }
        } else if (name == "card") {
            // The virtual card: {"code": n} refuses it, text members replace the issued card's.
            good = member.is_object();
            if (good)
                for (const auto& [field, v] : member.items())
                    good = good && (field == "code" ? AdminSetting::IntIn(v, INT32_MIN, INT32_MAX)
                                                    : (v.is_string() && v.get_ref<const std::string&>().size() <= 64));
        } else {
            // Refusing unknown names makes a misspelt member an error instead of a setting that
            // silently keeps its default.
            error = "withdraw has unknown member '" + name + "'";
            return false;
        }
        if (!good) {
            error = "withdraw has a bad '" + name + "'";
            return false;
        }
    }
    return true;
}

}  // namespace

// Opens no transaction of its own and works on the connection it is given. A source without
// payouts gives an empty result, so nullopt is left to mean a database failure. Keys come in
// payout order, and the total counts rows of every transfer status.
std::optional<SourcePayouts> PayoutsOf(SqliteDb& db, int64_t userId, const std::string& source) {
    if (!db.Exec(kSchema)) return std::nullopt;
    SourcePayouts out;
    auto q = db.Query("SELECT amount_id, cents FROM withdraw_payouts WHERE user_id = ? AND source = ? ORDER BY rowid",
                      userId, source);
    while (q.Step()) {
        out.keys.push_back(q.Int(0));
        out.cents += q.Int(1);
    }
    if (q.failed()) return std::nullopt;
    return out;
}

// ---- registration ----

void RegisterWithdrawRoutes(RouteTable& routes) {
    routes.AddSettingMember("withdraw", ValidateWithdraw);
    routes.Add({.method = "GET", .path = protocol::kWithdrawListPath, .handler = List});
    // The table keeps the sources (and outlives its handlers, which it holds).
    WithdrawSources& sources = routes.Shared<WithdrawSources>();
    AddWithdrawSource(routes, InvitationSource());
    AddWithdrawSource(routes, EnvelopeSource());
    routes.Add({.path = protocol::kWithdrawApplyPath,
                .atomic = true,
                .handler = [&sources](RequestContext& ctx) { return Withdraw(ctx, sources); }});
    routes.Add({.path = protocol::kPayAccountInfoPath, .handler = AccountInfo});
    routes.Add({.path = protocol::kPayAccountBindPath, .atomic = true, .handler = Bind});
    routes.Add({.path = protocol::kWithdrawRecordsPath,
                .handler = [&sources](RequestContext& ctx) { return Records(ctx, sources); }});
    routes.Add({.path = protocol::kEmailBindPath, .atomic = true, .handler = EmailBind});
    routes.Add({.path = protocol::kNoviceEnvelopePath, .handler = Envelope});
    // The bound address comes back with every login, so the client does not ask for it again.
    routes.AddAccountField([](RequestContext& ctx, int64_t userId, nlohmann::json& accountDto) {
        // Stays empty when no address is bound, and the member is written either way, so the
        // account data has the same shape for every login.
        std::string email;
        ctx.store().Transaction([&](SqliteDb& db) {
            if (!db.Exec(kSchema)) return false;
            auto q = db.Query("SELECT email FROM account_emails WHERE user_id = ?", userId);
            if (q.Step()) email = q.Text(0);
            return true;
        });
        accountDto[kEmailKey] = email;
    });
}

}  // namespace reward_server
