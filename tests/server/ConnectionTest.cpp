// How the local reward server holds its connections: idle, silent and slow connections and an
// account's held-back replies never keep another client waiting, and a refused upload ends its
// connection.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "server/Protocol.h"
#include "tests/support/RewardServerFixture.h"

namespace {

using engine::test::RewardServerFixture;
using nlohmann::json;
namespace protocol = reward_server::protocol;
using Clock = std::chrono::steady_clock;

// A plain TCP connection to the server.
class Socket {
public:
    explicit Socket(int port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<uint16_t>(port));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    }
    ~Socket() { ::close(fd_); }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    bool connected() const { return connected_; }
    bool Send(const std::string& bytes) {
        for (size_t sent = 0; sent < bytes.size();) {
            ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return false;
            sent += static_cast<size_t>(n);
        }
        return true;
    }
    // Everything the server sends until it closes (or `seconds` pass: then closed() is false).
    std::string ReadToClose(int seconds) {
        std::string out;
        auto until = Clock::now() + std::chrono::seconds(seconds);
        char buffer[65536];
        for (;;) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
            pollfd p{fd_, POLLIN, 0};
            if (left <= 0 || ::poll(&p, 1, static_cast<int>(left)) <= 0) return out;
            ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
            if (n <= 0) {
                closed_ = true;
                return out;
            }
            out.append(buffer, static_cast<size_t>(n));
        }
    }
    // One reply: its head and its Content-Length bytes.
    std::string ReadReply(int seconds) {
        std::string out;
        auto until = Clock::now() + std::chrono::seconds(seconds);
        char buffer[4096];
        for (;;) {
            size_t head = out.find("\r\n\r\n");
            if (head != std::string::npos) {
                size_t at = out.find("Content-Length: ");
                size_t length = at == std::string::npos ? 0 : std::stoul(out.substr(at + 16));
                if (out.size() >= head + 4 + length) return out;
            }
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
            pollfd p{fd_, POLLIN, 0};
            if (left <= 0 || ::poll(&p, 1, static_cast<int>(left)) <= 0) return out;
            ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
            if (n <= 0) return out;
            out.append(buffer, static_cast<size_t>(n));
        }
    }
    bool closed() const { return closed_; }

private:
    int fd_;
    bool connected_ = false;
    bool closed_ = false;
};

std::string Request(const std::string& path, const std::string& extraHeaders = "", const std::string& body = "{}") {
    return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + protocol::kClientHeaderName + ": " +
           protocol::kClientHeaderValue + "\r\nContent-Type: application/json\r\n" + extraHeaders +
           "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// A request of a client of its own; the reply's code, or -1 when none came within 5 s.
// Answers within `seconds` or not at all (-1).
int CodeOf(int port, const std::string& path, const std::string& adHeader, int seconds = 5) {
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(seconds, 0);
    client.set_connection_timeout(seconds, 0);
    auto res = client.Post(path, {{protocol::kClientHeaderName, protocol::kClientHeaderValue},
                                  {protocol::kAdHeaderName, adHeader}},
                           "{}", "application/json");
    if (!res) return -1;
    return json::parse(res->body, nullptr, false).value("code", -1);
}

// Waits (up to 30 s: a loaded machine starts threads slowly) until the server holds n connections.
bool Holds(RewardServerFixture& fx, size_t n) {
    auto until = Clock::now() + std::chrono::seconds(30);
    while (fx.server().connections() < n && Clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return fx.server().connections() >= n;
}

reward_server::ServerOptions LongKeepAlive(int threads) {
    reward_server::ServerOptions options;
    options.keepAliveMs = 60000;
    options.requestMs = 60000;
    options.threads = threads;
    return options;
}

// Each row opens 40 connections of one kind on a server of 8 workers whose kept-alive and
// unfinished connections may wait a minute; another client is answered all the same.
TEST(ConnectionTest, IdleSilentAndSlowConnectionsLeaveWorkersForOthers) {
    struct Row {
        const char* name;
        reward_server::ServerOptions options;
        std::string opening;  // what each connection sends, then it waits
    };
    const std::vector<Row> rows = {
        {"kept alive after a request", LongKeepAlive(8), Request(protocol::kClientConfigPath)},
        // Silent and slow connections hold their own workers (the default limit is well above them).
        {"silent", reward_server::ServerOptions{}, ""},
        {"sending a head slowly", reward_server::ServerOptions{}, "POST /api/config/client HTTP/1.1\r\nHo"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RewardServerFixture fx(row.options);
        auto login = fx.LoginDevice("desk-conn");
        ASSERT_TRUE(login.ok);
        std::vector<std::unique_ptr<Socket>> held;
        for (int i = 0; i < 40; ++i) {
            held.push_back(std::make_unique<Socket>(fx.port()));
            ASSERT_TRUE(held.back()->connected());
            if (!row.opening.empty()) {
                ASSERT_TRUE(held.back()->Send(row.opening));
            }
        }
        if (row.opening.find("\r\n\r\n") != std::string::npos) {
            for (auto& s : held) ASSERT_EQ(s->ReadReply(5).rfind("HTTP/1.1 401", 0), 0u);  // no advert header
        }
        EXPECT_EQ(CodeOf(fx.port(), protocol::kClientConfigPath, login.adHeader), 0);
    }
}

// Connections that would hold the server a minute do not hold its stop.
TEST(ConnectionTest, StopDoesNotWaitForSilentOrHalfSentRequests) {
    RewardServerFixture fx(LongKeepAlive(256));
    std::vector<std::unique_ptr<Socket>> held;
    for (const std::string opening : {"", "POST /api/config/client HTTP/1.1\r\nHo", "POST / HTTP/1.1\r\nContent-Length: 9\r\n\r\n{"}) {
        for (int i = 0; i < 5; ++i) {
            held.push_back(std::make_unique<Socket>(fx.port()));
            ASSERT_TRUE(held.back()->connected());
            if (!opening.empty()) {
                ASSERT_TRUE(held.back()->Send(opening));
            }
        }
    }
    ASSERT_TRUE(Holds(fx, held.size()));
    auto stopped = std::async(std::launch::async, [&] { fx.server().Stop(); });
    EXPECT_EQ(stopped.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    stopped.wait();
    for (auto& s : held) {
        s->ReadToClose(5);
        EXPECT_TRUE(s->closed());
    }
}

TEST(ConnectionTest, ARequestThatDoesNotArriveInTimeIsDropped) {
    reward_server::ServerOptions options;
    options.requestMs = 300;
    RewardServerFixture fx(options);
    Socket slow(fx.port());
    ASSERT_TRUE(slow.connected());
    // One byte of the head every 50 ms would take 10 s; the server does not wait for it.
    const std::string head = Request(protocol::kClientConfigPath);
    auto started = Clock::now();
    for (char c : head.substr(0, 200)) {
        if (!slow.Send(std::string(1, c)) || Clock::now() - started > std::chrono::seconds(3)) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    slow.ReadToClose(5);
    EXPECT_TRUE(slow.closed());
}

TEST(ConnectionTest, AnAccountsHeldRepliesStallOnlyIt) {
    RewardServerFixture fx;
    auto held = fx.LoginDevice("desk-held");
    auto other = fx.LoginDevice("desk-other");
    ASSERT_TRUE(held.ok && other.ok);
    fx.SetAdminForUser(held.userId, {{"faults", {{"*", {{"delayMs", 60000}}}}}});
    std::vector<std::future<int>> waiting;
    for (int i = 0; i < 40; ++i)
        waiting.push_back(std::async(std::launch::async, [&] {
            httplib::Client client("127.0.0.1", fx.port());
            client.set_read_timeout(90, 0);
            auto res = client.Post(protocol::kClientConfigPath,
                                   {{protocol::kClientHeaderName, protocol::kClientHeaderValue},
                                    {protocol::kAdHeaderName, held.adHeader}},
                                   "{}", "application/json");
            return res ? res->status : 0;
        }));
    ASSERT_TRUE(Holds(fx, 40));
    // Far below the minute the held replies wait, with room for a loaded machine.
    EXPECT_EQ(CodeOf(fx.port(), protocol::kClientConfigPath, other.adHeader, 15), 0);
    fx.server().Stop();  // ends the held replies
    for (auto& f : waiting) EXPECT_EQ(f.get(), 503);
}

// The connection carries nothing after a refused upload: the rest of its bytes are never read
// as requests.
TEST(ConnectionTest, ARefusedUploadEndsItsConnection) {
    RewardServerFixture fx;
    const std::string next = Request(protocol::kClientConfigPath);
    struct Row {
        const char* name;
        std::string request;
    };
    std::string chunked = "POST /api/config/client HTTP/1.1\r\nHost: 127.0.0.1\r\n" +
                          std::string(protocol::kClientHeaderName) + ": " + protocol::kClientHeaderValue +
                          "\r\nTransfer-Encoding: chunked\r\n\r\n";
    for (int i = 0; i < 20; ++i) chunked += "10000\r\n" + std::string(0x10000, 'a') + "\r\n";
    const std::vector<Row> rows = {
        {"declared over the limit", "POST /api/config/client HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 2000000\r\n\r\n"},
        {"chunked over the limit", chunked},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Socket s(fx.port());
        ASSERT_TRUE(s.connected());
        auto started = Clock::now();
        // What follows the refused part would read as two more requests.
        std::thread sender([&] { s.Send(row.request + std::string(1000, 'a') + next + next); });
        std::string reply = s.ReadReply(5);
        // Refused before the body is read, so at once.
        EXPECT_LT(Clock::now() - started, std::chrono::seconds(1));
        reply += s.ReadToClose(5);
        sender.join();
        EXPECT_EQ(reply.rfind("HTTP/1.1 413", 0), 0u) << reply.substr(0, 200);
        EXPECT_EQ(Count(reply, "HTTP/1.1 "), 1) << reply.substr(0, 400);
        EXPECT_NE(reply.find("Connection: close"), std::string::npos);
        EXPECT_EQ(reply.find("Keep-Alive"), std::string::npos);
        EXPECT_NE(reply.find("\"code\":413"), std::string::npos);
        EXPECT_TRUE(s.closed());
    }
}

TEST(ConnectionTest, TenThousandLoginsKeepTheWriteAheadLogBounded) {
    RewardServerFixture fx;
    for (int i = 0; i < 10000; ++i) ASSERT_TRUE(fx.LoginDevice("desk-again").ok) << i;
    std::error_code ec;
    auto size = std::filesystem::file_size(fx.dbPath() + "-wal", ec);
    ASSERT_FALSE(ec);
    // Unchecked it grows by about 4 KB a login (40 MB here).
    EXPECT_LT(size, 8u << 20) << size;
}

}  // namespace
