// The server program killed (SIGKILL) in the middle of a stream of claims: after each restart
// every claim it counted was paid and every offer it used was doubled, and nothing it
// acknowledged is missing.
#include <gtest/gtest.h>
#include <httplib.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "server/AccountStore.h"
#include "protocol/Claims.h"
#include "server/Protocol.h"

// POSIX leaves this declaration to the program. It is handed to posix_spawn so the child gets this
// process's environment.
extern char** environ;

namespace {

using nlohmann::json;
namespace protocol = reward_server::protocol;

// The reward-server program on an ephemeral port over `db`; its port once it said its URL.
class ChildServer {
public:
    // Blocks until the child has printed its first line. Any failure leaves port_ at 0, which the
    // test checks before using the server.
    explicit ChildServer(const std::string& db) {
        int out[2];
        if (::pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child's standard output becomes the pipe's write end, its error output is discarded,
        // and it gives up the read end it has no use for.
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::string program = REWARD_SERVER_PROGRAM;
        // Port 0 lets the system choose a free port, which is why the port has to be read back
        // from the output.
        std::vector<std::string> args = {program, "--port", "0", "--db", db, "--no-admin"};
        std::vector<char*> argv;
        // argv points into the strings of args, so args must stay unchanged until the spawn; the
        // list has to end with a null pointer.
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        // With the parent's write end closed, a child that exits early ends the read below with
        // end of file instead of leaving it blocked.
        std::string line;
        char c;
        while (pid_ > 0 && ::read(out[0], &c, 1) == 1 && c != '\n') line.push_back(c);
        ::close(out[0]);
        auto colon = line.rfind(':');
        if (colon != std::string::npos) port_ = std::atoi(line.c_str() + colon + 1);
    }
    ~ChildServer() { Kill(); }
    int port() const { return port_; }
    // SIGKILL can't be caught, so the server gets no chance to finish or flush. Waiting for the
    // child means it is really gone before its database is opened here.
    void Kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        // Makes a second call, such as the destructor's, do nothing. The guard above matters:
        // kill() with pid -1 would signal every process it may.
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    int port_ = 0;
};

struct Ledger {
    int64_t steps = 0;          // reaches counted
    int64_t reachCredits = 0;   // reach awards paid
    int64_t takes = 0;          // doubling offers used
    int64_t doubleCredits = 0;  // doubles paid
    int64_t gold = 0;
    int64_t goldLedger = 0;  // the gold ledger's credits summed
};

// Opens the database left by the dead server through the server's own store class and reads the
// totals for one account.
Ledger Read(const std::string& db, int64_t userId) {
    Ledger l;
    std::string error;
    auto store = reward_server::AccountStore::Open(db, error);
    EXPECT_TRUE(store) << error;
    if (!store) return l;
    // Each statement takes the user id as its one parameter and gives one integer; no row counts
    // as 0. The sums need COALESCE because SUM over no rows is NULL.
    auto count = [&](const char* sql) {
        int64_t n = 0;
        store->Read([&](reward_server::SqliteDb& d) {
            auto q = d.Query(sql, userId);
            if (q.Step()) n = q.Int(0);
            return true;
        });
        return n;
    };
    // A balance, not a row count: it can be compared with the number of reach credits because each
    // reach should add one step.
    l.steps = count("SELECT COALESCE(SUM(coin), 0) FROM coins WHERE user_id = ? AND sys_code = 'achievement_steps'");
    l.reachCredits = count("SELECT COUNT(*) FROM ledger WHERE user_id = ? AND sys_code = 'gold' AND coin_code = 'achievement'");
    l.doubleCredits = count("SELECT COUNT(*) FROM ledger WHERE user_id = ? AND sys_code = 'gold' AND coin_code = 'double'");
    l.takes = count("SELECT COUNT(*) FROM ledger WHERE user_id = ? AND sys_code = 'double_pending:Achievement' AND backup = 'doubled'");
    l.gold = count("SELECT COALESCE(SUM(coin), 0) FROM coins WHERE user_id = ? AND sys_code = 'gold'");
    l.goldLedger = count("SELECT COALESCE(SUM(operate_coin), 0) FROM ledger WHERE user_id = ? AND sys_code = 'gold'");
    return l;
}

TEST(CrashTest, AKilledServerLeavesNoHalfDoneClaim) {
    // mkdtemp replaces the X's in place, so dir holds the real directory name afterwards.
    std::string dir = (std::filesystem::temp_directory_path() / "reward-crash-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(dir.data()));
    // One database serves all the kills, so each restart has to cope with what the previous kill
    // left.
    const std::string db = dir + "/rewards.db";
    constexpr int kClients = 4;
    constexpr int kKills = 12;
    // A fixed seed repeats the same series of kill points from run to run.
    std::mt19937 random(20270104);
    std::string adHeader;
    int64_t userId = 0;
    // These run across all rounds, as the ledger does, so totals can be compared with totals.
    std::atomic<int64_t> ackedReaches{0}, ackedDoubles{0};
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE(kill);
        ChildServer server(db);
        ASSERT_GT(server.port(), 0);
        // Only the first round logs in. Later rounds send the same header, so it must still be
        // valid after a restart.
        if (adHeader.empty()) {
            httplib::Client c("127.0.0.1", server.port());
            auto res = c.Post(protocol::kLoginPath, {{protocol::kClientHeaderName, protocol::kClientHeaderValue}},
                              R"({"deviceId":"desk-crash"})", "application/json");
            ASSERT_TRUE(res);
            json data = json::parse(res->body)["data"];
            adHeader = data["adHeader"];
            userId = data["loginInfo"]["accountDto"]["userId"];
        }
        // Each client claims a step and doubles it, again and again, until the server is gone.
        std::atomic<int64_t> acked{0};
        std::vector<std::thread> clients;
        for (int i = 0; i < kClients; ++i)
            clients.emplace_back([&] {
                httplib::Client c("127.0.0.1", server.port());
                c.set_keep_alive(true);
                c.set_tcp_nodelay(true);
                httplib::Headers headers = {{protocol::kClientHeaderName, protocol::kClientHeaderValue},
                                            {protocol::kAdHeaderName, adHeader}};
                for (;;) {
                    auto reach = c.Post(wire::kAchievementReachPath, headers, "{}", "application/json");
                    // No reply means the server is gone. This claim may or may not have been
                    // stored, so it isn't counted as acknowledged.
                    if (!reach) return;
                    if (json::parse(reach->body, nullptr, false).value("code", -1) == 0) ++ackedReaches;
                    auto twice = c.Post(wire::kRewardDoublePath, headers, R"({"gameCode":"Achievement"})",
                                        "application/json");
                    if (!twice) return;
                    if (json::parse(twice->body, nullptr, false).value("code", -1) == 0) ++ackedDoubles;
                    // Counts answered pairs in this round, whatever their codes, and only serves
                    // to time the kill.
                    ++acked;
                }
            });
        // Killing after 50 to 1000 pairs makes the rounds stop at varied points under load.
        const int64_t killAt = std::uniform_int_distribution<int64_t>(50, 1000)(random);
        while (acked < killAt) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // The kill must come before the joins, since the client threads only end when a request
        // fails.
        server.Kill();
        for (auto& t : clients) t.join();

        // Read after the joins, when the acknowledged counts no longer change.
        Ledger l = Read(db, userId);
        EXPECT_EQ(l.steps, l.reachCredits);    // no reach counted but unpaid
        EXPECT_EQ(l.takes, l.doubleCredits);   // no offer used without its double
        EXPECT_EQ(l.gold, l.goldLedger);
        // Every acknowledged claim is there; at most the ones in flight at each kill were done
        // unanswered.
        const int64_t inFlight = static_cast<int64_t>(kClients) * (kill + 1);
        EXPECT_GE(l.reachCredits, ackedReaches.load());
        EXPECT_LE(l.reachCredits, ackedReaches.load() + inFlight);
        EXPECT_GE(l.doubleCredits, ackedDoubles.load());
        EXPECT_LE(l.doubleCredits, ackedDoubles.load() + inFlight);
        // With nothing paid, the equalities above would hold as 0 = 0 and prove nothing.
        EXPECT_GT(l.reachCredits, 0);
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

}  // namespace
