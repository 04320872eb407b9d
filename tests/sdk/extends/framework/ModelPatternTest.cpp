/*
 * Runs a small feature model through the shared show and request flow and checks what its listener
 * hears. Show passes the gate, posts to a local server, keeps the record from the reply and then
 * opens the page; the journal gets "show" and "open", or "fail:" with a text. The flow needs state
 * that the fixture sets first: the server's address, the page's row in SDKExtendsResConfig and the
 * bonus pool switch.
 */
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "sdk/core/pages/SDKUIManager.h"
#include "sdk/extends/framework/QzSDKExtends.h"
#include "sdk/extends/framework/SDKExtendsResConfig.h"
#include "sdk/extends/framework/ViewModel.h"
#include "tests/sdk/extends/ExtendsTest.h"
#include "tests/support/LoopbackServer.h"

namespace Zorvik::Marlo::QzSDKExtends::test {
namespace {

struct TestRecord {
    int value = 0;
};

// A feature as the extensions write them: gated by the bonus pool, its page one that no feature
// of this build serves (a withdraw-record value no page opens with).
class TestModel : public ViewModel<TestModel, TestRecord> {
public:
    static constexpr const char* kPath = "/test/feature";

    // Page and gate are passed separately: WithdrawRecord has no switch of its own, so the bonus
    // pool's decides.
    void Show(Listener caller) override { OpenFeature(std::move(caller), ExtendsSceneType::WithdrawRecord, ExtendsSceneType::BonusPool); }

    void ReqStar(Callback success, Callback fail) override {
        // Stored before the request goes out, so the reply finds them.
        SetReqCallBack(std::move(success), std::move(fail));
        RequestPost(kPath, {{"ask", 1}}, [this](const nlohmann::json& data) {
            // Returning false makes the reply count as failed; it happens before the assignment,
            // so commonData keeps its old value.
            if (!data.is_object() || !data.contains("value")) return false;
            commonData = TestRecord{data["value"].get<int>()};
            return true;
        });
    }
};

class ModelPatternTest : public ExtendsTest {
protected:
    ModelPatternTest() {
        server.server.Post(R"(.*/test/feature)", [this](const httplib::Request& req, httplib::Response& res) {
            ++requests;
            lastBody = req.body;
            res.set_content(reply, "application/json");
        });
        server.Start();
        UseServer(server.Url(""));
        SDKExtendsResConfig rows;
        // Without this row the request would still be answered, but the page couldn't open.
        rows.uiConfig.push_back({ExtendsSceneType::WithdrawRecord, kTestPage, ""});
        SDKExtendsResConfig::SetInstance(rows);
        LogIn(0, {"bonus_pool"});
    }

    // Shows the feature and lets its request answer.
    void ShowAndWait() {
        TestModel::Instance().Show(std::make_shared<Journal>(&journal));
        // Ends at the first entry, so the journal must be empty when this is called; an old entry
        // would end the wait at once. The extra Step lets the opening finish.
        StepUntil([this] { return !journal.empty(); });
        Step();
    }
    bool Loading() { return QzSDK::SDKUIManager::Instance().IsShow(QzSDK::SceneType::Loading); }

    engine::test::LoopbackServer server;
    // Atomic because the handler counts on the server's thread.
    std::atomic<int> requests{0};
    std::string lastBody;
    std::string reply = R"({"code":0,"data":{"value":7}})";
    std::vector<std::string> journal;
};

TEST_F(ModelPatternTest, AnAnsweredRequestKeepsTheRecordAndOpensThePage) {
    ShowAndWait();
    EXPECT_EQ(journal, (std::vector<std::string>{"show", "open"}));
    ASSERT_TRUE(TestModel::Instance().commonData);
    EXPECT_EQ(TestModel::Instance().commonData->value, 7);
    // The model's fields travel under "data" in the body.
    EXPECT_EQ(nlohmann::json::parse(lastBody), (nlohmann::json{{"data", {{"ask", 1}}}}));
    EXPECT_TRUE(TestModel::ViewIsShow(ExtendsSceneType::WithdrawRecord));
    EXPECT_FALSE(Loading());
    EXPECT_EQ(LastValues(ExtendsModelBase::kPageShowEvent), (nlohmann::json{{"scene", "WithdrawRecord"}}));
}

// Every refusal answers OnFail with the blank text; the page does not open.
TEST_F(ModelPatternTest, RefusalsAndFailuresReachTheListenerOnly) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        bool requestSent;
    };
    // requestSent separates refusals before the request from those after the reply. With no server
    // it is false because the post doesn't reach this fixture's counter.
    const std::vector<Case> cases = {
        {"gate closed", [this] { LogIn(0); }, false},
        {"switch 2", [this] {
             LogIn(0, {"bonus_pool"});
             QzSDK::FrameConst::loginInfo->configDto.gameScenesMap.bonus_pool = 2; }, false},
        {"no login", [] { QzSDK::FrameConst::loginInfo.reset(); }, false},
        {"refused reply", [this] { reply = R"({"code":5,"message":"no"})"; }, true},
        {"unreadable data", [this] { reply = R"({"code":0,"data":{}})"; }, true},
        {"no server", [this] { UseServer("http://127.0.0.1:9"); }, false},
    };
    for (const auto& c : cases) {
        journal.clear();
        requests = 0;
        reply = R"({"code":0,"data":{"value":7}})";
        UseServer(server.Url(""));
        LogIn(0, {"bonus_pool"});
        // Runs after the good state is restored, so a case differs from a working Show in one
        // point and takes nothing over from the case before.
        c.arrange();
        ShowAndWait();
        EXPECT_EQ(journal, (std::vector<std::string>{"fail:"})) << c.what;
        EXPECT_EQ(requests > 0, c.requestSent) << c.what;
        EXPECT_FALSE(TestModel::ViewIsShow(ExtendsSceneType::WithdrawRecord)) << c.what;
        EXPECT_FALSE(Loading()) << c.what;
    }
}

TEST_F(ModelPatternTest, ShowWhileThePageIsOpenFailsAtOnceWithoutARequest) {
    ShowAndWait();
    journal.clear();
    requests = 0;
    TestModel::Instance().Show(std::make_shared<Journal>(&journal));
    // Checked before a frame is stepped, so the refusal has to come from within Show itself. The
    // five frames after it give a stray request time to arrive.
    EXPECT_EQ(journal, (std::vector<std::string>{"fail:"}));
    StepFrames(5);
    EXPECT_EQ(requests, 0);
}

TEST_F(ModelPatternTest, AMissingPageRowFailsWithoutOnShow) {
    SDKExtendsResConfig::SetInstance(SDKExtendsResConfig{});
    ShowAndWait();
    // The reply is good here and the failure comes from the page lookup, so the text is the
    // manager's instead of blank.
    EXPECT_EQ(journal, (std::vector<std::string>{std::string("fail:") + QzSDK::SDKUIManager::kMissingConfig}));
    EXPECT_FALSE(Loading()) << "the cover went before the page was asked for";
}

TEST_F(ModelPatternTest, AHiddenPageShownAgainHearsOnOpenOnly) {
    ShowAndWait();
    // Once hidden, the page no longer makes a second Show fail.
    QzSDK::SDKUIManager::Instance().HideView(ExtendsSceneType::WithdrawRecord);
    journal.clear();
    ShowAndWait();
    EXPECT_EQ(journal, (std::vector<std::string>{"open"}));
}

TEST_F(ModelPatternTest, ASecondRequestReplacesTheStoredCallbacks) {
    std::vector<std::string> calls;
    auto& model = TestModel::Instance();
    // Set by hand because ReqStar is called here without Show.
    model.sceneType = ExtendsSceneType::WithdrawRecord;
    model.ReqStar([&] { calls.push_back("first"); }, [&] { calls.push_back("first-fail"); });
    model.ReqStar([&] { calls.push_back("second"); }, [&] { calls.push_back("second-fail"); });
    StepUntil([&] { return calls.size() >= 2; });
    // Two replies arrive but the model holds one pair of callbacks, so the second pair hears both
    // and the first hears neither.
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "second"}));
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDKExtends::test
