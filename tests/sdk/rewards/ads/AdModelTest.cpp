/*
 * Plays adverts through AdModel against a scripted native host and checks what the caller, the
 * loading page and the advert counter see. Play sends one native call; the test then answers it
 * with event texts, and the model runs the matching entry of the caller's action table. The reward
 * flag and the banner's set of pages are reached through static calls, so they carry over from one
 * play or page to the next. Stepped time stands in for the wait until a load failure.
 */
#include "sdk/rewards/ads/AdModel.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "sdk/core/pages/QzAdLoadView.h"
#include "sdk/core/pages/SDKResConfig.h"
#include "sdk/core/pages/SDKUIManager.h"
#include "sdk/platform/NativeProtocol.h"
#include "sdk/core/features/GatewayKeys.h"
#include "tests/sdk/rewards/ads/AdCaller.h"
#include "tests/sdk/core/SdkCoreTest.h"

namespace Zorvik::Marlo::QzSDK {
namespace {

using Platform::NativeProtocol;

using Caller = test::AdCaller;

class AdModelTest : public test::SdkCoreTest {
protected:
    AdModelTest() {
        CreateHost();
        QzAdLoadView::RegisterTemplate();
        SDKResConfig pages;
        // Ties the AdLoad scene to the path of the template registered above; the checks on the
        // loading page rely on this entry.
        pages.uiConfig.push_back({SceneType::AdLoad, QzAdLoadView::kTemplatePath, "Default", ShowType::Top});
        SDKResConfig::SetInstance(pages);
        // The newcomer programme's advert count, answered as that feature would.
        Feature newcomer;
        newcomer.id = "test-newcomer";
        newcomer.name = "test newcomer welfare";
        // Other task types are ignored, so adCount moves only for adverts.
        newcomer.Answer(gateway::kAddNewcomerWelfareData, [this](int32_t type, int32_t count) {
            if (type == AdModel::kAdNumTaskType) adCount += count;
        });
        FeatureRegistry::Register(std::move(newcomer));
        // PlayAd gets no scripted answer, so each test decides when an event arrives, or that none
        // does.
        host.NoAnswer(NativeProtocol::PlayAd);
    }

    // Answers the latest advert with these events, one host message each, and lets them arrive.
    void Events(const std::vector<std::string>& events) {
        for (const auto& e : events) ASSERT_TRUE(host.ReplyTo(NativeProtocol::PlayAd, e));
        StepFrames(2);
    }

    bool AdLoadShown() { return SDKUIManager::Instance().IsShow(SceneType::AdLoad); }

    int adCount = 0;
};

TEST_F(AdModelTest, ThePlayGoesToTheNativeLayerWithItsPlacementTypeAndBanner) {
    AdModel::Play("Slot", AdType::Interstitial, BannerType::size_smart);
    auto call = host.LastCall(NativeProtocol::PlayAd);
    ASSERT_TRUE(call.has_value());
    EXPECT_EQ(Text(*call, 1), "Slot");
    // The type travels as its number in text form, Interstitial as "1" and reward2 as "2", while
    // the banner travels as its name.
    EXPECT_EQ(Text(*call, 2), "1");
    EXPECT_EQ(Text(*call, 3), "size_smart");
    AdModel::Play("revive", AdType::reward2, BannerType::size_smart);
    EXPECT_EQ(Text(*host.LastCall(NativeProtocol::PlayAd), 2), "2");
}

TEST_F(AdModelTest, EachActionRunsOnceOnItsEvent) {
    struct Case {
        const char* name;
        std::vector<std::string> events;
        std::vector<std::string> ran;
        int granted, released, counted;
    };
    // The numbers are granted, released and counted. With both finish events, each action runs and
    // sets earned, but the advert is counted at the first only and close grants once: 1, 0, 1.
    // Among the unknown texts, "LoadShow" has the wrong case and "8" lies past the table, so only
    // close runs, and with nothing earned it grants nothing.
    const Case cases[] = {
        {"rewarded and closed", {"loadShow", "rewardFinish", "close"}, {"loadShow", "rewardFinish", "close"}, 1, 0, 1},
        {"both finish events count once",
         {"loadShow", "playFinish", "rewardFinish", "close"},
         {"loadShow", "playFinish", "rewardFinish", "close"},
         1, 0, 1},
        {"a second close runs nothing", {"loadShow", "rewardFinish", "close", "close"},
         {"loadShow", "rewardFinish", "close"}, 1, 0, 1},
        {"closed early: no grant", {"loadShow", "close"}, {"loadShow", "close"}, 0, 0, 0},
        {"no fill", {"loadFail"}, {"loadFail"}, 0, 1, 0},
        {"could not show", {"willShowFail", "willShowFail"}, {"willShowFail"}, 0, 1, 0},
        {"numbers name events too", {"0", "7", "2"}, {"loadShow", "rewardFinish", "close"}, 1, 0, 1},
        {"unknown texts run nothing", {"LoadShow", "reward", "", "8", "close"}, {"close"}, 0, 0, 0},
        {"unused kinds run nothing", {"click", "willShow", "close"}, {"close"}, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter adds up over plays, so it starts again for each case.
        adCount = 0;
        // The actions in the table point back into this object, so it has to stay alive and in
        // place while the events are delivered.
        Caller caller;
        AdModel::Play("Slot", AdType::reward, BannerType::size_smart, caller.Table());
        Events(c.events);
        EXPECT_EQ(caller.ran, c.ran);
        EXPECT_EQ(caller.granted, c.granted);
        EXPECT_EQ(caller.released, c.released);
        EXPECT_EQ(adCount, c.counted);
        // The flag follows the finish event and is still set after close, so a page may ask for it
        // once the advert has gone.
        EXPECT_EQ(AdModel::isReward(), c.counted == 1);
    }
}

TEST_F(AdModelTest, TheLoadingPageShowsUntilTheFirstAnswerWhateverItSays) {
    AdModel::Play("Slot", AdType::reward, BannerType::size_smart);
    StepFrames(1);
    EXPECT_TRUE(AdLoadShown());
    // A text that names no event still proves that the native layer has answered, so the page must
    // not stay up waiting for a readable one.
    Events({"not-an-event"});
    EXPECT_FALSE(AdLoadShown());
    ASSERT_NE(SDKUIManager::Instance().GetView(SceneType::AdLoad), nullptr);  // hidden, kept for the next advert

    // Without a table: the page and the counter, nothing else.
    AdModel::Play("Slot", AdType::reward, BannerType::size_smart);
    StepFrames(1);
    EXPECT_TRUE(AdLoadShown());
    Events({"loadShow", "rewardFinish", "close"});
    EXPECT_FALSE(AdLoadShown());
    EXPECT_EQ(adCount, 1);
}

TEST_F(AdModelTest, ANewPlayClearsTheRewardFlagOfTheLastOne) {
    AdModel::Play("first", AdType::reward, BannerType::size_smart);
    Events({"loadShow", "rewardFinish"});
    EXPECT_TRUE(AdModel::isReward());
    AdModel::Play("second", AdType::reward, BannerType::size_smart);
    // No frame is stepped first: Play itself clears the flag. Otherwise the second advert would
    // look rewarded on the strength of the first.
    EXPECT_FALSE(AdModel::isReward());
}

TEST_F(AdModelTest, AnAnswerThatNeverComesIsALoadFailureAfterTheTimeOut) {
    AdModel::SetLoadTimeout(3);
    Caller caller;
    AdModel::Play("Slot", AdType::reward, BannerType::size_smart, caller.Table());
    // 2.5 seconds is inside the limit of 3 and the further second, 3.5 in all, is past it. The
    // time out runs the caller's own loadFail action, so whatever the caller locked is released
    // just as after a real failure.
    StepSeconds(2.5);
    EXPECT_TRUE(AdLoadShown());
    EXPECT_TRUE(caller.ran.empty());
    StepSeconds(1);
    EXPECT_FALSE(AdLoadShown());
    EXPECT_EQ(caller.ran, std::vector<std::string>{"loadFail"});
    EXPECT_EQ(caller.released, 1);

    // What the native layer says about that advert afterwards is not acted on, and does not
    // touch the loading page of the next advert.
    Caller next;
    AdModel::Play("Next", AdType::reward, BannerType::size_smart, next.Table());
    // ReplyTo answers the latest advert, which is now "Next", so the late events are sent by the
    // id of the first call.
    std::string lateId = engine::test::ScriptedHost::IdOf(host.CallsTo(NativeProtocol::PlayAd).front());
    engine::test::ScriptedHost::Reply(lateId, "loadShow");
    engine::test::ScriptedHost::Reply(lateId, "rewardFinish");
    engine::test::ScriptedHost::Reply(lateId, "close");
    StepFrames(2);
    EXPECT_EQ(caller.ran, std::vector<std::string>{"loadFail"});
    // The late rewardFinish and close neither grant nor count. The caller has already been told of
    // a failure and released its lock, so acting on them would settle one advert twice.
    EXPECT_EQ(caller.granted, 0);
    EXPECT_EQ(adCount, 0);
    EXPECT_TRUE(AdLoadShown());
    EXPECT_TRUE(next.ran.empty());
}

TEST_F(AdModelTest, AnAnswerBeforeTheTimeOutKeepsTheAdvertAlive) {
    AdModel::SetLoadTimeout(3);
    Caller caller;
    AdModel::Play("Slot", AdType::reward, BannerType::size_smart, caller.Table());
    Events({"loadShow"});
    // Far beyond the limit of 3 seconds: the first event has ended the wait, or loadFail would
    // turn up among the actions.
    StepSeconds(10);  // watching takes its time
    Events({"rewardFinish", "close"});
    EXPECT_EQ(caller.ran, (std::vector<std::string>{"loadShow", "rewardFinish", "close"}));
    EXPECT_EQ(caller.granted, 1);
}

TEST_F(AdModelTest, TheBannerFollowsTheSetOfPagesThatHideIt) {
    // Counts the calls since the start of the test, so the figures below are totals and not steps.
    auto calls = [&](const char* m) { return host.CallsTo(m).size(); };
    // Pages in the filter never reach the native layer, and they must not enter the set either, or
    // the banner would wait for them.
    AdModel::HideBanner("Loading");
    AdModel::HideBanner("AdLoad");
    EXPECT_TRUE(AdModel::InBannerFilter("Log"));
    EXPECT_EQ(calls(NativeProtocol::HideBanner), 0u);

    AdModel::HideBanner("Slot");
    AdModel::HideBanner("Slot");  // the same page again: nothing more
    EXPECT_EQ(calls(NativeProtocol::HideBanner), 1u);
    // The set now holds Slot and DailyTask. Releasing Slot leaves one page, so the banner stays
    // hidden; releasing DailyTask empties the set and shows it. The repeated release finds nothing
    // to remove and sends no second call.
    AdModel::HideBanner("DailyTask");
    AdModel::ShowBanner("Slot");
    EXPECT_EQ(calls(NativeProtocol::ShowBanner), 0u);  // another page still covers it
    AdModel::ShowBanner("DailyTask");
    AdModel::ShowBanner("DailyTask");  // a hidden, then destroyed page releases it once
    EXPECT_EQ(calls(NativeProtocol::ShowBanner), 1u);
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDK
