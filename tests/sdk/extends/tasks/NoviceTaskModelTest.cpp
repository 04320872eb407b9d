#include <optional>
#include <string>
#include <vector>

#include "sdk/core/features/FeatureRegistry.h"
#include "sdk/extends/score/UserScoreInfo.h"
#include "sdk/extends/tasks/NoviceTaskFeature.h"
#include "sdk/extends/tasks/NoviceTaskModel.h"
#include "sdk/extends/tasks/QzNoviceTaskView.h"
#include "engine/ui/Button.h"
#include "engine/ui/TestInput.h"
#include "tests/support/ScreenFrame.h"
#include "sdk/rewards/card/CardHooks.h"
#include "tests/sdk/extends/ExtendsTest.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/RewardServerFixture.h"

namespace Zorvik::Marlo::QzSDKExtends::test {
namespace {

using Json = nlohmann::json;

// The novice task against the local reward server: a logged-in player with the envelope's
// switch on, an envelope of the test's kind and the first advert's eCPM the test chooses.
class NoviceTaskModelTest : public ExtendsTest {
protected:
    NoviceTaskModelTest() {
        UseServer(server.url());
        login = server.LoginDevice("novice-device", "US");
        EXPECT_TRUE(login.ok);
        Json record = login.loginInfo;
        record["configDto"]["gameScenesMap"]["new_user_envelope"] = 1;
        QzSDK::FrameConst::loginInfo = QzSDK::LoginInfo::FromJson(record);
        QzSDK::FrameConst::SetAdHeader(login.adHeader);
        Ecpm(0);
    }

    void Ecpm(float value) { host.AnswerValue(Platform::NativeProtocol::GetFirstAdEcpm, value); }
    void Admin(const Json& setting) { server.SetAdminForUser(login.userId, setting); }
    // Bands as {min, max, canTake}.
    static Json Bands(std::vector<std::array<double, 3>> bands) {
        Json out = Json::array();
        int id = 0;
        for (const auto& b : bands)
            out.push_back({{"minECPM", b[0]}, {"maxECPM", b[1]}, {"canTake", static_cast<int>(b[2])}, {"id", ++id}});
        return out;
    }

    // Opens the task without the cover; the listener's calls, once it has heard or the page opened.
    std::vector<std::string> Show() {
        std::vector<std::string> journal;
        NoviceTaskModel::Instance().ShowWithoutLoading(std::make_shared<Journal>(&journal));
        EXPECT_TRUE(StepUntil([&] { return !journal.empty() || RewardPageOpen(); }));
        Step();
        return journal;
    }
    bool RewardPageOpen() const { return QzSDK::SDKUIManager::Instance().IsShow(ExtendsSceneType::NoviceTaskReward); }
    size_t ReportsOf(const std::string& event) const {
        size_t n = 0;
        for (const auto& name : Reports()) n += name == event;
        return n;
    }

    engine::test::RewardServerFixture server;
    engine::test::RewardServerFixture::Login login;
};

TEST_F(NoviceTaskModelTest, TheFirstAdvertsEcpmIsWalkedThroughTheBandsInOrder) {
    struct Case {
        const char* name;
        float ecpm;
        Json bands;
        bool offered;
    };
    const Json allowedThenRefused = Bands({{0, 5, 1}, {5, -1, 0}});
    const std::vector<Case> cases = {
        {"no advert yet: no check", 0, Bands({{0, -1, 0}}), true},
        {"above the allowed band, in the refused one", 7.5f, allowedThenRefused, false},
        {"inside the allowed band", 4.99f, allowedThenRefused, true},
        {"a band's own maxECPM is outside it", 5, Bands({{0, 5, 0}}), true},
        {"an allowing band does not end the walk", 6, Bands({{0, -1, 1}, {5, 10, 0}}), false},
        {"no bands", 9, Json::array(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Admin({{"withdraw", {{"envelope", {{"rewardType", 1}, {"ecpmItems", c.bands}}}}}});
        Ecpm(c.ecpm);
        size_t refusals = ReportsOf(NoviceTaskModel::kEcpmRefusedEvent);
        std::vector<std::string> journal = Show();
        EXPECT_EQ(RewardPageOpen(), c.offered);
        if (c.offered) {
            ASSERT_TRUE(NoviceTaskModel::Instance().commonData);
            EXPECT_DOUBLE_EQ(NoviceTaskModel::Instance().commonData->cash, 0.3);
            QzSDK::SDKUIManager::Instance().DestroyView(ExtendsSceneType::NoviceTaskReward);
            Step();
        } else {
            EXPECT_EQ(journal, (std::vector<std::string>{"fail:"}));
            EXPECT_EQ(ReportsOf(NoviceTaskModel::kEcpmRefusedEvent), refusals + 1);
        }
    }
}

// A coin envelope takes the coin reply's reward as its cash (a server of the test's own, for
// rewards the local server's whole coins cannot give).
TEST_F(NoviceTaskModelTest, ACoinEnvelopeOpensOnlyWithCoinsAboveZero) {
    struct Case {
        const char* reward;
        bool offered;
    };
    engine::test::LoopbackServer coins;
    std::string reward;
    coins.server.Post(std::string(wire::kNoviceEnvelopePath), [](const auto&, auto& res) {
        res.set_content(R"({"code":0,"data":{"cash":"3","rewardType":2,"currency":"USD"}})", "application/json");
    });
    coins.server.Post(std::string(wire::kNoviceCoinPath), [&reward](const auto&, auto& res) {
        res.set_content(R"({"code":0,"data":{"reward":")" + reward + R"(","balance":"120.5"}})", "application/json");
    });
    coins.Start();
    UseServer(coins.Url(""));
    std::vector<double> heard;
    UserScoreInfo::scoreListener().AddListener([&](double coin, double) { heard.push_back(coin); });
    for (const Case& c : {Case{"0", false}, Case{"0.5", true}}) {
        SCOPED_TRACE(c.reward);
        reward = c.reward;
        heard.clear();
        size_t failures = ReportsOf(NoviceTaskModel::kFailEvent);
        std::vector<std::string> journal = Show();
        EXPECT_EQ(RewardPageOpen(), c.offered);
        if (c.offered) {
            ASSERT_TRUE(NoviceTaskModel::Instance().commonData);
            EXPECT_DOUBLE_EQ(NoviceTaskModel::Instance().commonData->cash, 0.5);
            EXPECT_EQ(heard, (std::vector<double>{120.5}));
        } else {
            EXPECT_EQ(journal, (std::vector<std::string>{"fail:"}));
            EXPECT_EQ(ReportsOf(NoviceTaskModel::kFailEvent), failures + 1);
            EXPECT_TRUE(heard.empty());
        }
    }
}

TEST_F(NoviceTaskModelTest, TheNoviceCoinsAreCreditedOncePerAccount) {
    Admin({{"malls", {{"noviceCoin", 40}}}});
    std::vector<double> rewards;
    for (int i = 0; i < 2; ++i) {
        NoviceTaskModel::Instance().ReqCoin([&](double reward) { rewards.push_back(reward); });
        ASSERT_TRUE(StepUntil([&] { return rewards.size() == static_cast<size_t>(i + 1); }));
    }
    EXPECT_EQ(rewards, (std::vector<double>{40, -1}));
}

// Refusals reach the caller with their code: the server's, or -2 without a reply.
TEST_F(NoviceTaskModelTest, TheEnvelopesFailureCarriesItsCode) {
    struct Case {
        const char* name;
        bool deadServer;
        int code;
    };
    for (const Case& c : {Case{"refused", false, 7}, Case{"no reply", true, -2}}) {
        SCOPED_TRACE(c.name);
        if (c.deadServer) UseServer("http://127.0.0.1:9");
        else Admin({{"faults", {{"/api/novice/envelope", {{"code", 7}, {"message", "closed"}}}}}});
        std::optional<int> code;
        NoviceTaskModel::Instance().ReqNewUserEnvelope(nullptr, [&](int got, const std::string&) { code = got; });
        ASSERT_TRUE(StepUntil([&] { return code.has_value(); }));
        EXPECT_EQ(*code, c.code);
    }
}

TEST_F(NoviceTaskModelTest, AClosedGateRefusesAtOnce) {
    // The gate: the envelope's switch off.
    Json record = login.loginInfo;
    record["configDto"]["gameScenesMap"]["new_user_envelope"] = 0;
    QzSDK::FrameConst::loginInfo = QzSDK::LoginInfo::FromJson(record);
    std::vector<std::string> journal;
    NoviceTaskModel::Instance().Show(std::make_shared<Journal>(&journal));
    EXPECT_EQ(journal, (std::vector<std::string>{"fail:"}));
    EXPECT_FALSE(NoviceTaskModel::Instance().commonData);
}

TEST_F(NoviceTaskModelTest, TheGatewaysOpenerAndTheCardReachTheModel) {
    std::vector<std::string> journal;
    ASSERT_TRUE(QzSDK::FeatureRegistry::Call(NoviceTaskFeature::kOpenNoviceTask,
                                             QzSDK::PageListener(std::make_shared<Journal>(&journal))));
    EXPECT_TRUE(StepUntil([&] { return RewardPageOpen(); }));
    // The card's hook hears the code of a refusal.
    Admin({{"faults", {{"/api/novice/envelope", {{"code", 9}}}}}});
    std::optional<int> code;
    QzSDK::CardHooks::Get().reqNewUserEnvelope(nullptr, [&](int got, const std::string&) { code = got; });
    ASSERT_TRUE(StepUntil([&] { return code.has_value(); }));
    EXPECT_EQ(*code, 9);
}

// The reward box, opened directly (nothing in the system opens it): one tap plays the opening
// once, locked meanwhile, then the reward page opens with the model's envelope.
TEST_F(NoviceTaskModelTest, TheBoxOpensOnceThenTheRewardPage) {
    engine::test::ScreenFrame frame{*world};
    engine::test::EnsureEventSystem();
    QzSDK::QzNewUserAmount envelope;
    envelope.cash = 0.3;
    envelope.rewardType = 1;
    NoviceTaskModel::Instance().commonData = envelope;
    QzSDK::SDKUIManager::Instance().ShowView(ExtendsSceneType::NoviceTask, nullptr);
    Step();
    auto* go = QzSDK::SDKUIManager::Instance().GetExtendsView(ExtendsSceneType::NoviceTask);
    ASSERT_TRUE(go);
    auto* box = go->GetComponent<QzNoviceTaskView>();
    ASSERT_TRUE(QzSDK::SDKUIManager::Instance().IsShow(ExtendsSceneType::NoviceTask));
    engine::test::Tap(box->root->gameObject());
    Step();
    ASSERT_TRUE(box->isLockView) << "the tap opened the box";
    StepSeconds(0.9);
    EXPECT_TRUE(box->isLockView);
    engine::test::Tap(box->root->gameObject());  // a second tap changes nothing
    box->CloseView(true);                        // nor does closing while it plays
    Step();
    frame.Capture("novice_task_box_opening.png");
    EXPECT_TRUE(QzSDK::SDKUIManager::Instance().IsShow(ExtendsSceneType::NoviceTask));
    StepSeconds(1.6);
    EXPECT_FALSE(QzSDK::SDKUIManager::Instance().IsShow(ExtendsSceneType::NoviceTask));
    EXPECT_TRUE(RewardPageOpen());
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDKExtends::test
