#include <gtest/gtest.h>

#include <thread>

#include "engine/net/NetFrame.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackServer.h"

using namespace engine;

namespace {

// A request awaited by a coroutine completes through the frame loop's network step.
class NetFrameTest : public test::EngineTest {
protected:
    NetFrameTest() {
        http.server.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hi", "text/plain");
        });
        http.Start();
    }
    ~NetFrameTest() override { ResetStatics(); }  // closes keep-alive connections first
    std::string Url(const std::string& path) { return http.Url(path); }

    test::LoopbackServer http;
};

class Caller : public Component {};

TEST_F(NetFrameTest, CoroutineAwaitsARequestAcrossFrames) {
    auto* caller = GameObject::Create("caller")->AddComponent<Caller>();
    std::string body;
    long status = 0;
    caller->StartCoroutine([](std::string url, std::string& body, long& status) -> Task {
        auto request = net::WebRequest::Get(url);
        request->timeout = 5;
        co_await request;
        body = request->text();
        status = request->responseCode();
    }(Url("/hello"), body, status));
    for (int i = 0; i < 500 && body.empty(); ++i) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(body, "hi");
    EXPECT_EQ(status, 200);
}

TEST_F(NetFrameTest, CallbackOfARequestRunsOnAFrameNotInsideSend) {
    bool done = false;
    auto request = net::WebRequest::Get(Url("/hello"));
    request->Send([&](net::WebRequest& r) { done = r.succeeded(); });
    EXPECT_FALSE(done);
    for (int i = 0; i < 500 && !done; ++i) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(done);
}

}  // namespace
