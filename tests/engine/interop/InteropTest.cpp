#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/interop/FunctionClass.h"
#include "engine/interop/HostClass.h"
#include "engine/interop/MessageQueue.h"
#include "engine/interop/MessageRouter.h"
#include "engine/interop/RecordingClass.h"
#include "engine/interop/Registry.h"

namespace engine::interop {
void PrintTo(const ObjectHandle& h, std::ostream* os) { *os << "ObjectHandle{" << h.id << "}"; }
}  // namespace engine::interop

namespace {

using namespace engine::interop;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// Fresh statics per test, and every log line captured.
class InteropTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResetStatics();
        engine::Log::SetConsoleOutput(false);
        engine::Log::Subscribe([this](engine::LogType type, const std::string& line) {
            if (type != engine::LogType::Info) logs.push_back(line);
        });
    }
    void TearDown() override {
        engine::ResetStatics();
        engine::Log::SetConsoleOutput(true);
    }

    std::vector<std::string> logs;  // warnings and errors
};

using Message = std::tuple<std::string, std::string, std::string>;

// A dispatcher that takes every message and remembers it.
MessageQueue::Dispatcher Recorder(std::vector<Message>& into) {
    return [&into](const std::string& o, const std::string& m, const std::string& t) {
        into.emplace_back(o, m, t);
        return true;
    };
}

// The typed call, its answer re-wrapped for comparison.
template <typename T>
Value CallAs(const HostClass& c, const std::string& method) {
    auto r = c.CallStatic<T>(method);
    EXPECT_TRUE(r.ok()) << method << ": " << r.error;
    return r.ok() ? Value(*r.value) : Value{};
}

// ---- calls --------------------------------------------------------------------------------

TEST_F(InteropTest, CallsReachTheNamedMethodWithArgumentsInOrderAndType) {
    auto host = RecordingClass::Install("com.host.Bridge");
    auto bridge = HostClass::Find("com.host.Bridge");
    ASSERT_TRUE(bridge.valid());

    EXPECT_TRUE(bridge.CallStatic<void>("track", 7, 8LL, 0.5f, 0.25, true, "text", ObjectHandle{"activity"}).ok());
    EXPECT_TRUE(bridge.CallStatic<void>("flush").ok());
    EXPECT_TRUE(bridge.CallStatic<void>("track", std::string("again")).ok());

    auto calls = host->calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].method, "track");
    EXPECT_EQ(calls[1].method, "flush");
    EXPECT_TRUE(calls[1].args.empty());
    // Equality of variants also checks that each argument kept its exact type.
    EXPECT_THAT(calls[0].args, ElementsAre(Value(7), Value(8LL), Value(0.5f), Value(0.25), Value(true),
                                           Value(std::string("text")), Value(ObjectHandle{"activity"})));
    EXPECT_THAT(host->CallsTo("track"), ElementsAre(calls[0].args, Args{std::string("again")}));
    EXPECT_TRUE(logs.empty());
}

TEST_F(InteropTest, TypedCallsAnswerEachResultType) {
    struct Case {
        const char* name;
        Value answer;
        Value (*call)(const HostClass&, const std::string&);
    };
    const std::vector<Case> cases = {
        {"bool", true, &CallAs<bool>},
        {"int", -7, &CallAs<int>},
        {"long", 1LL << 40, &CallAs<long long>},
        {"float", 0.25f, &CallAs<float>},
        {"double", 1e-300, &CallAs<double>},
        {"string", std::string("Привет ✓"), &CallAs<std::string>},
        {"object", ObjectHandle{"activity"}, &CallAs<ObjectHandle>},
        {"intAsLong", 5, &CallAs<long long>},
        {"floatAsDouble", 1.5f, &CallAs<double>},
        {"nothingAsValue", std::monostate{}, &CallAs<Value>},
    };
    auto host = std::make_shared<FunctionClass>();
    for (const auto& c : cases) host->Define(c.name, [v = c.answer] { return v; });
    Registry::RegisterClass("Host", host);
    auto hostClass = HostClass::Find("Host");

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Value got = c.call(hostClass, c.name);
        // Widened answers compare in the caller's type.
        if (std::string(c.name) == "intAsLong") EXPECT_EQ(got, Value(5LL));
        else if (std::string(c.name) == "floatAsDouble") EXPECT_EQ(got, Value(1.5));
        else EXPECT_EQ(got, c.answer);
        // A value-returning method may be called for its effect alone.
        EXPECT_TRUE(hostClass.CallStatic<void>(c.name).ok());
    }
    EXPECT_TRUE(logs.empty());
}

TEST_F(InteropTest, FailuresAreReportedNeverThrownAndLogOnceWithoutArguments) {
    auto host = RecordingClass::Install("Bridge", RecordingClass::Unscripted::UnknownMethod);
    host->On("name").Return(std::string("Ann"));
    host->On("big").Return(1LL << 40);
    host->On("pay").Fail("card declined");
    host->On("boom").Throw("bad state near s3cr3t-arg");
    host->On("strict").Invoke([](const Args& args) { return std::get<int>(args.at(0)); });
    host->On("quit").Invoke([] {});
    host->SetStatic("nullActivity", std::monostate{});
    host->SetStatic("version", std::string("1.2"));

    struct Case {
        const char* name;
        std::function<Result<int>(const HostClass&)> call;  // every call carries the secret argument
        CallError code;
        const char* error;  // part of the caller's error text
        const char* log;    // part of the one warning
    };
    const std::string secret = "s3cr3t-arg";
    auto call = [&](const char* cls, const char* method) {
        return [=](const HostClass&) { return HostClass::Find(cls).CallStatic<int>(method, secret); };
    };
    auto asVoid = [&](const char* method) {
        return [=](const HostClass& c) {
            auto r = c.CallStatic<void>(method, secret);
            return Result<int>{std::nullopt, r.code, r.error};
        };
    };
    auto asString = [&](const char* method) {
        return [=](const HostClass& c) {
            auto r = c.CallStatic<std::string>(method, secret);
            return Result<int>{std::nullopt, r.code, r.error};
        };
    };
    auto field = [](const char* name) {
        return [=](const HostClass& c) {
            auto r = c.GetStatic<std::string>(name);
            return Result<int>{std::nullopt, r.code, r.error};
        };
    };
    const std::vector<Case> cases = {
        {"unknown class", call("NoSuchClass", "name"), CallError::UnknownClass, "unknown class NoSuchClass.name",
         "interop: NoSuchClass.name: unknown class"},
        {"unknown method", call("Bridge", "nope"), CallError::UnknownMember, "unknown method Bridge.nope",
         "interop: Bridge.nope: unknown method"},
        {"string called as int", call("Bridge", "name"), CallError::WrongType, "returned string, expected int",
         "interop: Bridge.name: returned string, expected int"},
        {"long called as int", call("Bridge", "big"), CallError::WrongType, "returned long, expected int",
         "Bridge.big"},
        {"host reports an error", asVoid("pay"), CallError::HostFailed, "card declined",
         "interop: Bridge.pay: the host reported an error"},
        {"host throws", asVoid("boom"), CallError::HostThrew, "bad state near",
         "interop: Bridge.boom: the host threw an exception"},
        {"host body misreads its arguments", asString("strict"), CallError::HostThrew, "host threw",
         "Bridge.strict"},
        {"void method called as string", asString("quit"), CallError::NoResult, "returned nothing, expected string",
         "interop: Bridge.quit: returned nothing, expected string"},
        {"unknown static field", field("missing"), CallError::UnknownMember, "unknown static field Bridge.missing",
         "interop: Bridge.missing: unknown static field"},
        {"null static field", field("nullActivity"), CallError::NoResult, "returned nothing", "Bridge.nullActivity"},
    };

    auto bridge = HostClass::Find("Bridge");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        logs.clear();
        Result<int> r;
        ASSERT_NO_THROW(r = c.call(bridge));
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r.code, c.code);
        EXPECT_THAT(r.error, HasSubstr(c.error));
        ASSERT_EQ(logs.size(), 1u);
        EXPECT_THAT(logs[0], HasSubstr(c.log));
        EXPECT_THAT(logs[0], Not(HasSubstr("s3cr3t")));
    }
    // The host saw the calls that reached it, secret and all.
    EXPECT_EQ(host->LastCall("pay"), Args{secret});
    EXPECT_FALSE(HostClass::Find("NoSuchClass").valid());
}

TEST_F(InteropTest, StaticFieldHandleGoesBackToTheHostAsAnArgument) {
    auto player = std::make_shared<FunctionClass>();
    player->SetStatic("currentActivity", ObjectHandle{"main-activity"}).SetStatic("sdk", 33);
    Registry::RegisterClass("com.host.Player", player);
    auto bridge = RecordingClass::Install("com.host.Bridge");
    bridge->On("init").Invoke([](const Args& args) { return std::get<ObjectHandle>(args.at(0)).id == "main-activity"; });

    auto activity = HostClass::Find("com.host.Player").GetStatic<ObjectHandle>("currentActivity");
    ASSERT_TRUE(activity.ok()) << activity.error;
    EXPECT_EQ(HostClass::Find("com.host.Player").GetStatic<int>("sdk").value_or(0), 33);

    auto r = HostClass::Find("com.host.Bridge").CallStatic<bool>("init", *activity.value, "app-key");
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_TRUE(*r.value);
    EXPECT_EQ(HostClass::Find("com.host.Player").GetStatic<ObjectHandle>("sdk").code, CallError::WrongType);
}

TEST_F(InteropTest, RegistryReplacesAndForgetsClassesByName) {
    auto first = RecordingClass::Install("Bridge");
    first->On("id").Return(1);
    auto second = RecordingClass::Install("Bridge");
    second->On("id").Return(2);
    EXPECT_EQ(HostClass::Find("Bridge").CallStatic<int>("id").value_or(0), 2);
    EXPECT_FALSE(first->WasCalled("id"));

    auto held = HostClass::Find("Bridge");
    Registry::UnregisterClass("Bridge");
    EXPECT_EQ(Registry::FindClass("Bridge"), nullptr);
    EXPECT_FALSE(HostClass::Find("Bridge").valid());
    // A class looked up earlier stays usable, like a held class reference.
    EXPECT_EQ(held.CallStatic<int>("id").value_or(0), 2);
}

TEST_F(InteropTest, RecordingScriptsReplaceEarlierOnesAndMayCountCalls) {
    auto host = RecordingClass::Install("Bridge");
    int attempts = 0;
    host->On("login").Fail("offline");
    host->On("login").Invoke([&](const Args& args) -> CallResult {
        if (++attempts == 1) return CallResult::Fail("try again");
        return std::get<std::string>(args.at(0)) + "-token";
    });
    auto bridge = HostClass::Find("Bridge");

    EXPECT_EQ(bridge.CallStatic<std::string>("login", "ann").error, "try again");
    EXPECT_EQ(bridge.CallStatic<std::string>("login", "bob").value_or(""), "bob-token");
    // Unscripted methods answer nothing but are still recorded.
    EXPECT_TRUE(bridge.CallStatic<void>("report", 1).ok());
    EXPECT_EQ(host->CallCount("login"), 2u);
    EXPECT_EQ(host->LastCall("login"), Args{std::string("bob")});
    EXPECT_EQ(host->LastCall("report"), Args{1});
    EXPECT_EQ(host->LastCall("never"), std::nullopt);
    host->ClearCalls();
    EXPECT_TRUE(host->calls().empty());
}

// ---- messages ------------------------------------------------------------------------------

TEST_F(InteropTest, MessagesWaitForDeliveryAndArriveInOrder) {
    MessageQueue::SendMessage("SDK", "OnLogin", "{\"ok\":1}");
    MessageQueue::SendMessage("Ads", "OnClosed", "");
    MessageQueue::SendMessage("SDK", "OnLogin", "second");
    std::vector<Message> got;
    EXPECT_EQ(MessageQueue::PendingCount(), 3u);

    EXPECT_EQ(MessageQueue::DeliverMessages(Recorder(got)), 3u);
    EXPECT_THAT(got, ElementsAre(Message{"SDK", "OnLogin", "{\"ok\":1}"}, Message{"Ads", "OnClosed", ""},
                                 Message{"SDK", "OnLogin", "second"}));
    EXPECT_EQ(MessageQueue::DeliverMessages(Recorder(got)), 0u);
    EXPECT_EQ(got.size(), 3u);
}

TEST_F(InteropTest, MessageSentDuringDeliveryWaitsForTheNextDelivery) {
    std::vector<Message> got;
    auto dispatcher = [&](const std::string& o, const std::string& m, const std::string& t) {
        got.emplace_back(o, m, t);
        if (t == "first") MessageQueue::SendMessage("SDK", "OnReply", "reply");
        return true;
    };
    MessageQueue::SendMessage("SDK", "OnEvent", "first");
    MessageQueue::SendMessage("SDK", "OnEvent", "then");

    MessageQueue::DeliverMessages(dispatcher);
    EXPECT_THAT(got, ElementsAre(Message{"SDK", "OnEvent", "first"}, Message{"SDK", "OnEvent", "then"}));
    EXPECT_EQ(MessageQueue::PendingCount(), 1u);
    MessageQueue::DeliverMessages(dispatcher);
    EXPECT_EQ(got.back(), (Message{"SDK", "OnReply", "reply"}));
}

TEST_F(InteropTest, MessagesFromOtherThreadsAllArriveInEachSendersOrder) {
    constexpr int kThreads = 4, kEach = 500;
    std::vector<std::vector<int>> seen(kThreads);
    auto dispatcher = [&](const std::string& o, const std::string&, const std::string& t) {
        seen.at(std::stoi(o)).push_back(std::stoi(t));
        return true;
    };
    std::atomic<bool> go{false};
    std::vector<std::thread> senders;
    for (int s = 0; s < kThreads; ++s)
        senders.emplace_back([s, &go] {
            while (!go) std::this_thread::yield();
            for (int i = 0; i < kEach; ++i) MessageQueue::SendMessage(std::to_string(s), "OnTick", std::to_string(i));
        });
    go = true;
    // Frames keep delivering while the senders run.
    size_t delivered = 0;
    for (int frame = 0; frame < 50; ++frame) delivered += MessageQueue::DeliverMessages(dispatcher);
    for (auto& t : senders) t.join();
    delivered += MessageQueue::DeliverMessages(dispatcher);

    EXPECT_EQ(delivered, size_t(kThreads * kEach));
    for (int s = 0; s < kThreads; ++s) {
        ASSERT_EQ(seen[s].size(), size_t(kEach)) << "sender " << s;
        for (int i = 0; i < kEach; ++i) ASSERT_EQ(seen[s][i], i) << "sender " << s;
    }
}

TEST_F(InteropTest, UndeliverableOrFaultyMessagesAreLoggedWithoutTextAndSpareTheRest) {
    std::vector<std::string> heard;
    MessageRouter::Register("SDK", "OnCrash", [](const std::string&) { throw std::runtime_error("oops"); });
    MessageRouter::Register("SDK", "OnLogin", [&](const std::string& t) { heard.push_back(t); });
    MessageQueue::SendMessage("Ghost", "OnLogin", "token=s3cr3t");
    MessageQueue::SendMessage("SDK", "OnCrash", "s3cr3t");
    MessageQueue::SendMessage("SDK", "OnLogin", "welcome");

    EXPECT_EQ(MessageQueue::DeliverMessages(), 1u);
    EXPECT_THAT(heard, ElementsAre("welcome"));
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_THAT(logs[0], HasSubstr("Ghost.OnLogin not delivered"));
    EXPECT_THAT(logs[1], HasSubstr("SDK.OnCrash"));
    for (const auto& line : logs) EXPECT_THAT(line, Not(HasSubstr("s3cr3t")));
}

TEST_F(InteropTest, RouterCallsEveryReceiverInOrderAndToleratesUnregisterDuringDispatch) {
    std::vector<std::string> heard;
    int second = 0;
    MessageRouter::Register("SDK", "OnEvent", [&](const std::string& t) {
        heard.push_back("a:" + t);
        MessageRouter::Unregister(second);  // the receiver behind it must not run
        MessageRouter::Register("SDK", "OnEvent", [&](const std::string& t2) { heard.push_back("c:" + t2); });
    });
    second = MessageRouter::Register("SDK", "OnEvent", [&](const std::string& t) { heard.push_back("b:" + t); });
    MessageRouter::Register("SDK", "OnOther", [&](const std::string& t) { heard.push_back("other:" + t); });

    EXPECT_TRUE(MessageRouter::Dispatch("SDK", "OnEvent", "1"));
    EXPECT_THAT(heard, ElementsAre("a:1"));
    heard.clear();
    EXPECT_TRUE(MessageRouter::Dispatch("SDK", "OnEvent", "2"));
    EXPECT_THAT(heard, ElementsAre("a:2", "c:2"));
    EXPECT_FALSE(MessageRouter::Dispatch("Other", "OnEvent", "3"));
}

TEST_F(InteropTest, ResetStaticsClearsClassesMessagesAndReceivers) {
    RecordingClass::Install("Bridge");
    int stale = MessageRouter::Register("SDK", "OnEvent", [](const std::string&) {});
    MessageQueue::SendMessage("SDK", "OnEvent", "x");

    engine::ResetStatics();

    EXPECT_EQ(Registry::FindClass("Bridge"), nullptr);
    EXPECT_EQ(MessageQueue::PendingCount(), 0u);
    EXPECT_FALSE(MessageRouter::Dispatch("SDK", "OnEvent", "x"));
    // A token from before the reset does not remove a receiver registered after it.
    bool heard = false;
    MessageRouter::Register("SDK", "OnEvent", [&](const std::string&) { heard = true; });
    MessageRouter::Unregister(stale);
    EXPECT_TRUE(MessageRouter::Dispatch("SDK", "OnEvent", "x"));
    EXPECT_TRUE(heard);
}

}  // namespace
