/*
 * Checks the event centre, which keeps lists of handlers under names and calls them on Notify.
 * Most tests register handlers that append to a shared list of calls, notify, and compare that
 * list; a log capture opened just before the step under test counts its warnings and errors.
 * Together they fix the rules for order, matching signatures, dead owners, failing handlers and
 * changes made during a notification.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "foundation/EventCenter.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class EventCenterTest : public test::EngineTest {
protected:
    std::vector<std::string> calls;
    // Each comparison adds 0 or 1, so the sum is the number of matching log entries.
    int warnings(const test::LogCapture& log) const {
        int n = 0;
        for (auto t : log.types) n += t == LogType::Warning;
        return n;
    }
    int errors(const test::LogCapture& log) const {
        int n = 0;
        for (auto t : log.types) n += t == LogType::Error;
        return n;
    }
};

TEST_F(EventCenterTest, NotifyingANameNobodyListensToDoesNothing) {
    test::LogCapture log;
    EXPECT_EQ(EventCenter::Notify("nobody"), 0);
    EXPECT_EQ(EventCenter::Notify<float>("nobody", 1.5f), 0);
    EXPECT_TRUE(log.lines.empty());
    // -1 means the name is unknown; a name whose handlers were all removed gives 0 instead.
    EXPECT_EQ(EventCenter::HandlerCount("nobody"), -1);
}

TEST_F(EventCenterTest, HandlersRunInRegistrationOrderOncePerRegistration) {
    auto a = EventCenter::Register("DiamondInit", [this] { calls.push_back("a"); });
    EventCenter::Register("DiamondInit", [this] { calls.push_back("b"); });
    auto again = EventCenter::Register("DiamondInit", [this] { calls.push_back("a"); });
    EventCenter::Notify("DiamondInit");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a"}));

    // One removal takes one registration away.
    EXPECT_TRUE(EventCenter::Unregister("DiamondInit", again));
    calls.clear();
    EventCenter::Notify("DiamondInit");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(EventCenter::Unregister("DiamondInit", a));
    EXPECT_EQ(EventCenter::HandlerCount("DiamondInit"), 1);
}

TEST_F(EventCenterTest, AHandlerOfAnotherSignatureIsRefusedWithAnError) {
    EventCenter::Register("coins", [this] { calls.push_back("plain"); });
    test::LogCapture log;
    auto refused = EventCenter::Register<float>("coins", [this](float) { calls.push_back("float"); });
    // A refused registration gives back a handle that tests false.
    EXPECT_FALSE(refused);
    EXPECT_EQ(errors(log), 1);
    EXPECT_TRUE(log.Contains("coins"));
    EventCenter::Notify("coins");
    EXPECT_EQ(calls, (std::vector<std::string>{"plain"}));

    // Removal with the wrong signature is refused and removes nothing.
    auto floatHandle = EventCenter::Handle{42, typeid(void(float))};
    std::string error;
    EXPECT_FALSE(EventCenter::Unregister("coins", floatHandle, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(EventCenter::HandlerCount("coins"), 1);
}

TEST_F(EventCenterTest, HandlersOfADestroyedOwnerAreDroppedWithOneWarning) {
    auto* owner = GameObject::Create("owner");
    auto* keeper = GameObject::Create("keeper");
    // The last argument ties the handler to an object; the handler is not called once that object
    // is destroyed.
    EventCenter::Register("cash", [this] { calls.push_back("dead"); }, owner);
    EventCenter::Register("cash", [this] { calls.push_back("live"); }, keeper);
    Destroy(owner);
    Step();

    // Opened after the destruction, so only what Notify logs is counted.
    test::LogCapture log;
    EventCenter::Notify("cash");
    EXPECT_EQ(calls, (std::vector<std::string>{"live"}));
    EXPECT_EQ(warnings(log), 1);
    EXPECT_EQ(EventCenter::HandlerCount("cash"), 1);

    // The first pass already took the dead handler off the list, so the second has nothing to warn
    // about.
    test::LogCapture second;
    EventCenter::Notify("cash");
    EXPECT_TRUE(second.lines.empty());
    EXPECT_EQ(calls, (std::vector<std::string>{"live", "live"}));
}

TEST_F(EventCenterTest, RemovingTheOnlyHandlerKeepsTheNameUsable) {
    auto only = EventCenter::Register("bonus", [this] { calls.push_back("first"); });
    EventCenter::Unregister("bonus", only);
    EXPECT_EQ(EventCenter::HandlerCount("bonus"), 0);
    EXPECT_EQ(EventCenter::Notify("bonus"), 0);
    EXPECT_TRUE(calls.empty());
    // The emptied name takes any handler again, even of another signature.
    EXPECT_TRUE(EventCenter::Register<float>("bonus", [this](float v) { calls.push_back(std::to_string(v)); }));
    EventCenter::Notify<float>("bonus", 0.25f);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(EventCenterTest, FloatAndMultipleArgumentsArriveUnchanged) {
    float got = 0;
    EventCenter::Register<float>("amount", [&](float v) { got = v; });
    EventCenter::Notify<float>("amount", 12.375f);
    // 12.375 is exact in binary, so plain equality is enough.
    EXPECT_EQ(got, 12.375f);

    std::string joined;
    EventCenter::Register<int, std::string, double, bool>(
        "four", [&](int a, std::string b, double c, bool d) { joined = std::to_string(a) + b + std::to_string(c) + (d ? "y" : "n"); });
    // The types are spelled out to match the registration, as "x" alone is not a std::string.
    // std::to_string writes 0.5 with six decimals, hence "7x0.500000y".
    EventCenter::Notify<int, std::string, double, bool>("four", 7, "x", 0.5, true);
    EXPECT_EQ(joined, "7x0.500000y");
}

// One handler that fails, or arguments some handler cannot take, must not keep the rest from
// hearing the event.
TEST_F(EventCenterTest, EveryHandlerIsCalledWhenOneFails) {
    EventCenter::Register("tick", [this] { calls.push_back("before"); });
    EventCenter::Register("tick", [] { throw std::runtime_error("broken handler"); });
    EventCenter::Register("tick", [this] { calls.push_back("after"); });
    test::LogCapture log;
    // Notify returns how many handlers failed: the exception is caught and logged, and the handler
    // after it still runs.
    EXPECT_EQ(EventCenter::Notify("tick"), 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"before", "after"}));
    EXPECT_TRUE(log.Contains("broken handler"));

    // Arguments of the wrong type: every handler is reported, none runs, nothing throws.
    calls.clear();
    // All three handlers take no arguments, so each counts as failed, including the one that would
    // have thrown.
    EXPECT_EQ(EventCenter::Notify<int>("tick", 3), 3);
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventCenterTest, HandlersMayChangeTheListDuringANotification) {
    // Captured by reference, because the handle is known only once Register has returned; it has
    // to outlive the notifications below.
    EventCenter::Handle self;
    self = EventCenter::Register("once", [this, &self] {
        calls.push_back("once");
        EventCenter::Unregister("once", self);
        // Joins the list during the pass but is first called by the next Notify. By then the
        // original handler is gone, so "once" is not repeated.
        EventCenter::Register("once", [this] { calls.push_back("added"); });
    });
    EventCenter::Notify("once");
    EXPECT_EQ(calls, (std::vector<std::string>{"once"}));  // the pass visits the list as it began
    EventCenter::Notify("once");
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "added"}));
}

TEST_F(EventCenterTest, ClearForgetsEveryName) {
    EventCenter::Register("a", [this] { calls.push_back("a"); });
    EventCenter::Clear();
    EventCenter::Notify("a");
    EXPECT_TRUE(calls.empty());
    // Clearing removes the names themselves, so the count is -1 and not the 0 left by removing
    // handlers one by one.
    EXPECT_EQ(EventCenter::HandlerCount("a"), -1);
}

}  // namespace
