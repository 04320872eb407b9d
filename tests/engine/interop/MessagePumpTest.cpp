#include <gtest/gtest.h>

#include "engine/interop/MessagePump.h"
#include "engine/interop/MessageQueue.h"
#include "engine/interop/MessageRouter.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class Receiver : public Component {
public:
    std::vector<std::string> got;
    bool ReceiveMessage(std::string_view method, const std::string& text) override {
        if (method != "OnCallback") return false;
        got.push_back(text);
        return true;
    }
};

class MessagePumpTest : public test::EngineTest {};

TEST_F(MessagePumpTest, HostMessagesReachTheNamedSceneObjectAtFrameStart) {
    auto* r = GameObject::Create("SDKHost")->AddComponent<Receiver>();
    interop::MessagePump::EnsureInCurrentWorld();
    interop::MessageQueue::SendMessage("SDKHost", "OnCallback", "success|{}|h");
    EXPECT_TRUE(r->got.empty());
    Step();
    EXPECT_EQ(r->got, (std::vector<std::string>{"success|{}|h"}));
}

TEST_F(MessagePumpTest, FallsBackToTheRouterAndLogsWhatNobodyTakes) {
    interop::MessagePump::EnsureInCurrentWorld();
    std::string routed;
    interop::MessageRouter::Register("Headless", "OnCallback", [&](const std::string& t) { routed = t; });
    interop::MessageQueue::SendMessage("Headless", "OnCallback", "x");
    interop::MessageQueue::SendMessage("Nobody", "OnCallback", "y");
    test::LogCapture logs;
    Step();
    EXPECT_EQ(routed, "x");
    EXPECT_TRUE(logs.Contains("Nobody"));
}

}  // namespace
