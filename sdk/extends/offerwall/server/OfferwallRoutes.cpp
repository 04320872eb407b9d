// The offerwall: the wall of an account (a default one, or the admin setting's), its claims
// (each finished task paid once, cash into the coin_wall source the cash-out debits, coins to
// the points ledger) and the pictures the default wall points at.
#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "protocol/Offerwall.h"
#include "protocol/Withdraw.h"
#include "sdk/rewards/withdraw/server/WithdrawSources.h"
#include "server/Protocol.h"
#include "server/RequestContext.h"
#include "server/RouteModules.h"
#include "server/RouteTable.h"

namespace reward_server {

namespace {

using namespace ::wire::offerwall;
using nlohmann::json;

// WallOf reads the admin setting under this key and ValidSetting is registered for the same key,
// so both have to keep using the constant.
constexpr const char* kSettingMember = "offerwall";
// CashOf matches payout rows on this text and the withdraw source is registered under it. If the
// two differed, cash already paid out would still count as available.
constexpr const char* kSource = "coin_wall";
constexpr const char* kCoinSystem = "points";
// The key has no column for cash or coins, so a task paid one way can't be paid again the other
// way. Coin claims store 0 cents and add nothing to the cash sums.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS offerwall_claims(user_id INTEGER NOT NULL, prdid TEXT NOT NULL, "
    "task_id INTEGER NOT NULL, cash_cents INTEGER NOT NULL DEFAULT 0, PRIMARY KEY(user_id, prdid, task_id))";

// ---- pictures ----

// A one-colour GIF of `frames` frames (colour k of the frame's number), its codes uncompressed.
std::string Gif(int size, int frames) {
    // The file is built in memory in the order the format demands: header, colour table, loop
    // extension, then for each frame its delay, its position and its LZW data.
    std::string out = "GIF89a";
    // GIF keeps 16-bit numbers low byte first: 128 becomes 80 00.
    auto u16 = [&out](int v) {
        out.push_back(static_cast<char>(v & 0xFF));
        out.push_back(static_cast<char>((v >> 8) & 0xFF));
    };
    u16(size);
    u16(size);
    // F7 announces a global table of 256 colours, so the loop below must write exactly 256
    // triples. The two zeros are the background index and the aspect ratio.
    out += std::string{'\xF7', '\0', '\0'};
    for (int c = 0; c < 256; ++c) {
        // Red splits the table in halves. A frame draws with index k and index 128 + k, so its two
        // stripe colours differ clearly.
        out.push_back(static_cast<char>(c < 128 ? 255 : 40));
        out.push_back(static_cast<char>((c * 37) & 0xFF));
        out.push_back(static_cast<char>(255 - c));
    }
    // The length is given because the text holds zero bytes, where a plain C string would end. The
    // zero loop count means repeat for ever.
    out += std::string("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    for (int f = 0; f < frames; ++f) {
        // The delay 0A 00 counts hundredths of a second, so a frame stays for 0.1 s.
        out += std::string("\x21\xF9\x04\x04\x0A\x00\x00\x00", 8);
        out.push_back('\x2C');
        u16(0);
        u16(0);
        u16(size);
        u16(size);
        // The 08 is the LZW code size: 0 to 255 are colours, 256 clears the dictionary, 257 ends
        // the data, and codes start nine bits wide.
        out += std::string{'\0', '\x08'};
        std::string data;
        uint32_t acc = 0;
        int bits = 0, sinceClear = 0;
        // Packs nine-bit codes low bits first and carries the rest over in acc. Code 256 put into
        // an empty acc gives one byte 00 and leaves a single 1 bit for the next code.
        auto code = [&](uint32_t c) {
            acc |= c << bits;
            for (bits += 9; bits >= 8; bits -= 8, acc >>= 8) data.push_back(static_cast<char>(acc & 0xFF));
        };
        code(256);
        // Stripes are 16 pixels wide and shift by 8 a frame, so their positions repeat every 4
        // frames and a picture of 8 frames loops without a jump.
        for (int p = 0; p < size * size; ++p) {
            // A decoder adds an entry, from 258 on, for each code after the first one since a
            // clear. 250 pixels take it to 506, below the 512 at which codes would widen to ten
            // bits. The count restarts at 1 because the current pixel follows the clear.
            if (sinceClear++ == 250) {
                code(256);
                sinceClear = 1;
            }
            // Diagonal stripes that move a step each frame.
            code(static_cast<uint32_t>((((p % size) + p / size + f * 8) / 16) % 2 == 0 ? f * 16 % 128 : 128 + f * 16 % 128));
        }
        code(257);
        // Up to seven bits can be left after the end code; without this byte the end code would be
        // cut off.
        if (bits > 0) data.push_back(static_cast<char>(acc & 0xFF));
        // Image data travels in blocks led by a one-byte length, hence at most 255 bytes each. The
        // zero length after the loop ends the frame's data.
        for (size_t i = 0; i < data.size(); i += 255) {
            size_t n = std::min<size_t>(255, data.size() - i);
            out.push_back(static_cast<char>(n));
            out.append(data, i, n);
        }
        out.push_back('\0');
    }
    out.push_back('\x3B');
    return out;
}

uint32_t Crc32(const std::string& bytes) {
    // PNG's checksum starts from all ones and is inverted at the end; readers reject a chunk when
    // either step is left out.
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : bytes) {
        crc ^= b;
        // The subtraction gives all ones when the low bit is set and zero otherwise, so the
        // polynomial is applied without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A PNG of one colour with a lighter centre, its image data in stored (uncompressed) blocks.
std::string Png(int size, uint32_t rgb) {
    // PNG keeps its numbers high byte first, the opposite of the GIF writer above.
    auto be32 = [](std::string& s, uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) s.push_back(static_cast<char>((v >> shift) & 0xFF));
    };
    // The checksum covers the type and the data but not the length, which is why the body is put
    // together first.
    auto chunk = [&](std::string& out, const char* type, const std::string& data) {
        be32(out, static_cast<uint32_t>(data.size()));
        std::string body = std::string(type) + data;
        out += body;
        be32(out, Crc32(body));
    };
    std::string raw;
    for (int y = 0; y < size; ++y) {
        // Each row begins with its filter type; 0 means the pixels are stored as they are.
        raw.push_back('\0');
        for (int x = 0; x < size; ++x) {
            // For size 96 the centre is the pixels whose x and y both lie from 25 to 71.
            bool centre = std::abs(x - size / 2) < size / 4 && std::abs(y - size / 2) < size / 4;
            for (int shift : {16, 8, 0}) {
                int c = static_cast<int>((rgb >> shift) & 0xFF);
                // The centre goes halfway to white: a channel of 89 becomes 172.
                raw.push_back(static_cast<char>(centre ? (c + 255) / 2 : c));
            }
        }
    }
    std::string z = "\x78\x01";
    // A stored block holds at most 65535 bytes. Size 240 gives 240 * (1 + 720) = 173040 bytes, so
    // blocks of 65535, 65535 and 41970. The test for i == 0 still writes one block when there are
    // no rows.
    for (size_t i = 0; i < raw.size() || i == 0; i += 65535) {
        size_t n = std::min<size_t>(65535, raw.size() - i);
        // Only the last block carries the final flag; a decoder stops there and expects the
        // checksum next.
        z.push_back(i + n >= raw.size() ? '\x01' : '\0');
        z.push_back(static_cast<char>(n & 0xFF));
        z.push_back(static_cast<char>(n >> 8));
        // The length is repeated with its bits inverted, as deflate requires for stored blocks.
        z.push_back(static_cast<char>(~n & 0xFF));
        z.push_back(static_cast<char>((~n >> 8) & 0xFF));
        z.append(raw, i, n);
    }
    // Adler-32 of the uncompressed rows, without the block headers; it closes the zlib stream.
    uint32_t a = 1, b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    be32(z, (b << 16) | a);
    std::string out = "\x89PNG\r\n\x1a\n";
    std::string header;
    be32(header, static_cast<uint32_t>(size));
    be32(header, static_cast<uint32_t>(size));
    // Eight bits a channel and colour type 2, plain RGB, which matches the three bytes a pixel
    // written into raw.
    header += std::string{'\x08', '\x02', '\0', '\0', '\0'};
    chunk(out, "IHDR", header);
    chunk(out, "IDAT", z);
    chunk(out, "IEND", "");
    return out;
}

// Holds a function and not the bytes, so a picture is built anew for each request and the table
// stays small.
struct Picture {
    const char* name;
    std::string (*make)();
};

// DefaultWall makes an app's image name from its prdId, so a new app there needs an entry here:
// alpha needs alpha.png.
const Picture kPictures[] = {
    {"alpha.png", [] { return Png(96, 0xFF7A59); }},   {"beta.png", [] { return Png(96, 0x4FC3F7); }},
    {"gamma.png", [] { return Png(96, 0x81C784); }},   {"delta.png", [] { return Png(96, 0xBA68C8); }},
    {"alpha_home.png", [] { return Png(240, 0xFF7A59); }}, {"gamma_home.png", [] { return Png(240, 0x81C784); }},
    {"okspin.png", [] { return Png(200, 0xFFC107); }}, {"promo.png", [] { return Png(200, 0x26A69A); }},
    {"promo.gif", [] { return Gif(128, 8); }},
    {"banner1.png", [] { return Png(220, 0x7E57C2); }}, {"banner2.png", [] { return Png(220, 0xEF6C00); }},
};

// ---- the wall ----

std::string PictureUrl(RequestContext& ctx, const char* name) {
    // The address the request came in on, never a header of the client's.
    return fmt::format("http://127.0.0.1:{}{}{}", ctx.request().local_port, ::wire::kOfferwallPicturePrefix, name);
}

// taked starts at 0; Config raises it to 1 for the tasks the account has claimed.
json Task(int id, const char* gameCode, const char* title, int levels, int current, int video, double amount) {
    return {{"id", id}, {"gameCode", gameCode}, {"title", title}, {"levels", levels}, {"currentLevel", current},
            {"video", video}, {"amount", amount}, {"taked", 0}};
}

// Tasks in every state: an uninstalled app, a settled install with a video claim, an installed
// app with a claimable install, an app with everything claimed.
json DefaultWall(RequestContext& ctx) {
    // A null homeImage becomes an empty string, so the member is present for every app.
    auto app = [&](int id, const char* prdId, int index, int invitedType, const char* homeImage, json tasks) {
        return json{{"id", id},
                    {"prdId", prdId},
                    {"index", index},
                    {"image", PictureUrl(ctx, (std::string(prdId) + ".png").c_str())},
                    {"homeImage", homeImage ? PictureUrl(ctx, homeImage) : ""},
                    {"mediaSource", "ballpop_wall"},
                    {"pkgName", std::string("com.partner.") + prdId},
                    {"clsName", "com.unity3d.player.UnityPlayerActivity"},
                    {"oneLinkUrl", std::string("https://partner.onelink.me/") + prdId},
                    {"invitedType", invitedType},
                    {"tasks", std::move(tasks)}};
    };
    // These two are marked in the wall itself and have no row in offerwall_claims, so they look
    // claimed without adding to the cash.
    json settled = Task(402, kInstallGameCode, "Install Delta", 1, 1, 0, 0.1);
    settled["taked"] = 1;
    json played = Task(403, "level", "Reach level 3", 3, 3, 0, 0.2);
    played["taked"] = 1;
    return {{"withdrawItems",
             {app(1, "alpha", 0, 0, "alpha_home.png",
                  {Task(101, kInstallGameCode, "Install Alpha", 1, 0, 0, 0.3), Task(102, "level", "Reach level 5", 5, 2, 0, 0.4)}),
              app(2, "beta", 1, 2, nullptr,
                  {Task(201, kInstallGameCode, "Install Beta", 1, 1, 0, 0.3), Task(202, "level", "Win 3 games", 3, 3, 1, 0.5),
                   Task(203, "level", "Win 10 games", 10, 10, 0, 0.6)}),
              app(3, "gamma", 2, 1, "gamma_home.png",
                  {Task(301, kInstallGameCode, "Install Gamma", 1, 1, 0, 0.2), Task(302, "level", "Play 5 rounds", 5, 1, 0, 0.3)}),
              app(4, "delta", 3, 1, nullptr, {settled, played})}},
            {"weight", 1},
            {"prdIdAdNumMap", {{"alpha", 1}}},
            {"otherCoinWallItems",
             {{{"index", 1}, {"image", PictureUrl(ctx, "promo.gif")}, {"type", "Larkwood"},
               {"url", "https://example.com/promo?utm_source=ballpop&campaign=spring"}},
              {{"index", 3}, {"image", PictureUrl(ctx, "promo.png")}, {"type", "Larkwood"}, {"url", "https://example.com/offers"}},
              {{"index", 0}, {"image", PictureUrl(ctx, "okspin.png")}, {"type", "OkSpin"}, {"url", ""}}}},
            {"rewardType", 1},
            {"minAmount", 1.0}};
}

json WallOf(RequestContext& ctx) {
    // The setting replaces whole top-level members and is not merged deeper: one with only
    // withdrawItems drops all four default apps but keeps the default weight and minAmount.
    json wall = DefaultWall(ctx);
    auto it = ctx.account()->admin.find(kSettingMember);
    if (it != ctx.account()->admin.end() && it->is_object())
        for (const auto& [key, value] : it->items()) wall[key] = value;
    return wall;
}

// The result points into the wall passed in, so the caller must keep that wall alive and unchanged
// while using it. Null means no such app or task.
const json* FindTask(const json& wall, const std::string& prdid, int64_t taskId) {
    auto apps = wall.find("withdrawItems");
    if (apps == wall.end() || !apps->is_array()) return nullptr;
    for (const auto& app : *apps) {
        // An entry that is no object, has another prdId or lacks tasks is passed over, and the
        // search goes on.
        if (!app.is_object() || app.value("prdId", "") != prdid || !app.contains("tasks")) continue;
        for (const auto& task : app["tasks"])
            if (task.is_object() && task.value("id", int64_t{-1}) == taskId) return &task;
    }
    return nullptr;
}

// Rounds instead of cutting: 0.29 * 100 is slightly under 29 as a double and would otherwise lose
// a cent.
int64_t Cents(double amount) { return std::llround(amount * 100.0); }

bool TableExists(SqliteDb& db, const char* name) {
    auto q = db.Query("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?", name);
    return q.Step();
}

// Cash the wall credited and paid out, in cents (inside a transaction).
std::optional<std::pair<int64_t, int64_t>> CashOf(SqliteDb& db, int64_t userId) {
    // Creates the table on first use, so an account without claims reads as 0. An empty result
    // means the database failed, never that there is no cash.
    if (!db.Exec(kSchema)) return std::nullopt;
    auto credited = db.Query("SELECT COALESCE(SUM(cash_cents), 0) FROM offerwall_claims WHERE user_id = ?", userId);
    if (!credited.Step()) return std::nullopt;
    int64_t paid = 0;
    // The payouts table belongs to the cash-out and may not exist yet; querying it then would
    // fail, while its absence just means nothing was paid.
    if (TableExists(db, "withdraw_payouts")) {
        auto out = db.Query("SELECT COALESCE(SUM(cents), 0) FROM withdraw_payouts WHERE user_id = ? AND source = ?",
                            userId, kSource);
        if (!out.Step()) return std::nullopt;
        paid = out.Int(0);
    }
    return std::pair{credited.Int(0), paid};
}

std::string Text(double v, int decimals) { return fmt::format("{:.{}f}", v, decimals); }

Reply DatabaseError() { return Reply::Fail(protocol::kServerError, "database error", 500); }

Reply Config(RequestContext& ctx) {
    // The wall is built afresh for this request, so marking tasks and adding sums below changes
    // neither the setting nor the defaults.
    json wall = WallOf(ctx);
    const int64_t user = ctx.account()->userId;
    std::optional<std::pair<int64_t, int64_t>> cash;
    bool ok = ctx.store().Transaction([&](SqliteDb& db) {
        cash = CashOf(db, user);
        if (!cash) return false;
        // Claims are matched by prdid and task id. A claim whose task is no longer on the wall
        // marks nothing, yet its cash still counts in the sums.
        auto claims = db.Query("SELECT prdid, task_id FROM offerwall_claims WHERE user_id = ?", user);
        while (claims.Step()) {
            for (auto& app : wall["withdrawItems"]) {
                if (!app.is_object() || app.value("prdId", "") != claims.Text(0) || !app.contains("tasks")) continue;
                for (auto& task : app["tasks"])
                    if (task.is_object() && task.value("id", int64_t{-1}) == claims.Int(1)) task["taked"] = 1;
            }
        }
        // Step also ends the loop on an error, so failed() has to tell that apart from the last
        // row.
        return !claims.failed();
    });
    if (!ok) return DatabaseError();
    // amount is what is left and totalAmount what was paid out: 80 cents credited and 20 paid give
    // 0.6 and 0.2.
    wall["amount"] = static_cast<double>(cash->first - cash->second) / 100.0;
    wall["totalAmount"] = static_cast<double>(cash->second) / 100.0;
    return Reply::Ok(wall);
}

// Both claim routes run through here. The request only names a task; its state and its amount come
// from the server's wall, so a client can't choose what it is paid.
Reply Claim(RequestContext& ctx, bool cashClaim) {
    const json* envelope = ctx.Body();
    if (!envelope) return Reply::Fail(protocol::kBadRequest, "body is not a JSON object");
    // The members travel under the data key.
    auto data = envelope->find(::wire::kData);
    if (data == envelope->end() || !data->is_object()) return Reply::Fail(protocol::kBadRequest, "no data object");
    const json* body = &*data;
    auto prd = body->find(kPrdIdKey);
    if (prd == body->end() || !prd->is_string() || prd->get_ref<const std::string&>().empty() ||
        prd->get_ref<const std::string&>().size() > 128)
        return Reply::Fail(protocol::kBadRequest, "bad prdid");
    std::string prdid = prd->get<std::string>();
    auto id = body->find(kTaskIdKey);
    if (id == body->end() || !id->is_number_integer()) return Reply::Fail(protocol::kBadRequest, "bad taskId");
    int64_t taskId = id->get<int64_t>();
    // Must outlive task, which points into it.
    json wall = WallOf(ctx);
    const json* task = FindTask(wall, prdid, taskId);
    if (!task) return Reply::Fail(kNoSuchTaskCode, "no such task");
    // A missing or non-numeric member reads as 0, so a task without levels counts as finished.
    auto number = [task](const char* key) {
        auto it = task->find(key);
        return it != task->end() && it->is_number() ? it->get<double>() : 0.0;
    };
    // Catches tasks the wall itself marks as taken; claims of this account are looked up in the
    // table further down.
    if (number("taked") == 1) return Reply::Fail(kClaimedCode, "already claimed");
    // On the default wall task 102 stands at 2 of 5 and is refused, while 202 at 3 of 3 passes.
    if (number("currentLevel") < number("levels")) return Reply::Fail(kNotFinishedCode, "not finished");
    double amount = number("amount");
    // Done before either rounding, so llround never gets a value it can't represent. An amount out
    // of range pays 0, and the claim is still recorded.
    if (!std::isfinite(amount) || amount < 0 || amount > 1e6) amount = 0;
    const int64_t user = ctx.account()->userId;
    int64_t cents = cashClaim ? Cents(amount) : 0;
    Reply reply;
    bool ok = ctx.store().Transaction([&](SqliteDb& db) {
        if (!db.Exec(kSchema)) return false;
        auto seen = db.Query("SELECT 1 FROM offerwall_claims WHERE user_id = ? AND prdid = ? AND task_id = ?", user,
                             prdid, taskId);
        // Returning true ends the transaction normally; the refusal travels in reply, apart from a
        // database failure.
        if (seen.Step()) {
            reply = Reply::Fail(kClaimedCode, "already claimed");
            return true;
        }
        // No row and a failed query both make Step false, and only the first may lead to an
        // insert.
        if (seen.failed()) return false;
        auto insert = db.Query("INSERT INTO offerwall_claims(user_id, prdid, task_id, cash_cents) VALUES(?, ?, ?, ?)",
                               user, prdid, taskId, cents);
        if (!insert.Run()) return false;
        if (cashClaim) {
            // Read after the insert and in the same transaction, so the balance already includes
            // this claim.
            auto cash = CashOf(db, user);
            if (!cash) return false;
            reply = Reply::Ok({{kCreditedKey, Text(static_cast<double>(cents) / 100.0, 2)},
                               {kBalanceKey, Text(static_cast<double>(cash->first - cash->second) / 100.0, 2)}});
        }
        return true;
    });
    if (!ok) return DatabaseError();
    // Cash is finished here. A coin claim goes on only while reply carries no refusal, otherwise a
    // repeated claim would be paid.
    if (cashClaim || reply.code != 0) return reply;
    // The route is one transaction: the claim's record and the coins commit together, and a
    // refused credit takes the record back with it.
    LedgerOp paid;
    // Coins are whole, so an amount of 0.5 pays 1 and 0.3 pays 0. With 0 the ledger is not touched
    // and the balance is merely read.
    auto coins = static_cast<int64_t>(std::llround(amount));
    MoveResult moved = coins > 0 ? ctx.store().Move(user, kCoinSystem, "offerwall", prdid, coins, paid) : MoveResult::Ok;
    if (moved != MoveResult::Ok)
        return moved == MoveResult::Overflow ? Reply::Fail(protocol::kBalanceLimit, "the balance would pass its limit")
                                             : DatabaseError();
    auto total = coins > 0 ? std::optional<CoinAccount>(paid.account) : ctx.store().Coin(user, kCoinSystem);
    if (!total) return DatabaseError();
    return Reply::Ok({{kCreditedKey, std::to_string(coins)}, {kBalanceKey, std::to_string(total->coin)}});
}

// Runs on the whole offerwall member and stops at the first bad key, which it names in error.
bool ValidSetting(const json& value, std::string& error) {
    if (!value.is_object()) {
        error = "offerwall is not an object";
        return false;
    }
    for (const auto& [key, member] : value.items()) {
        bool list = key == "withdrawItems" || key == "otherCoinWallItems";
        bool number = key == "weight" || key == "rewardType" || key == "minAmount";
        // A key outside the known six fails the last test. That includes amount and totalAmount,
        // which Config works out itself.
        bool good = list ? member.is_array() : number ? member.is_number() : key == "prdIdAdNumMap" && member.is_object();
        if (!good) {
            error = "offerwall has a bad or unknown '" + key + "'";
            return false;
        }
    }
    return true;
}

}  // namespace

void RegisterOfferwallRoutes(RouteTable& routes) {
    routes.AddSettingMember(kSettingMember, ValidSetting);
    // Read by the desktop host: whether its OKSpin placements are ready.
    routes.AddSettingMember("okSpinReady", [](const json& value, std::string& error) {
        if (value.is_boolean()) return true;
        error = "okSpinReady is not a boolean";
        return false;
    });
    routes.Add({.path = ::wire::kOfferwallConfigPath, .handler = Config});
    // Both claim routes need atomic: Claim records the task first and moves coins in a later step,
    // and the two must stand or fall together.
    routes.Add({.path = ::wire::kOfferwallCashClaimPath,
                .atomic = true,
                .handler = [](RequestContext& ctx) { return Claim(ctx, true); }});
    routes.Add({.path = ::wire::kOfferwallCoinClaimPath,
                .atomic = true,
                .handler = [](RequestContext& ctx) { return Claim(ctx, false); }});
    // The pictures are public because the wall hands them out as plain URLs. The handler copies
    // the function pointer and the flag, so it keeps nothing of the loop.
    for (const Picture& picture : kPictures) {
        std::string name = picture.name;
        bool gif = name.ends_with(".gif");
        routes.Add({.method = "GET",
                    .path = std::string(::wire::kOfferwallPicturePrefix) + name,
                    .auth = RouteAuth::Public,
                    .handler = [make = picture.make, gif](RequestContext&) {
                        return Reply::File(gif ? "image/gif" : "image/png", make());
                    }});
    }
    // The wall's cash: what its claims credited (the cash-out checks payouts against it).
    WithdrawSource source{.name = kSource};
    // Gives the credited sum alone, without taking payouts off. A failed read counts as 0
    // credited.
    source.credited = [](const WithdrawRequest& r) -> std::optional<int64_t> {
        auto cash = CashOf(r.db, r.account.userId);
        return cash ? std::optional<int64_t>(cash->first) : std::optional<int64_t>(0);
    };
    AddWithdrawSource(routes, std::move(source));
}

}  // namespace reward_server
