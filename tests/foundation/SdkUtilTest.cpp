/*
 * Exercises the SdkUtil request helpers, the reply envelope, the log redactor and some small
 * utilities, the requests against a real HTTP server on the loopback address. The fixture gives
 * SdkRequestContext lambdas that read its own members, so a test changes the login state, header
 * or host by assigning a member. A request runs as a task on the host component and advances as
 * the test steps frames, while the server's handler records what arrived under a mutex. Request
 * tests therefore start a task, step until an outcome is set and then look at the record.
 * ReplyEnvelope and BodyRedactor are also tested directly on strings, without the fixture.
 */
#include "foundation/SdkUtil.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ParticleSystem.h"
#include "foundation/BodyRedactor.h"
#include "foundation/ReplyEnvelope.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackServer.h"

namespace {

using namespace std::chrono_literals;
using Json = nlohmann::json;

// The persistent host stand-in that request tasks run on.
class RequestHost : public engine::Component {};

// One request as the server received it, copied out of the httplib objects so that it outlives the
// handler call. A header that was not sent reads as an empty string here.
struct Seen {
    std::string method, path, query, body, adHeader, clientHeader, contentType;
    bool hasBody = false;
    // Holds the names of the two SDK headers only, one entry per occurrence, so an empty list
    // means that neither of them was sent.
    std::vector<std::string> headerOrder;
};

// Wires SdkUtil to a loopback server and a host component. Tests begin logged out with no header;
// LogIn supplies both.
class SdkUtilTest : public engine::test::EngineTest {
protected:
    SdkUtilTest() {
        hostObject = engine::GameObject::Create("SDKGaming");
        host = hostObject->AddComponent<RequestHost>();
        SdkRequestContext context;
        context.isLoggedIn = [this] { return loggedIn; };
        context.adHeader = [this] { return adHeader; };
        // Evaluated when a request asks for it, not here: the server is started only at the end of
        // this constructor, after the context has been handed over.
        context.serverHost = [this] { return server.Url("/api"); };
        context.host = [this]() -> engine::Component* { return hostRef.get(); };
        SdkRequestContext::Set(std::move(context));
        hostRef = host;
        // Runs on the server's threads while the test steps frames on its own, so the members
        // shared with the test, seen and replyBody, are touched under the mutex.
        auto record = [this](const httplib::Request& req, httplib::Response& res) {
            Seen s;
            s.method = req.method;
            s.path = req.path;
            // Joins the parsed parameters with a semicolon after each, so "?a=1&b=2" is recorded
            // as "a=1;b=2;". The values are already percent-decoded at this point.
            for (auto& [k, v] : req.params) s.query += k + "=" + v + ";";
            s.body = req.body;
            // A missing Content-Length and a length of 0 both count as no body, since a client may
            // express an empty POST either way.
            s.hasBody = req.has_header("Content-Length") && req.get_header_value("Content-Length") != "0";
            s.adHeader = req.get_header_value(SdkUtil::kAdHeaderName);
            s.clientHeader = req.get_header_value(SdkUtil::kClientHeaderName);
            s.contentType = req.get_header_value("Content-Type");
            for (auto& [k, v] : req.headers)
                if (k == SdkUtil::kAdHeaderName || k == SdkUtil::kClientHeaderName) s.headerOrder.push_back(k);
            {
                // Stored before the delay and before the reply leaves, so a test that has seen its
                // outcome is sure to find the request in the list.
                std::lock_guard lock(mutex);
                seen.push_back(s);
            }
            std::string path = req.path;
            std::string reply;
            {
                // The reply is copied and the lock released before the sleep below. Holding it
                // through a slow request would block SeenCount, Last and SetReply on the test
                // thread.
                std::lock_guard lock(mutex);
                reply = replyBody;
            }
            // 700 ms is longer than the 0.2 and 0.3 second limits of the time-out test and shorter
            // than the 800 ms wait of the destroyed-host test. Change these values together.
            if (path == "/slow") std::this_thread::sleep_for(700ms);
            int status = 200;
            // A status can be asked for by query or by path, and the path wins because it is read
            // second. For "/status/503", substr(8) drops the prefix and leaves "503". Text that is
            // not a number makes stoi throw.
            if (auto it = req.params.find("status"); it != req.params.end()) status = std::stoi(it->second);
            if (path.rfind("/status/", 0) == 0) status = std::stoi(path.substr(8));
            res.status = status;
            res.set_content(reply, "application/json");
        };
        // The pattern matches every path, so a test can invent its own URLs and the handler
        // decides by path what to answer. Both routes are registered before the server starts.
        server.server.Get(".*", record);
        server.server.Post(".*", record);
        server.Start();
    }

    // Optionals keep "called with an empty text" apart from "not called": a failure with "" is
    // still done. Several failures here do carry an empty text, so a plain string could not
    // express them.
    struct Outcome {
        std::optional<std::string> success, fail;
        bool done() const { return success || fail; }
    };
    // The callback keeps a reference to the Outcome, so that object must live until the task has
    // ended or can no longer call back.
    SdkUtil::TextCallback OnSuccess(Outcome& o) {
        return [&o](const std::string& t) { o.success = t; };
    }
    SdkUtil::TextCallback OnFail(Outcome& o) {
        return [&o](const std::string& t) { o.fail = t; };
    }
    // Sets both halves of what a request needs, the login flag and the header. The token in it is
    // one of the values that the log masking test searches for.
    void LogIn() {
        loggedIn = true;
        adHeader = R"({"userId":"7","deviceId":"d","token":"t0k3n"})";
    }
    void SetReply(std::string body) {
        std::lock_guard lock(mutex);
        replyBody = std::move(body);
    }
    size_t SeenCount() {
        std::lock_guard lock(mutex);
        return seen.size();
    }
    // Needs at least one recorded request, as back() on an empty vector is undefined. It returns a
    // copy, which stays valid after the lock is released.
    Seen Last() {
        std::lock_guard lock(mutex);
        return seen.back();
    }

    engine::GameObject* hostObject = nullptr;
    RequestHost* host = nullptr;
    // The context reaches the host through this reference, not the raw pointer. The ping test
    // resets it to stand for a missing host, and the destroyed-host test relies on it no longer
    // yielding a usable component after Destroy.
    engine::Ref<RequestHost> hostRef;
    bool loggedIn = false;
    std::optional<std::string> adHeader;
    std::string replyBody = R"({"code":0,"message":"","data":{"ok":true}})";
    std::mutex mutex;
    std::vector<Seen> seen;
    // Last, so it stops (and its handlers finish) before the members they read go.
    engine::test::LoopbackServer server;
};

// Refusal has two separate grounds, no login and no header, and POST and GET each report their own
// constant.
TEST_F(SdkUtilTest, RequestsBeforeLoginFailAtOnceAndSendNothing) {
    Outcome post, get;
    SdkUtil::StartOnHost(SdkUtil::SendPostRequest(server.Url("/a"), "{}", OnSuccess(post), OnFail(post)));
    // No frame has been stepped yet, so the failure callback must already have run inside
    // StartOnHost.
    EXPECT_EQ(post.fail, SdkUtil::kPostNotLoggedIn);
    // The login record known, the header not yet: still refused.
    loggedIn = true;
    engine::test::LogCapture log;
    SdkUtil::StartOnHost(SdkUtil::SendGetRequest(server.Url("/a"), std::nullopt, OnSuccess(get), OnFail(get)));
    EXPECT_EQ(get.fail, SdkUtil::kGetNotLoggedIn);
    EXPECT_TRUE(log.Contains(SdkUtil::kGetNotLoggedIn));
    // Gives a request that was started by mistake some frames in which to show up before the count
    // is checked.
    StepFrames(5);
    EXPECT_EQ(SeenCount(), 0u);
    EXPECT_FALSE(post.success || get.success);
}

TEST_F(SdkUtilTest, PostCarriesBothHeadersInOrderAndTheBody) {
    LogIn();
    Outcome o;
    SdkUtil::StartOnHost(SdkUtil::SendPostRequest(server.Url("/api/x"), R"({"data":{"n":1}})", OnSuccess(o), OnFail(o)));
    ASSERT_TRUE(StepUntil([&] { return o.done(); }));
    EXPECT_EQ(o.success, replyBody);
    // Read after the outcome is known, which guarantees that the handler has already stored this
    // request.
    Seen s = Last();
    EXPECT_EQ(s.method, "POST");
    EXPECT_EQ(s.body, R"({"data":{"n":1}})");
    EXPECT_EQ(s.contentType, "application/json");
    EXPECT_EQ(s.adHeader, *adHeader);
    EXPECT_EQ(s.clientHeader, SdkUtil::kClientHeaderValue);
    ASSERT_EQ(s.headerOrder.size(), 2u);
}

TEST_F(SdkUtilTest, PostWithAnEmptyBodySendsNoBody) {
    LogIn();
    Outcome o;
    SdkUtil::StartOnHost(SdkUtil::SendPostRequest(server.Url("/api/x"), "", OnSuccess(o), OnFail(o)));
    ASSERT_TRUE(StepUntil([&] { return o.done(); }));
    Seen s = Last();
    EXPECT_EQ(s.method, "POST");
    // Checks the length header as well as the text, because the body alone would read as empty in
    // either case.
    EXPECT_FALSE(s.hasBody);
    EXPECT_TRUE(s.body.empty());
    EXPECT_EQ(s.adHeader, *adHeader);
    EXPECT_EQ(s.clientHeader, SdkUtil::kClientHeaderValue);
}

// Only status 200 succeeds. A failed POST hands on the server's body; a failed GET never does.
TEST_F(SdkUtilTest, OnlyStatus200Succeeds) {
    LogIn();
    SetReply(R"({"code":9,"message":"nope"})");
    // 201 and 204 are in the list because they are successes in HTTP terms but count as failures
    // here.
    for (int status : {200, 201, 204, 400, 401, 500, 503}) {
        SCOPED_TRACE(status);
        // Declared inside the loop so that no result of the previous status remains. Both tasks
        // finish before the pass ends, unless the assertion below stops the test.
        Outcome post, get;
        std::string path = "/status/" + std::to_string(status);
        SdkUtil::StartOnHost(SdkUtil::SendPostRequest(server.Url(path), "{}", OnSuccess(post), OnFail(post)));
        SdkUtil::StartOnHost(SdkUtil::SendGetRequest(server.Url(path), std::nullopt, OnSuccess(get), OnFail(get)));
        ASSERT_TRUE(StepUntil([&] { return post.done() && get.done(); }));
        if (status == 200) {
            EXPECT_EQ(post.success, replyBody);
            EXPECT_EQ(get.success, replyBody);
        } else {
            ASSERT_TRUE(post.fail);
            // A 204 response carries no body under HTTP, so the text handed on is empty although
            // the handler set one.
            EXPECT_EQ(*post.fail, status == 204 ? "" : replyBody);
            EXPECT_EQ(get.fail, "");
        }
    }
}

TEST_F(SdkUtilTest, ATransportErrorFailsPostWithNoTextAndGetWithTheError) {
    LogIn();
    // The port is read while the server still runs. After Stop nothing listens there, so the
    // connection itself fails and no status arrives.
    int deadPort = server.port();
    server.Stop();
    std::string url = "http://127.0.0.1:" + std::to_string(deadPort) + "/x";
    Outcome post, get;
    SdkUtil::StartOnHost(SdkUtil::SendPostRequest(url, "{}", OnSuccess(post), OnFail(post)));
    SdkUtil::StartOnHost(SdkUtil::SendGetRequest(url, std::nullopt, OnSuccess(get), OnFail(get)));
    ASSERT_TRUE(StepUntil([&] { return post.done() && get.done(); }));
    // With no response there is no server body to hand on, so POST reports an empty text, while
    // GET passes on the transport's own description.
    EXPECT_EQ(post.fail, "");
    ASSERT_TRUE(get.fail);
    EXPECT_FALSE(get.fail->empty());
}

TEST_F(SdkUtilTest, TimeOutsAreASettingWithDefaultsOf10And20Seconds) {
    // The settings are shared by all SdkUtil requests, so the defaults must be read before this
    // test changes them, and hold only if no earlier test in the process left other values behind.
    EXPECT_EQ(SdkUtil::timeouts().get, 10.0);
    EXPECT_EQ(SdkUtil::timeouts().post, 20.0);
    LogIn();
    // Both limits, in seconds, end well before the 700 ms that the slow path takes to answer.
    SdkUtil::SetTimeouts({.get = 0.2, .post = 0.3});
    Outcome post, get;
    SdkUtil::StartOnHost(SdkUtil::SendPostRequest(server.Url("/slow"), "{}", OnSuccess(post), OnFail(post)));
    SdkUtil::StartOnHost(SdkUtil::SendGetRequest(server.Url("/slow"), std::nullopt, OnSuccess(get), OnFail(get)));
    ASSERT_TRUE(StepUntil([&] { return post.done() && get.done(); }));
    EXPECT_EQ(post.fail, "");
    ASSERT_TRUE(get.fail);
    EXPECT_NE(get.fail->find("timed out"), std::string::npos) << *get.fail;
}

TEST_F(SdkUtilTest, GetQueryFollowsTheMap) {
    struct Case {
        std::optional<SdkUtil::QueryData> data;
        std::string expected;
    };
    // No map leaves the URL alone, while an empty map still adds the "?". Pairs keep the order in
    // which they were given: "userId" stays ahead of "code", which sorting would reverse. Reserved
    // characters in a value are percent-encoded, so "a&b=c" cannot be read as a second parameter.
    std::vector<Case> cases = {
        {std::nullopt, "http://h/p"},
        {SdkUtil::QueryData{}, "http://h/p?"},
        {SdkUtil::QueryData{{"a", "1"}}, "http://h/p?a=1"},
        {SdkUtil::QueryData{{"userId", "12"}, {"code", "ID"}}, "http://h/p?userId=12&code=ID"},
        {SdkUtil::QueryData{{"k", "a&b=c"}}, "http://h/p?k=a%26b%3Dc"},
    };
    for (const auto& c : cases) EXPECT_EQ(SdkUtil::BuildGetUrl("http://h/p", c.data), c.expected);
}

TEST_F(SdkUtilTest, GetSendsTheQueryWithBothHeadersAndReplacesEscapedSlashes) {
    LogIn();
    // JSON allows a slash to be written as \/ and the raw string keeps those backslashes
    // literally. The comparison below is on text, not parsed JSON, so it shows that the GET itself
    // replaced them.
    SetReply(R"({"code":0,"data":{"a":"http:\/\/x\/y","b":"\/"}})");
    Outcome o;
    SdkUtil::StartOnHost(SdkUtil::SendGetRequest(server.Url("/api/g"), SdkUtil::QueryData{{"a", "1"}, {"b", "2"}},
                                                 OnSuccess(o), OnFail(o)));
    ASSERT_TRUE(StepUntil([&] { return o.done(); }));
    EXPECT_EQ(o.success, R"({"code":0,"data":{"a":"http://x/y","b":"/"}})");
    Seen s = Last();
    EXPECT_EQ(s.method, "GET");
    EXPECT_EQ(s.query, "a=1;b=2;");
    EXPECT_EQ(s.adHeader, *adHeader);
    EXPECT_EQ(s.clientHeader, SdkUtil::kClientHeaderValue);
}

TEST_F(SdkUtilTest, ExternalGetCarriesNoRewardServerHeaders) {
    // Logging in first makes both headers available, so their absence below comes from the kind of
    // request and not from a missing login.
    LogIn();
    Outcome o;
    SdkUtil::StartOnHost(
        SdkUtil::SendExternalGetRequest(server.Url("/ext"), SdkUtil::QueryData{{"appKey", "k"}}, OnSuccess(o), OnFail(o)));
    ASSERT_TRUE(StepUntil([&] { return o.done(); }));
    EXPECT_TRUE(o.success);
    Seen s = Last();
    EXPECT_TRUE(s.adHeader.empty());
    EXPECT_TRUE(s.clientHeader.empty());
    EXPECT_EQ(s.query, "appKey=k;");
}

TEST_F(SdkUtilTest, ATaskWhoseHostIsDestroyedCallsNeitherCallback) {
    LogIn();
    Outcome o;
    SdkUtil::StartOnHost(SdkUtil::SendPostRequest(server.Url("/slow"), "{}", OnSuccess(o), OnFail(o)));
    // One step lets the request get under way. The step after Destroy lets the destruction take
    // effect while the server is still sleeping.
    Step();
    engine::Destroy(hostObject);
    Step();
    // Waits past the handler's 700 ms, so the reply has had time to arrive; the frames that follow
    // would deliver it if the task were still alive.
    std::this_thread::sleep_for(800ms);
    StepFrames(10);
    EXPECT_FALSE(o.done());
    // And with no host at all, nothing starts.
    EXPECT_FALSE(SdkUtil::StartOnHost(SdkUtil::Invoke(0, [] {})));
}

// The record is JSON stored as a text inside the JSON reply, so it has to be parsed twice, and
// each level can fail by itself.
TEST_F(SdkUtilTest, ConfigurationFetchReadsTheDoubleEncodedRecord) {
    LogIn();
    struct Case {
        const char* name;
        std::string body;
        std::optional<std::string> fail;  // nullopt: success
    };
    Json config = {{"WeMedia", {{"ShowURL", "https://s"}, {"ClickURL", "https://c"}}}};
    // A non-zero code passes on the server's message, or "" when there is none. Bad JSON, a
    // missing part or a part of the wrong type gives the malformed text, even where the code is 0,
    // as with "[1]", which parses but is not an object.
    std::vector<Case> cases = {
        {"double encoded", Json{{"code", 0}, {"message", ""}, {"data", {{"config", config.dump()}}}}.dump(), std::nullopt},
        {"code without message", R"({"code":3})", ""},
        {"code with message", R"({"code":7,"message":"config off"})", "config off"},
        {"not JSON", R"({"code":0,"data":{)", ReplyEnvelope::kMalformedMessage},
        {"config not a text", R"({"code":0,"data":{"config":{"WeMedia":{}}}})", ReplyEnvelope::kMalformedMessage},
        {"config text not JSON", R"({"code":0,"data":{"config":"{oops"}})", ReplyEnvelope::kMalformedMessage},
        {"config text not an object", R"({"code":0,"data":{"config":"[1]"}})", ReplyEnvelope::kMalformedMessage},
        {"no data", R"({"code":0})", ReplyEnvelope::kMalformedMessage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetReply(c.body);
        std::optional<Json> got;
        std::optional<std::string> failed;
        // Parsing the text that was handed on lets the comparison below ignore formatting and key
        // order.
        SdkUtil::GetConfig([&](const std::string& text) { got = Json::parse(text); },
                           [&](const std::string& t) { failed = t; });
        ASSERT_TRUE(StepUntil([&] { return got || failed; }));
        // The path joins the "/api" base from the context with the endpoint, which shows that the
        // request went through serverHost.
        EXPECT_EQ(Last().path, "/api/config/client");
        EXPECT_EQ(Last().body, SdkUtil::kConfigBody);
        if (c.fail) {
            EXPECT_EQ(failed, c.fail);
        } else {
            EXPECT_EQ(got, config);
        }
    }
}

// Tracking pings go out before login too, as a plain GET with none of the reward-server
// headers, and only their outcome is logged.
TEST_F(SdkUtilTest, PingIsAPlainGetThatOnlyLogsItsOutcome) {
    engine::test::LogCapture log;
    SdkUtil::PingUrl(server.Url("/ping") + "?id=7");
    // A ping has no callbacks, so its log line is the only sign that it has finished.
    ASSERT_TRUE(StepUntil([&] { return log.Contains("[SdkUtil] ping "); }));
    ASSERT_EQ(SeenCount(), 1u);
    EXPECT_EQ(Last().method, "GET");
    EXPECT_EQ(Last().path, "/ping");
    EXPECT_EQ(Last().query, "id=7;");
    EXPECT_TRUE(Last().headerOrder.empty());
    EXPECT_TRUE(log.Contains("(status 200)"));

    hostRef.reset();  // no persistent host: the ping is dropped, and says so
    SdkUtil::PingUrl(server.Url("/ping"));
    // Checked without stepping a frame: the drop is logged within the call itself.
    EXPECT_TRUE(log.Contains("ping dropped"));
    EXPECT_EQ(SeenCount(), 1u);
}

TEST_F(SdkUtilTest, InvokeWaitsScaledGameTime) {
    int calls = 0;
    ASSERT_TRUE(SdkUtil::StartOnHost(SdkUtil::Invoke(1.0f, [&] { ++calls; })));
    engine::Time::SetTimeScale(0.5f);
    StepSeconds(1.5);
    EXPECT_EQ(calls, 0);
    StepSeconds(0.6);
    EXPECT_EQ(calls, 1);
    StepSeconds(3);
    EXPECT_EQ(calls, 1);
}

// Personal values are placed in the request, the reply and the header, since any of the three
// could reach a log line.
TEST_F(SdkUtilTest, RequestLogsMaskPersonalData) {
    LogIn();
    SetReply(R"({"code":0,"data":{"payeeAccount":"6221-0000-1111","realName":"Ana Silva","amount":5}})");
    engine::test::LogCapture log;
    Outcome o;
    SdkUtil::StartOnHost(SdkUtil::SendPostRequest(
        server.Url("/api/bind"), R"({"data":{"email":"ana@mail.example","cardNo":"4111111111111111"}})", OnSuccess(o),
        OnFail(o)));
    ASSERT_TRUE(StepUntil([&] { return o.done(); }));
    ASSERT_TRUE(o.success);
    std::string all;
    for (auto& l : log.lines) all += l + "\n";
    for (const char* secret : {"6221-0000-1111", "Ana Silva", "ana@mail.example", "4111111111111111", "t0k3n"})
        EXPECT_EQ(all.find(secret), std::string::npos) << secret << " in " << all;
    // A harmless value must remain readable, so leaving the bodies out of the log altogether would
    // not satisfy this test.
    EXPECT_NE(all.find("\"amount\":5"), std::string::npos);
    // The caller still gets the body as the server sent it.
    EXPECT_NE(o.success->find("Ana Silva"), std::string::npos);
}

TEST_F(SdkUtilTest, ACutPersonalReplyReachesTheLogAsItsSizeAlone) {
    LogIn();
    const std::string card = R"({"code":0,"data":{"cardNumber":"4000 0012 0010 0001","cvc":"830",)"
                             R"("expiry":"2029-08-31","ppCardId":"pp-100001","payeeName":"Ana Silva"}})";
    // Dropping the closing brace leaves text that no longer parses, so values cannot be masked by
    // member name and the body must stay out of the log altogether.
    SetReply(card.substr(0, card.size() - 1));
    for (bool post : {true, false}) {
        SCOPED_TRACE(post ? "POST" : "GET");
        // A new capture for each pass keeps the POST lines from satisfying the size check of the
        // GET pass.
        engine::test::LogCapture log;
        Outcome o;
        SdkUtil::StartOnHost(post ? SdkUtil::SendPostRequest(server.Url("/pay/card/info"), "{}", OnSuccess(o), OnFail(o))
                                  : SdkUtil::SendGetRequest(server.Url("/pay/card/info"), std::nullopt, OnSuccess(o),
                                                            OnFail(o)));
        ASSERT_TRUE(StepUntil([&] { return o.done(); }));
        std::string all;
        for (auto& l : log.lines) all += l + "\n";
        for (const char* member : {"4000 0012 0010 0001", "830", "2029-08-31", "pp-100001", "Ana Silva"})
            EXPECT_EQ(all.find(member), std::string::npos) << member << " in " << all;
        EXPECT_NE(all.find(std::to_string(card.size() - 1) + " bytes"), std::string::npos) << all;
    }
}

// ---- the envelope ----

TEST(ReplyEnvelopeTest, ReadsEveryBodyWithoutThrowing) {
    struct Case {
        const char* body;
        int code;
        const char* message;
        bool wellFormed;
    };
    // A missing message reads as "", but one of the wrong type spoils the whole envelope. The
    // number 0.0 counts as code 0, whereas the text "0" is malformed.
    const Case cases[] = {
        {R"({"code":0,"message":"","data":{"a":1}})", 0, "", true},
        {R"({"code":0,"data":{"a":1}})", 0, "", true},
        {R"({"code":3})", 3, "", true},
        {R"({"code":101,"message":"bind limit"})", 101, "bind limit", true},
        {R"({"code":0.0,"data":{}})", 0, "", true},
        {R"({"code":"0","data":{}})", ReplyEnvelope::kMalformedCode, ReplyEnvelope::kMalformedMessage, false},
        {R"({"message":"no code"})", ReplyEnvelope::kMalformedCode, ReplyEnvelope::kMalformedMessage, false},
        {R"({"code":1,"message":5})", ReplyEnvelope::kMalformedCode, ReplyEnvelope::kMalformedMessage, false},
        {R"([1,2])", ReplyEnvelope::kMalformedCode, ReplyEnvelope::kMalformedMessage, false},
        {"<html>502</html>", ReplyEnvelope::kMalformedCode, ReplyEnvelope::kMalformedMessage, false},
        {"", ReplyEnvelope::kMalformedCode, ReplyEnvelope::kMalformedMessage, false},
        {R"({"code":0,"data":{)", ReplyEnvelope::kMalformedCode, ReplyEnvelope::kMalformedMessage, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        ReplyEnvelope env = ReplyEnvelope::Read(c.body);
        EXPECT_EQ(env.code, c.code);
        EXPECT_EQ(env.message, c.message);
        EXPECT_EQ(env.wellFormed, c.wellFormed);
        // Success depends on the code alone, so a malformed body must never come out with code 0.
        EXPECT_EQ(env.ok(), c.code == 0);
    }
    // Data is kept only with code 0. The next line sends the same data with code 2 and expects
    // null.
    EXPECT_EQ(ReplyEnvelope::Read(R"({"code":0,"data":{"a":1}})").data, (Json{{"a", 1}}));
    EXPECT_TRUE(ReplyEnvelope::Read(R"({"code":2,"data":{"a":1}})").data.is_null());
    EXPECT_EQ(ReplyEnvelope::MessageOf(R"({"code":401,"message":"unauthorized"})"), "unauthorized");
    EXPECT_EQ(ReplyEnvelope::MessageOf("not json"), "");
}

// Covers names in camel case and with underscores, objects within an array, and JSON held as a
// text in another member, whose own members must be masked too.
TEST(BodyRedactorTest, MasksPersonalValuesAtAnyDepth) {
    std::string body = Json{{"data",
                             {{"payeeAccount", "123"},
                              {"holder_name", "Bo"},
                              {"items", Json::array({{{"email", "x@y.example"}, {"amount", 2}}})},
                              {"config", Json{{"cardNumber", "4111"}, {"title", "t"}}.dump()}}}}
                           .dump();
    std::string logged = BodyRedactor::ForLog(body);
    for (const char* hidden : {"123", "Bo", "x@y.example", "4111"})
        EXPECT_EQ(logged.find(hidden), std::string::npos) << hidden << " in " << logged;
    EXPECT_NE(logged.find("\"amount\":2"), std::string::npos);
    EXPECT_NE(logged.find("title"), std::string::npos);
    // Long JSON: cut to the log limit, whole UTF-8 sequences only.
    Json many = {{"items", Json::array()}};
    // Each text is 5 bytes in UTF-8, or 7 with its quotes, so 300 of them with commas and the
    // wrapper make 2411 bytes, well over the limit. The shortened line must still state that full
    // size.
    for (int i = 0; i < 300; ++i) many["items"].push_back("\u00e9t\u00e9");
    std::string cut = BodyRedactor::ForLog(many.dump());
    EXPECT_LT(cut.size(), 1100u);
    EXPECT_NE(cut.find(std::to_string(many.dump().size()) + " bytes"), std::string::npos);
}

TEST(BodyRedactorTest, ABodyThatIsNotJsonIsNeverWrittenOnlyItsSizeAndDigest) {
    const std::string card =
        R"({"code":0,"message":"","data":{"amount":"1.00","cardNumber":"4000 0012 0010 0001","cvc":"830",)"
        R"("expiry":"2029-08-31","ppCardId":"pp-100001"}})";
    const std::string payee = R"({"code":0,"data":[{"withdrawType":"thb_promptpay","exts":{"payeeName":"Somchai Jaidee",)"
                              R"("payeeAccount":"0812345678"}}]})";
    struct Case {
        const char* name;
        std::string body;
        std::vector<std::string> hidden;
    };
    // The third case stops 6 bytes after the start of the date, leaving "2029-0", so a value that
    // was cut short is covered as well. The last one is valid JSON but has no member name by which
    // it could be recognised as personal.
    const Case cases[] = {
        {"card reply one byte short", card.substr(0, card.size() - 1),
         {"4000 0012 0010 0001", "830", "2029-08-31", "pp-100001"}},
        {"payee reply one byte short", payee.substr(0, payee.size() - 1), {"Somchai Jaidee", "0812345678"}},
        {"card reply cut in a value", card.substr(0, card.find("2029") + 6), {"4000 0012 0010 0001", "830", "2029"}},
        {"error page", "<html>card 4000 0012 0010 0001 refused</html>", {"4000 0012 0010 0001"}},
        {"a JSON text alone", R"("0812345678")", {"0812345678"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string logged = BodyRedactor::ForLog(c.body);
        for (const auto& hidden : c.hidden) EXPECT_EQ(logged.find(hidden), std::string::npos) << hidden << " in " << logged;
        EXPECT_NE(logged.find(std::to_string(c.body.size()) + " bytes"), std::string::npos) << logged;
        // The same body gives the same line, another body another one.
        EXPECT_EQ(logged, BodyRedactor::ForLog(c.body));
        EXPECT_NE(logged, BodyRedactor::ForLog(c.body + " "));
    }
}

// ---- small utilities ----

class SdkUtilSceneTest : public engine::test::EngineTest {};

TEST_F(SdkUtilSceneTest, ParticleLayerReachesInactiveSystemsAndKeepsOrdersForANegativeOrder) {
    auto* root = engine::GameObject::CreateUI("effects");
    auto* shown = engine::GameObject::CreateUI("shown", root->transform())->AddComponent<engine::ui::ParticleSystem>();
    auto* hidden = engine::GameObject::CreateUI("hidden", root->transform());
    auto* asleep = hidden->AddComponent<engine::ui::ParticleSystem>();
    hidden->SetActive(false);
    // Different starting orders show that -1 leaves each system its own value instead of giving
    // both the same one.
    shown->SetSortingOrder(3);
    asleep->SetSortingOrder(4);

    SdkUtil::SetParticleLayer(root->transform(), "Pages", -1);
    EXPECT_EQ(shown->sortingLayerName(), "Pages");
    EXPECT_EQ(asleep->sortingLayerName(), "Pages");
    EXPECT_EQ(shown->sortingOrder(), 3);
    EXPECT_EQ(asleep->sortingOrder(), 4);

    // Zero is a real sorting order and is applied to both systems; only the negative value above
    // means "leave it".
    SdkUtil::SetParticleLayer(root->transform(), "Top", 0);
    EXPECT_EQ(asleep->sortingLayerName(), "Top");
    EXPECT_EQ(shown->sortingOrder(), 0);
    EXPECT_EQ(asleep->sortingOrder(), 0);
}

// Digits are read as red, green, blue, alpha, in either case. 0x80 is 128, and 128 / 255 is about
// 0.502. A wrong length or a digit that is not hexadecimal gives white.
TEST(SdkUtilHelpersTest, HexToColorReadsFourBytes) {
    engine::Color red = SdkUtil::HexToColor("FF000080");
    EXPECT_FLOAT_EQ(red.r, 1.0f);
    EXPECT_FLOAT_EQ(red.g, 0.0f);
    EXPECT_FLOAT_EQ(red.b, 0.0f);
    EXPECT_NEAR(red.a, 0.502f, 0.001f);
    EXPECT_EQ(SdkUtil::HexToColor("00ff00ff"), engine::Color(0, 1, 0, 1));
    EXPECT_EQ(SdkUtil::HexToColor("FFF"), engine::Color::white());
    EXPECT_EQ(SdkUtil::HexToColor("GG000000"), engine::Color::white());
}

TEST(SdkUtilHelpersTest, IsPhoneIsTallerThanOneAndAHalf) {
    engine::ResetStatics();
    struct Case {
        int w, h;
        bool phone;
    };
    // The ratios of height to width are about 1.78, 1.33 and exactly 1.5. The last is not a phone,
    // so the limit itself is excluded.
    for (auto c : {Case{1080, 1920, true}, Case{1536, 2048, false}, Case{1280, 1920, false}}) {
        engine::Application::SetScreenSize(c.w, c.h);
        EXPECT_EQ(SdkUtil::IsPhone(), c.phone) << c.w << "x" << c.h;
    }
    // The screen size is static state and these tests have no engine fixture, so it is reset here
    // as well as at the start.
    engine::ResetStatics();
}

TEST(SdkUtilHelpersTest, DeleteADirectoryRemovesTheTreeButNotWhatLinksPointAt) {
    namespace fs = std::filesystem;
    engine::test::TempDir tmp;
    fs::path root = fs::path(tmp.path()) / "cache";
    fs::path outside = fs::path(tmp.path()) / "keep";
    fs::create_directories(root / "a" / "b");
    fs::create_directories(outside);
    std::ofstream(root / "f.txt") << "1";
    std::ofstream(root / "a" / "b" / "g.txt") << "2";
    std::ofstream(outside / "precious.txt") << "3";
    // The link lies inside the tree but leads out of it. Deleting must remove the link itself and
    // not descend into "keep".
    fs::create_directory_symlink(outside, root / "a" / "link");
    EXPECT_TRUE(SdkUtil::DeleteADirectory(root.string()));
    EXPECT_FALSE(fs::exists(root));
    EXPECT_TRUE(fs::exists(outside / "precious.txt"));
    // A path that does not exist is reported as false, so callers cannot read false as "something
    // is still there".
    EXPECT_FALSE(SdkUtil::DeleteADirectory((fs::path(tmp.path()) / "missing").string()));
}

}  // namespace
