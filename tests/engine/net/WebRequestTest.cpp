#include "engine/net/WebRequest.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/net/Net.h"

namespace engine::net {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

sockaddr_in Loopback() {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

int PortOf(int fd) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

// A loopback port that refuses connections: bound (so nobody else takes it) but not listening.
class RefusingPort {
public:
    RefusingPort() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = Loopback();
        bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        port_ = PortOf(fd_);
    }
    ~RefusingPort() { close(fd_); }
    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};

// Answers one request with 200 and keeps its raw bytes: header order is lost in httplib's
// parsed (sorted) header map, so the order test reads the wire.
class RawOneShotServer {
public:
    RawOneShotServer() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = Loopback();
        bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(fd_, 1);
        port_ = PortOf(fd_);
        thread_ = std::thread([this] { Serve(); });
    }
    ~RawOneShotServer() {
        shutdown(fd_, SHUT_RDWR);  // wakes accept() when no request came
        thread_.join();
        close(fd_);
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    std::string request() {
        std::lock_guard lock(mutex_);
        return request_;
    }

private:
    void Serve() {
        int client = accept(fd_, nullptr, nullptr);
        if (client < 0) return;
        timeval limit{2, 0};
        setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        std::string data;
        char buffer[4096];
        size_t wanted = std::string::npos;
        while (wanted == std::string::npos || data.size() < wanted) {
            ssize_t n = recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            data.append(buffer, static_cast<size_t>(n));
            size_t end = data.find("\r\n\r\n");
            if (wanted == std::string::npos && end != std::string::npos) {
                size_t length = 0;
                std::string lower = data.substr(0, end);
                for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                if (size_t at = lower.find("\r\ncontent-length:"); at != std::string::npos)
                    length = std::stoul(lower.substr(at + 17));
                wanted = end + 4 + length;
            }
        }
        {
            std::lock_guard lock(mutex_);
            request_ = data;
        }
        const char reply[] = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
        send(client, reply, sizeof reply - 1, MSG_NOSIGNAL);
        close(client);
    }

    int fd_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::string request_;
};

constexpr size_t kGatedSize = 64 * 1024;

std::string Pattern(size_t size) {
    std::string s(size, '\0');
    for (size_t i = 0; i < size; ++i) s[i] = static_cast<char>('a' + i % 26);
    return s;
}

class WebRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStatics();
        logId_ = Log::Subscribe([this](LogType type, const std::string& line) {
            if (type == LogType::Warning) warnings_.push_back(line);
        });
        dir_ = fs::temp_directory_path() /
               ("engine-net-test-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);

        // Replies go out in two writes; without this a reused connection waits on delayed ACK.
        server_.set_tcp_nodelay(true);
        // Two dozen parallel keep-alive connections each hold a worker thread.
        server_.new_task_queue = [] { return new httplib::ThreadPool(32); };
        server_.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello world", "text/plain");
        });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such thing", "text/plain");
        });
        server_.Post("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such thing", "text/plain");
        });
        server_.Get("/error", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("broken", "text/plain");
        });
        server_.Get("/redirect", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
        server_.Get("/redirect-to-file", [this](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file://" + (dir_ / "local.txt").string());
        });
        server_.Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_param_value("i"), "text/plain");
        });
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            WaitFor(released_);
            res.set_content("late", "text/plain");
        });
        // Sends a quarter, then holds the rest until the test opens the gate.
        server_.Get("/gated", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(kGatedSize, "application/octet-stream",
                                     [this](size_t offset, size_t, httplib::DataSink& sink) {
                                         std::string body = Pattern(kGatedSize);
                                         if (offset == 0) return sink.write(body.data(), kGatedSize / 4);
                                         WaitFor(gateOpen_);
                                         return sink.write(body.data() + offset, kGatedSize - offset);
                                     });
        });
        // Promises 1000 bytes, sends 100, then drops the connection.
        server_.Get("/truncated", [](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(1000, "application/octet-stream",
                                     [](size_t offset, size_t, httplib::DataSink& sink) {
                                         if (offset > 0) return false;
                                         return sink.write(std::string(100, 'x').data(), 100);
                                     });
        });

        port_ = server_.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port_, 0);
        serverThread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() is a no-op until the server runs; a test that ends quickly must not race it.
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    void TearDown() override {
        ResetStatics();  // closes our connections, so the server's keep-alive workers end
        {
            std::lock_guard lock(mutex_);
            released_ = true;
            gateOpen_ = true;
        }
        cv_.notify_all();
        server_.stop();
        serverThread_.join();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    void WaitFor(bool& flag) {
        std::unique_lock lock(mutex_);
        cv_.wait_for(lock, std::chrono::seconds(2), [&] { return flag; });
    }

    void Open(bool& flag) {
        {
            std::lock_guard lock(mutex_);
            flag = true;
        }
        cv_.notify_all();
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    // Pumps as the frame loop would. The deadline only turns a hang into a failure.
    template <typename Pred>
    bool PumpUntil(Pred done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            Pump();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    bool Run(const std::shared_ptr<WebRequest>& request) {
        int calls = 0;
        request->Send([&](WebRequest&) { ++calls; });
        bool done = PumpUntil([&] { return calls > 0; });
        EXPECT_EQ(calls, 1);
        return done && request->isDone();
    }

    httplib::Server server_;
    std::thread serverThread_;
    int port_ = 0;
    fs::path dir_;
    std::mutex mutex_;
    std::condition_variable cv_;
    bool released_ = false;
    bool gateOpen_ = false;
    int logId_ = 0;
    std::vector<std::string> warnings_;
};

TEST_F(WebRequestTest, GetCompletesOnlyInsidePumpAndKeepsTheBody) {
    auto request = WebRequest::Get(Url("/hello"));
    int calls = 0;
    request->Send([&](WebRequest& r) {
        ++calls;
        EXPECT_TRUE(r.isDone());
        EXPECT_EQ(&r, request.get());
    });
    EXPECT_FALSE(request->isDone());
    EXPECT_TRUE(HasPending());

    ASSERT_TRUE(PumpUntil([&] { return calls > 0; }));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(request->succeeded());
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->text(), "hello world");
    EXPECT_THAT(request->error(), IsEmpty());
    EXPECT_EQ(request->downloadProgress(), 1.0f);
    EXPECT_EQ(request->GetResponseHeader("content-type"), "text/plain");
    EXPECT_FALSE(HasPending());
    EXPECT_THAT(warnings_, IsEmpty());
}

struct StatusCase {
    const char* path;
    long status;
    const char* body;
    bool succeeded;
};

TEST_F(WebRequestTest, HttpStatusDecidesSuccessAndTheBodyIsAlwaysKept) {
    const StatusCase cases[] = {
        {"/hello", 200, "hello world", true},
        {"/redirect", 200, "hello world", true},
        {"/missing", 404, "no such thing", false},
        {"/error", 500, "broken", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto request = WebRequest::Get(Url(c.path));
        ASSERT_TRUE(Run(request));
        EXPECT_EQ(request->responseCode(), c.status);
        EXPECT_EQ(request->text(), c.body);
        EXPECT_THAT(request->error(), IsEmpty());  // an HTTP error is not a transport error
        EXPECT_EQ(request->succeeded(), c.succeeded);
    }
}

TEST_F(WebRequestTest, PostSendsBodyAndCustomHeadersInInsertionOrder) {
    RawOneShotServer raw;
    // Over 1 KiB, where curl would otherwise wait for "100 Continue".
    std::string body = "{\"name\":\"Zoë\",\"pad\":\"" + std::string(2000, 'p') + "\"}";
    auto request = WebRequest::Post(raw.url("/submit?x=1"), body);
    request->SetRequestHeader("X-First", "1");
    request->SetRequestHeader("X-Second", "2");
    request->SetRequestHeader("X-Third", "3");
    request->SetRequestHeader("x-second", "two");  // replaces in place
    request->SetRequestHeader("X-Empty", "");
    request->SetRequestHeader("Content-Type", "application/json; charset=utf-8");
    ASSERT_TRUE(Run(request));
    EXPECT_TRUE(request->succeeded()) << request->error();

    std::string wire = raw.request();
    size_t headEnd = wire.find("\r\n\r\n");
    ASSERT_NE(headEnd, std::string::npos);
    std::string head = wire.substr(0, headEnd + 2);
    EXPECT_EQ(wire.substr(headEnd + 4), body);
    EXPECT_EQ(head.rfind("POST /submit?x=1 HTTP/1.1\r\n", 0), 0u) << head;

    const char* expected[] = {"\r\nContent-Type: application/json; charset=utf-8\r\n", "\r\nX-First: 1\r\n",
                              "\r\nX-Second: two\r\n", "\r\nX-Third: 3\r\n", "\r\nX-Empty:"};
    size_t at = 0;
    for (const char* line : expected) {
        size_t found = head.find(line, at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line << "\n" << head;
        at = found + 1;
    }
    EXPECT_THAT(head, Not(HasSubstr("X-Second: 2")));
    EXPECT_THAT(head, Not(HasSubstr("100-continue")));
    EXPECT_THAT(head, Not(HasSubstr("x-www-form-urlencoded")));
}

TEST_F(WebRequestTest, HeaderThatWouldInjectALineFailsTheRequestInsteadOfSendingIt) {
    RawOneShotServer raw;
    auto request = WebRequest::Get(raw.url("/"));
    request->SetRequestHeader("X-Note", "a\r\nX-Injected: yes");
    ASSERT_TRUE(Run(request));
    EXPECT_FALSE(request->succeeded());
    EXPECT_THAT(request->error(), HasSubstr("invalid request header"));
    EXPECT_EQ(request->responseCode(), 0);
    EXPECT_THAT(raw.request(), IsEmpty());
}

struct TransportCase {
    const char* name;
    std::string url;
    double timeout;
    std::vector<std::string> errorTexts;  // any of these
    long status;                          // of the last response that came, if any
};

TEST_F(WebRequestTest, TransportFailuresGiveAnErrorTextAndNoSuccess) {
    RefusingPort refusing;
    WriteFile(dir_ / "local.txt", "local secret");
    const TransportCase cases[] = {
        {"timeout", Url("/slow"), 0.3, {"timed out", "timeout"}, 0},
        {"refused", "http://127.0.0.1:" + std::to_string(refusing.port()) + "/", 0, {"connect", "refused"}, 0},
        {"protocol not allowed", "ftp://127.0.0.1:" + std::to_string(port_) + "/", 0, {"ftp"}, 0},
        {"redirect to a local file", Url("/redirect-to-file"), 0, {"file", "FILE"}, 302},
        {"missing local file", "file://" + (dir_ / "absent.txt").string(), 0, {"absent.txt", "open"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto request = WebRequest::Get(c.url);
        request->timeout = c.timeout;
        ASSERT_TRUE(Run(request));
        EXPECT_FALSE(request->succeeded());
        EXPECT_THAT(request->error(), Not(IsEmpty()));
        bool matched = false;
        for (const auto& text : c.errorTexts) matched = matched || request->error().find(text) != std::string::npos;
        EXPECT_TRUE(matched) << request->error();
        EXPECT_THAT(request->text(), Not(HasSubstr("local secret")));
        EXPECT_EQ(request->responseCode(), c.status);
    }
}

TEST_F(WebRequestTest, FileUrlReadsTheFileAsA200) {
    std::string bytes = std::string("first line\nZoë\0after nul", 25);
    WriteFile(dir_ / "data.bin", bytes);
    auto request = WebRequest::Get("file://" + (dir_ / "data.bin").string());
    ASSERT_TRUE(Run(request));
    EXPECT_TRUE(request->succeeded()) << request->error();
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->text(), bytes);
}

TEST_F(WebRequestTest, DownloadToFileAppearsOnlyWhenComplete) {
    fs::path target = dir_ / "banner.bin";
    fs::path part = dir_ / "banner.bin.part";
    auto request = WebRequest::Get(Url("/gated"));
    request->SetDownloadFile(target.string());
    int calls = 0;
    request->Send([&](WebRequest&) { ++calls; });

    ASSERT_TRUE(PumpUntil([&] { return request->downloadedBytes() >= kGatedSize / 4; }));
    EXPECT_FALSE(request->isDone());
    EXPECT_FALSE(fs::exists(target));
    EXPECT_TRUE(fs::exists(part));
    EXPECT_GT(request->downloadProgress(), 0.0f);
    EXPECT_LT(request->downloadProgress(), 1.0f);

    Open(gateOpen_);
    ASSERT_TRUE(PumpUntil([&] { return calls > 0; }));
    EXPECT_TRUE(request->succeeded()) << request->error();
    EXPECT_EQ(ReadFile(target), Pattern(kGatedSize));
    EXPECT_FALSE(fs::exists(part));
    EXPECT_THAT(request->text(), IsEmpty());
    EXPECT_EQ(request->downloadProgress(), 1.0f);
}

TEST_F(WebRequestTest, FailedDownloadLeavesNeitherFileNorPart) {
    RefusingPort refusing;
    struct Case {
        const char* name;
        std::string url;
        fs::path target;
    };
    const Case cases[] = {
        {"status 404", Url("/missing"), dir_ / "a.bin"},
        {"connection dropped mid-body", Url("/truncated"), dir_ / "b.bin"},
        {"refused", "http://127.0.0.1:" + std::to_string(refusing.port()) + "/", dir_ / "c.bin"},
        {"folder missing", Url("/hello"), dir_ / "no-such-folder" / "d.bin"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto request = WebRequest::Get(c.url);
        request->SetDownloadFile(c.target.string());
        ASSERT_TRUE(Run(request));
        EXPECT_FALSE(request->succeeded());
        EXPECT_FALSE(fs::exists(c.target));
        EXPECT_FALSE(fs::exists(c.target.string() + ".part"));
    }
}

TEST_F(WebRequestTest, TwoDozenRequestsInFlightAllCompleteWithTheirOwnBodies) {
    constexpr int kCount = 24;
    std::vector<std::shared_ptr<WebRequest>> requests;
    int completed = 0;
    for (int i = 0; i < kCount; ++i) {
        requests.push_back(WebRequest::Get(Url("/echo?i=" + std::to_string(i))));
        requests.back()->Send([&](WebRequest&) { ++completed; });
    }
    EXPECT_EQ(PendingCount(), static_cast<size_t>(kCount));
    ASSERT_TRUE(PumpUntil([&] { return completed == kCount; }));
    for (int i = 0; i < kCount; ++i) {
        EXPECT_TRUE(requests[i]->succeeded()) << i << ": " << requests[i]->error();
        EXPECT_EQ(requests[i]->text(), std::to_string(i));
    }
    EXPECT_FALSE(HasPending());
}

TEST_F(WebRequestTest, CallbackMayStartAnotherRequestAndDropItsOwn) {
    std::weak_ptr<WebRequest> first;
    std::string secondText;
    {
        auto request = WebRequest::Get(Url("/echo?i=1"));
        first = request;
        // The callback owns the request (a cycle only the end of the call may break).
        request->Send([this, request, &secondText](WebRequest& done) {
            EXPECT_EQ(done.text(), "1");
            WebRequest::Get(Url("/echo?i=" + std::to_string(std::stoi(done.text()) + 1)))
                ->Send([&secondText](WebRequest& second) { secondText = second.text(); });
        });
    }
    EXPECT_FALSE(first.expired());  // kept alive in flight with no caller reference
    ASSERT_TRUE(PumpUntil([&] { return !secondText.empty(); }));
    EXPECT_EQ(secondText, "2");
    EXPECT_TRUE(first.expired());
    EXPECT_FALSE(HasPending());
}

// Frames far apart, as at 60 Hz with a quick server: a request started by a callback goes out
// in the same Pump, so each link of a chain takes one frame, not two.
TEST_F(WebRequestTest, EachLinkOfAChainOfRequestsTakesOneFrame) {
    constexpr int kLinks = 5;
    int done = 0;
    std::function<void()> next = [&] {
        WebRequest::Get(Url("/echo?i=" + std::to_string(done)))->Send([&](WebRequest& r) {
            EXPECT_TRUE(r.succeeded()) << r.error();
            if (++done < kLinks) next();
        });
    };
    next();
    int frames = 0;
    while (done < kLinks && frames < 4 * kLinks) {
        Pump();
        ++frames;
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
    }
    EXPECT_EQ(done, kLinks);
    // One frame per link, and spares for connecting (two frames a link is 2 * kLinks).
    EXPECT_LE(frames, kLinks + 3);
}

TEST_F(WebRequestTest, ClosingTheConnectionsAbortsWhatIsInFlightAndLaterRequestsStillWork) {
    auto slow = WebRequest::Get(Url("/slow"));
    bool called = false;
    slow->Send([&](WebRequest&) { called = true; });
    for (int i = 0; i < 10; ++i) Pump();
    CloseConnections();
    EXPECT_TRUE(slow->isDone());
    EXPECT_EQ(slow->error(), "aborted");
    EXPECT_FALSE(HasPending());
    Open(released_);

    auto again = WebRequest::Get(Url("/hello"));
    EXPECT_TRUE(Run(again));
    EXPECT_EQ(again->text(), "hello world");
    EXPECT_FALSE(called);
}

TEST_F(WebRequestTest, AbortEndsTheRequestWithoutItsCallback) {
    auto request = WebRequest::Get(Url("/slow"));
    request->SetDownloadFile((dir_ / "slow.bin").string());
    bool called = false;
    request->Send([&](WebRequest&) { called = true; });
    for (int i = 0; i < 20; ++i) Pump();  // let it connect and wait on the server
    ASSERT_TRUE(fs::exists(dir_ / "slow.bin.part"));

    request->Abort();
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->error(), "aborted");
    EXPECT_FALSE(request->succeeded());
    EXPECT_FALSE(HasPending());
    EXPECT_FALSE(fs::exists(dir_ / "slow.bin.part"));
    Open(released_);
    for (int i = 0; i < 20; ++i) Pump();
    EXPECT_FALSE(called);
    EXPECT_FALSE(fs::exists(dir_ / "slow.bin"));
    EXPECT_THAT(warnings_, IsEmpty());  // a deliberate cancel is not a failure
}

TEST_F(WebRequestTest, ResetStaticsAbortsInFlightRequestsAndTheNextOnesStillWork) {
    auto stale = WebRequest::Get(Url("/slow"));
    bool staleCalled = false;
    stale->Send([&](WebRequest&) { staleCalled = true; });
    Pump();

    ResetStatics();
    EXPECT_TRUE(stale->isDone());
    EXPECT_EQ(stale->error(), "aborted");
    EXPECT_FALSE(HasPending());

    auto fresh = WebRequest::Get(Url("/hello"));
    ASSERT_TRUE(Run(fresh));
    EXPECT_TRUE(fresh->succeeded()) << fresh->error();
    EXPECT_FALSE(staleCalled);
}

TEST_F(WebRequestTest, FailureIsLoggedOnceWithoutQueryUserInfoOrBody) {
    auto request = WebRequest::Post("http://agent:hunter2@127.0.0.1:" + std::to_string(port_) +
                                        "/missing?sig=q7x9secret#frag",
                                    "{\"pin\":\"bodysecret\"}");
    ASSERT_TRUE(Run(request));
    ASSERT_EQ(warnings_.size(), 1u);
    const std::string& line = warnings_[0];
    EXPECT_THAT(line, HasSubstr("http://127.0.0.1:" + std::to_string(port_) + "/missing"));
    EXPECT_THAT(line, HasSubstr("404"));
    for (const char* secret : {"hunter2", "agent", "q7x9secret", "sig=", "frag", "bodysecret"}) {
        EXPECT_THAT(line, Not(HasSubstr(secret))) << secret;
    }
}

}  // namespace
}  // namespace engine::net
