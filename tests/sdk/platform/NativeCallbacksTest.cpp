/*
 * Checks the table that matches answers from the native side to the callbacks waiting for them.
 * Binding a callback gives an id as text; an answer comes back as that id, a '|' and the payload,
 * and the table passes on the payload and drops the entry once it has had its last answer. The
 * first tests call the table directly, while the later ones send the answer through the engine's
 * message queue and need a Step before it arrives.
 */
#include "sdk/platform/NativeCallbacks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/interop/MessageQueue.h"
#include "sdk/platform/NativeProtocol.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScriptedHost.h"

namespace Zorvik::Marlo::Platform {
namespace {

using engine::test::LogCapture;
using engine::test::ScriptedHost;

class NativeCallbacksTest : public engine::test::EngineTest {
protected:
    NativeCallbacks& table() { return NativeCallbacks::Instance(); }

    // Binds a one-shot callback that records its payload, so the order and content of answers show
    // what the table delivered.
    std::string Bind() {
        return table().bindCallBack([this](const std::string& p) { answers.push_back(p); });
    }

    std::vector<std::string> answers;
};

TEST_F(NativeCallbacksTest, IdsCountFromOne) {
    // A test starts with a fresh table; ids left over from another test would make these numbers
    // wrong.
    EXPECT_EQ(Bind(), "1");
    EXPECT_EQ(Bind(), "2");
    EXPECT_EQ(table().lastCallbackId(), 2);
}

TEST_F(NativeCallbacksTest, PayloadIsEverythingAfterTheId) {
    std::string a = Bind(), b = Bind(), c = Bind();
    // An id with no '|' after it is a valid answer with an empty payload.
    table().SDKCallBack(a);
    table().SDKCallBack(b + "|success|{}");
    // A reply with a stray '|' keeps every field, so its consumer sees the damage.
    table().SDKCallBack(c + "|success|{\"n\":\"x|y\"}|hdr");
    EXPECT_EQ(answers, (std::vector<std::string>{"", "success|{}", "success|{\"n\":\"x|y\"}|hdr"}));
}

TEST_F(NativeCallbacksTest, OneShotEntryIsDroppedAfterItsAnswer) {
    std::string id = Bind();
    table().SDKCallBack(id + "|success");
    EXPECT_FALSE(table().IsPending(id));
    LogCapture log;
    table().SDKCallBack(id + "|success");
    // Still one answer: the second reply with the same id is logged and dropped.
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_TRUE(log.Contains("no callback for id " + id));
}

TEST_F(NativeCallbacksTest, KeptEntryLivesUntilItsLastAnswer) {
    // The second function tells the table which payload is the last one. The first "close" is
    // delivered and then ends the entry, so the second finds nobody and three of the four events
    // are recorded.
    std::string id = table().bindCallBack([this](const std::string& p) { answers.push_back(p); },
                                          [](const std::string& p) { return p == "close"; });
    for (const char* event : {"loadShow", "rewardFinish", "close", "close"}) table().SDKCallBack(id + "|" + event);
    EXPECT_EQ(answers, (std::vector<std::string>{"loadShow", "rewardFinish", "close"}));
    EXPECT_EQ(table().PendingCount(), 0u);
}

TEST_F(NativeCallbacksTest, UnknownIdCallsNothing) {
    Bind();
    LogCapture log;
    table().SDKCallBack("99|success");
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(log.Contains("no callback for id 99"));
    // The entry that was bound first keeps waiting; a wrong id must not use it up.
    EXPECT_EQ(table().PendingCount(), 1u);
}

TEST_F(NativeCallbacksTest, CallbackMayBindAndBeAnsweredFromInside) {
    std::string inner;
    // The callback changes the table while the table is in the middle of calling it, so the
    // dispatch must not rely on its entry or position staying put. The outer callback records
    // nothing itself, which leaves "nested" as the single answer.
    std::string outer = table().bindCallBack([&](const std::string&) {
        inner = Bind();
        table().SDKCallBack(inner + "|nested");
    });
    table().SDKCallBack(outer + "|x");
    EXPECT_EQ(answers, (std::vector<std::string>{"nested"}));
    EXPECT_EQ(table().PendingCount(), 0u);
}

TEST_F(NativeCallbacksTest, RecordAndHeaderNeverReachTheLog) {
    std::string id = Bind();
    LogCapture log;
    table().SDKCallBack(id + "|success|{\"inviteCode\":\"INV777\"}|HEADERTEXT");
    ASSERT_EQ(answers.size(), 1u);
    // The payload carries personal data and the header, so no log line may repeat either. The id
    // and the result word are enough to follow a call and must be there.
    for (const auto& line : log.lines) {
        EXPECT_EQ(line.find("INV777"), std::string::npos) << line;
        EXPECT_EQ(line.find("HEADERTEXT"), std::string::npos) << line;
    }
    EXPECT_TRUE(log.Contains("id " + id));
    EXPECT_TRUE(log.Contains("success"));
}

TEST_F(NativeCallbacksTest, HostMessagesArriveWithTheNextFrame) {
    std::string id = Bind();
    ScriptedHost::Reply(id, "success");
    // The reply is queued at this point and is delivered by the next Step.
    EXPECT_TRUE(answers.empty());
    Step();
    EXPECT_EQ(answers, (std::vector<std::string>{"success"}));
}

// Stands in for the persistent host component, which forwards its callback entry to the table.
class ForwardingHost : public engine::Component {
public:
    int taken = 0;
    bool ReceiveMessage(std::string_view method, const std::string& text) override {
        // Returning false leaves a message for some other method unclaimed, while true below marks
        // it as taken.
        if (method != NativeProtocol::CallbackMethod) return false;
        ++taken;
        NativeCallbacks::Instance().SDKCallBack(text);
        return true;
    }
};

TEST_F(NativeCallbacksTest, SceneHostTakesTheMessageOnce) {
    auto* host = engine::GameObject::Create(NativeProtocol::HostObjectName)->AddComponent<ForwardingHost>();
    std::string id = Bind();
    ScriptedHost::Reply(id, "success");
    Step();
    // One message taken and one answer recorded show that the table doesn't get the message a
    // second time by a direct route when a scene object has handled it.
    EXPECT_EQ(host->taken, 1);
    EXPECT_EQ(answers, (std::vector<std::string>{"success"}));
}

TEST_F(NativeCallbacksTest, AnswerLaterNeverAnswersInsideTheCall) {
    std::string id = Bind();
    NativeCallbacks::AnswerLater(id, "fail");
    // A caller may not have finished its own setup when the call returns, so even a failure known
    // at once waits for the next frame.
    EXPECT_TRUE(answers.empty());
    Step();
    EXPECT_EQ(answers, (std::vector<std::string>{"fail"}));
}

}  // namespace
}  // namespace Zorvik::Marlo::Platform
