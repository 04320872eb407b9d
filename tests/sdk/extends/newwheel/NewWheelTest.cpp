#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TestInput.h"
#include "protocol/Envelope.h"
#include "protocol/NewWheel.h"
#include "sdk/core/features/FeatureRegistry.h"
#include "sdk/core/pages/ShowGate.h"
#include "sdk/core/pages/SDKUIManager.h"
#include "sdk/core/startup/HeaderUtils.h"
#include "sdk/extends/newwheel/NewWheelFeature.h"
#include "sdk/extends/newwheel/QzNewWheelItem.h"
#include "sdk/extends/newwheel/QzNewWheelModel.h"
#include "sdk/extends/newwheel/QzNewWheelView.h"
#include "sdk/rewards/claims/QzRewardView.h"
#include "foundation/ButtonCustom.h"
#include "tests/sdk/extends/ExtendsTest.h"
#include "tests/support/RewardServerFixture.h"
#include "tests/support/ScreenFrame.h"

namespace Zorvik::Marlo::QzSDKExtends::test {
namespace {

namespace nw = wire::newwheel;
using nlohmann::json;

// Where the ring rests for segment k of n with offset e: inside segment k under the pointer.
TEST(NewWheelAngleTest, TheTargetKeepsThePointerInsideThePrizeSegment) {
    struct Case {
        int n, k, bound;
        float target0;  // target with e = 0
    };
    for (const Case& c : {Case{8, 2, 20, -1530}, Case{5, 1, 34, -1512}, Case{10, 9, 16, -1764},
                          Case{180, 3, 0, -1446}, Case{200, 5, 0, -1449}}) {
        EXPECT_EQ(QzNewWheelView::OffsetBound(c.n), c.bound) << c.n;
        EXPECT_FLOAT_EQ(QzNewWheelView::TargetAngle(c.n, c.k, 0), c.target0) << c.n;
        const float width = 360.0f / static_cast<float>(c.n);
        for (int e : {-c.bound, 0, c.bound}) {
            // The segment's middle sits at (k + 0.5) c on the ring; its content is turned back
            // by c / 2, so it rests at rest + k c, which must be e from the zero direction.
            float rest = QzNewWheelView::TargetAngle(c.n, c.k, e) + width * static_cast<float>(c.k);
            float off = rest - 360.0f * std::round(rest / 360.0f);
            EXPECT_LT(std::abs(off), width / 2) << c.n << " e " << e;
        }
    }
}

// The gates the wheel shares with the core's pages.
TEST(ShowGateTest, OpeningsFollowFirstTimesLockTimesAndTheDailyCap) {
    struct Case {
        int firstTimes, lockTimes, levelMaxPerDay, currentLevel;
        std::vector<bool> opens;  // attempt by attempt, long after the last closing
    };
    for (const Case& c : {Case{2, 3, -1, 0, {false, true, false, false, true, false, false, true}},
                          Case{0, 0, -1, 0, {true, true, true}}, Case{0, 0, 5, 5, {false, false}},
                          Case{0, 0, 5, 4, {true}}}) {
        QzSDK::ShowGate gate;
        QzSDK::QzGameSceneConfig config;
        config.firstTimes = c.firstTimes;
        config.lockTimes = c.lockTimes;
        config.levelMaxPerDay = c.levelMaxPerDay;
        std::vector<bool> opens;
        for (size_t i = 0; i < c.opens.size(); ++i)
            opens.push_back(gate.IsTimeToShow("NewLuckyWheel", &config, c.currentLevel, 1e9));
        EXPECT_EQ(opens, c.opens) << c.firstTimes << "/" << c.lockTimes << "/" << c.levelMaxPerDay;
    }
}

TEST(ShowGateTest, InterstitialsComeFirstAndThenEveryNthClosing) {
    QzSDK::QzGameSceneConfig config;
    config.firstInterstitial = 1;
    config.screenInterstitial = 3;
    QzSDK::ShowGate gate;
    std::vector<bool> due;
    for (int i = 0; i < 7; ++i) due.push_back(gate.IsShowInterstitialAd("NewLuckyWheel", &config));
    EXPECT_EQ(due, (std::vector<bool>{true, false, false, true, false, false, true}));
    EXPECT_FALSE(QzSDK::ShowGate().IsShowInterstitialAd("NewLuckyWheel", nullptr));
}

// The wheel against the local reward server, as a new player reaches it after a level.
class NewWheelTest : public ExtendsTest {
protected:
    NewWheelTest() {
        engine::test::EnsureEventSystem();
        UseServer(server.url());
        login = server.LoginDevice("wheel-device", "ID");
        EXPECT_TRUE(login.ok);
        json info = login.loginInfo;
        info["configDto"]["gameScenesMap"]["new_lucky_wheel"] = 1;
        QzSDK::FrameConst::loginInfo = QzSDK::LoginInfo::FromJson(info);
        QzSDK::FrameConst::SetAdHeader(login.adHeader);
    }
    void Setting(const json& wheel) { server.SetAdmin("wheel-device", {{nw::kAdminMember, wheel}, {"country", "ID"}}); }
    QzNewWheelView* Page() {
        auto* go = QzSDK::SDKUIManager::Instance().GetExtendsView(ExtendsSceneType::NewLuckyWheel);
        return go && go->activeInHierarchy() ? go->GetComponent<QzNewWheelView>() : nullptr;
    }
    static bool RewardShown() {
        auto* go = QzSDK::SDKUIManager::Instance().GetCommonView(QzSDK::SceneCommonType::RewardView);
        return go && go->activeInHierarchy();
    }
    QzNewWheelView* Open() {
        EXPECT_TRUE(QzSDK::FeatureRegistry::Call(NewWheelFeature::kOpenSlot, std::make_shared<Journal>(&journal)));
        StepUntil([&] { return Page() != nullptr; });
        StepFrames(2);  // the page's start
        return Page();
    }

    engine::test::RewardServerFixture server;
    engine::test::RewardServerFixture::Login login;
    std::vector<std::string> journal;
};

TEST_F(NewWheelTest, TheSegmentsFollowTheServersWheel) {
    struct Case {
        int segments;
        float scale;
    };
    for (const Case& c : {Case{8, 0.75f}, Case{5, 1.0f}, Case{10, 0.6f}}) {
        Setting({{nw::kSegments, c.segments}});
        QzNewWheelView* page = Open();
        ASSERT_TRUE(page) << c.segments;
        ASSERT_EQ(page->items.size(), static_cast<size_t>(c.segments));
        auto* item = page->items[1].get();
        EXPECT_NEAR(item->iconImage->transform()->localScale().x, c.scale, 1e-5) << c.segments;
        EXPECT_NEAR(item->transform()->localEulerAngles().z, 1.5f * 360.0f / static_cast<float>(c.segments), 1e-3);
        StepSeconds(4);  // the back button grows in after 3 s
        page->isLockView = false;
        page->CloseView(true);
        StepFrames(2);
        EXPECT_FALSE(Page());
    }
}

// The first spin of a new player is guided and needs no advert; the ring rests on the server's
// prize and the prize goes to the reward page. An id no segment has pays nothing and unlocks.
TEST_F(NewWheelTest, TheFirstSpinRestsOnTheServersPrize) {
    struct Case {
        const char* prize;
        int wheelId;  // 0: no segment
        bool rewardPage;
    };
    int spins = 0;
    for (const Case& c : {Case{nw::kPrizeCoin, 1, true}, Case{nw::kPrizeCash, 2, true}, Case{nw::kPrizeNone, 3, false},
                          Case{nw::kPrizeUnknown, 0, false}}) {
        Setting({{nw::kPrize, c.prize}});
        QzNewWheelModel::Instance().isPlay = true;  // as Play: a spin at once, no advert
        QzNewWheelView* page = Open();
        ASSERT_TRUE(page) << c.prize;
        engine::Ref<QzNewWheelView> alive(page);
        // The spin's answer, then the 4 s turn.
        StepUntil([&] { return engine::tween::DOTween::IsTweening(page->itemParent.get()) || !page->isLockView; });
        StepSeconds(4.2);
        if (c.wheelId) {
            float rest = page->itemParent->localEulerAngles().z + 45.0f * static_cast<float>(c.wheelId - 1);
            float off = rest - 360.0f * std::round(rest / 360.0f);
            EXPECT_LT(std::abs(off), 22.5f) << c.prize;
            ++spins;
        }
        StepSeconds(1.5);
        EXPECT_FALSE(alive.get() && alive->isLockView) << c.prize;
        EXPECT_EQ(RewardShown(), c.rewardPage) << c.prize;
        EXPECT_EQ(QzNewWheelModel::currentLevel(), spins) << c.prize;
        QzSDK::SDKUIManager::Instance().DestroyView(QzSDK::SceneCommonType::RewardView);
        QzSDK::SDKUIManager::Instance().DestroyView(ExtendsSceneType::NewLuckyWheel);
        StepFrames(2);
    }
}

// A new player's first spin is the guide's tap and plays no advert; the next opening's spin
// needs one, and a tap while the advert is on its way only clicks.
TEST_F(NewWheelTest, TheGuidedFirstSpinNeedsNoAdvert) {
    auto adverts = [&] { return host.CallsTo(Platform::NativeProtocol::PlayAd).size(); };
    QzNewWheelView* page = Open();
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->isHideAds) << "the guide opened for a player without coins";
    EXPECT_FALSE(page->isAdTips->activeSelf());
    StepSeconds(1);  // the guide's hand
    engine::test::Tap(page->playBtn->gameObject());
    StepUntil([&] { return engine::tween::DOTween::IsTweening(page->itemParent.get()); });
    EXPECT_TRUE(page->isLockView);
    EXPECT_EQ(adverts(), 0u);
    StepSeconds(6);
    EXPECT_EQ(QzNewWheelModel::currentLevel(), 1);
    EXPECT_FALSE(Page()) << "one spin an opening: the page closed itself";
    QzSDK::SDKUIManager::Instance().DestroyView(QzSDK::SceneCommonType::RewardView);
    StepFrames(2);

    page = Open();
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->isHideAds);
    EXPECT_TRUE(page->isAdTips->activeSelf());
    page->PlayClick();
    page->PlayClick();
    EXPECT_EQ(adverts(), 1u);
    EXPECT_TRUE(page->isLockView);
}

// Play asks for a spin at once; an opening that does not happen drops the request, so a later
// opening does not spin without its advert.
TEST_F(NewWheelTest, ARefusedPlayLeavesNoSpinWaiting) {
    QzSDK::FrameConst::loginInfo->configDto.gameScenesMap.new_lucky_wheel = 0;
    std::vector<std::string> heard;
    QzNewWheelModel::Instance().Play(std::make_shared<Journal>(&heard));
    EXPECT_EQ(heard, std::vector<std::string>{"fail:"});
    EXPECT_FALSE(QzNewWheelModel::Instance().isPlay);
}

TEST_F(NewWheelTest, ScreenshotsOfTheWheelAtRestAndTurning) {
    engine::test::ScreenFrame frame{*world};
    Setting({{nw::kSegments, 10}});
    QzNewWheelModel::Instance().isPlay = true;
    QzNewWheelView* page = Open();
    ASSERT_TRUE(page);
    StepUntil([&] { return engine::tween::DOTween::IsTweening(page->itemParent.get()); });
    StepSeconds(1);
    frame.Capture("newwheel_turning.png");
    // The ring's two segment colours both show around the hub.
    EXPECT_GT(frame.BrightIn(250, 500, 100, 440, 0.3f), 10000);
    StepSeconds(4.5);
    frame.Capture("newwheel_coins_prize.png");
}

TEST_F(NewWheelTest, ASpinIsPaidOnceAndARepeatPaysNothing) {
    Setting({{nw::kPrize, nw::kPrizeCoin}});
    QzSDK::HeaderUtils::ChangeHeader();
    std::string header = *QzSDK::FrameConst::AdHeader();
    auto first = server.Post(wire::kNewWheelSpinPath, R"({"data":{"game":"ballpop"}})", header);
    EXPECT_EQ(first.json["code"], 0) << first.body;
    EXPECT_EQ(first.json["data"][nw::kAddCoin], 50);
    auto again = server.Post(wire::kNewWheelSpinPath, R"({"data":{"game":"ballpop"}})", header);
    EXPECT_EQ(again.json["code"], wire::kReplayedSignature) << again.body;
    // Refused settings change nothing.
    for (const json& bad : {json{{nw::kSegments, 7}}, json{{nw::kPrize, "gold"}}, json{{"other", 1}}}) {
        auto reply = server.Post(wire::kAdminSettingPath, json{{"userId", login.userId}, {"setting", {{nw::kAdminMember, bad}}}}.dump());
        EXPECT_NE(reply.json["code"], 0) << bad.dump();
    }
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDKExtends::test
