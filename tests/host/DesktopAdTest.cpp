/*
 * Plays simulated adverts and checks which actions reach the caller, in what order, and what the
 * overlay shows meanwhile. Install has to come first in the tests that go through the bridge,
 * since it puts the desktop host in place and logs in. After that a test starts an advert and
 * steps frames until the overlay or an action appears. Two tests work lower down: one calls the
 * bridge's PlayAd itself, the other shows the overlay with no host at all.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/TestInput.h"
#include "engine/ui/Text.h"
#include "host/DesktopAdOverlay.h"
#include "host/DesktopHost.h"
#include "tests/host/DesktopAdFixture.h"
#include "sdk/core/config/SDKConfig.h"
#include "sdk/core/startup/SDKGaming.h"
#include "sdk/platform/NativeCallbacks.h"
#include "sdk/platform/NativeProtocol.h"
#include "sdk/platform/PlatformUtil.h"
#include "sdk/rewards/ads/AdModel.h"
#include "tests/sdk/rewards/ads/AdCaller.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RewardServerFixture.h"

namespace {

namespace QzSDK = Zorvik::Marlo::QzSDK;
using QzSDK::AdModel;
using QzSDK::AdType;
using QzSDK::adCallbackType;
using QzSDK::BannerType;
using Zorvik::Marlo::Platform::NativeCallbacks;
using Zorvik::Marlo::Platform::PlatformUtil;

using Caller = QzSDK::test::AdCaller;

// The desktop app's advert path: AdModel over the native bridge over the desktop host, which
// asks the local reward server for the fill and shows its own overlay.
class DesktopAdTest : public desktop_test::DesktopAdFixture {
protected:
    // The caller's settings run after the default, so they can override it: the interstitial test
    // sets advertCloseAfterSeconds to 0.5 and gets an advert that closes by itself.
    void Install(std::function<void(DesktopHost::Config&)> tune = {}) {
        InstallHost([&](DesktopHost::Config& c) {
            c.advertCloseAfterSeconds = -1;  // only the close button closes it
            if (tune) tune(c);
        });
    }

    // Gives an empty text when no overlay is up or it has no countdown, so a comparison fails
    // plainly instead of following a null pointer.
    std::string Countdown() {
        auto* overlay = DesktopAdOverlay::Current();
        auto* text = overlay ? overlay->gameObject()->FindChild(std::string("Timer/") + DesktopAdOverlay::kCountdownName)
                             : nullptr;
        return text ? text->GetComponent<engine::ui::Text>()->text() : "";
    }
};

TEST_F(DesktopAdTest, ARewardedAdvertCountsDownThenTheCloseButtonGrantsTheRewardOnce) {
    Install();
    Caller caller;
    AdModel::Play("Slot", AdType::reward, BannerType::size_smart, caller.Table());
    ASSERT_TRUE(StepUntil([] { return DesktopAdOverlay::Current() != nullptr; }));
    // A second wait, because the overlay being up does not by itself show that the caller's action
    // has run.
    ASSERT_TRUE(StepUntil([&] { return !caller.ran.empty(); }));
    EXPECT_EQ(caller.ran, std::vector<std::string>{"loadShow"});
    EXPECT_EQ(Countdown(), "3");
    ASSERT_NE(CloseButton(), nullptr);
    EXPECT_FALSE(CloseButton()->activeSelf());  // no way out before the advert has played

    StepSeconds(1.2);
    EXPECT_EQ(Countdown(), "2");
    ASSERT_TRUE(StepUntil([&] { return caller.earned; }));
    EXPECT_EQ(caller.ran, (std::vector<std::string>{"loadShow", "rewardFinish"}));
    // Finishing the countdown marks the reward as earned; the grant itself waits for close.
    EXPECT_EQ(caller.granted, 0);
    StepSeconds(5);  // it waits for the player
    ASSERT_NE(DesktopAdOverlay::Current(), nullptr);
    ASSERT_TRUE(CloseButton()->activeInHierarchy());

    engine::test::Tap(CloseButton());
    ASSERT_TRUE(StepUntil([&] { return caller.granted > 0; }));
    StepFrames(5);
    EXPECT_EQ(caller.ran, (std::vector<std::string>{"loadShow", "rewardFinish", "close"}));
    EXPECT_EQ(caller.granted, 1);
    EXPECT_EQ(DesktopAdOverlay::Current(), nullptr);
    // The advert's callback stays registered through the whole series and must be gone once close
    // has been delivered.
    EXPECT_EQ(NativeCallbacks::Instance().PendingCount(), 0u);
    // Closed, it lingers a moment to catch the rest of the gesture, then goes.
    ASSERT_TRUE(StepUntil([] { return engine::GameObject::Find(DesktopAdOverlay::kObjectName) == nullptr; },
                          std::chrono::milliseconds(2000)));
}

TEST_F(DesktopAdTest, WithoutFillTheAdvertFailsToLoadAndNoOverlayShows) {
    Install();
    std::string refused;
    // The setting belongs to one device, so it can be made only after Install has given the host
    // its device id.
    ASSERT_TRUE(server.server().SetAdminSettingForDevice(host->deviceId(), {{"adFill", false}}, &refused)) << refused;
    Caller caller;
    AdModel::Play("Slot", AdType::reward, BannerType::size_smart, caller.Table());
    ASSERT_TRUE(StepUntil([&] { return caller.released > 0; }));
    // Four more seconds give a late show, reward or close time to arrive, so the single loadFail
    // below is the whole series.
    StepSeconds(4);
    EXPECT_EQ(caller.ran, std::vector<std::string>{"loadFail"});
    EXPECT_EQ(DesktopAdOverlay::Current(), nullptr);
}

TEST_F(DesktopAdTest, TheTestFlagSkipsTheCountdown) {
    // Install leaves the closing time at -1 and nothing taps the close button here, so the reward
    // can be granted only if the flag also makes the advert close by itself.
    Install([](DesktopHost::Config& c) { c.advertSkipCountdown = true; });
    Caller caller;
    double asked = engine::Time::realtimeSinceStartup();
    AdModel::Play("Slot", AdType::reward, BannerType::size_smart, caller.Table());
    ASSERT_TRUE(StepUntil([&] { return caller.granted > 0; }));
    EXPECT_LT(engine::Time::realtimeSinceStartup() - asked, 1.0);  // fake clock: a handful of frames
    EXPECT_EQ(caller.ran, (std::vector<std::string>{"loadShow", "rewardFinish", "close"}));
    // Closed, it lingers a moment to catch a second tap, then goes.
    StepSeconds(0.5);
    EXPECT_EQ(DesktopAdOverlay::Current(), nullptr);
}

TEST_F(DesktopAdTest, AnInterstitialEarnsNothingAndClosesByItself) {
    Install([](DesktopHost::Config& c) {
        c.advertPlaySeconds = 1;
        c.advertCloseAfterSeconds = 0.5;
    });
    Caller caller;
    AdModel::Play("level_end", AdType::Interstitial, BannerType::size_smart, caller.Table());
    // Waiting for close as the last action means that a rewardFinish sent before it would already
    // stand in the list compared below.
    ASSERT_TRUE(StepUntil([&] { return !caller.ran.empty() && caller.ran.back() == "close"; }));
    EXPECT_EQ(caller.ran, (std::vector<std::string>{"loadShow", "close"}));
    EXPECT_EQ(caller.granted, 0);
}

TEST_F(DesktopAdTest, OneAdvertAtATime) {
    Install();
    Caller first, second;
    AdModel::Play("Slot", AdType::reward, BannerType::size_smart, first.Table());
    ASSERT_TRUE(StepUntil([] { return DesktopAdOverlay::Current() != nullptr; }));
    AdModel::Play("Slot", AdType::reward, BannerType::size_smart, second.Table());
    // The second request is made while the first overlay is still up. It has to end with
    // willShowFail alone and leave that overlay in place.
    ASSERT_TRUE(StepUntil([&] { return second.released > 0; }));
    EXPECT_EQ(second.ran, std::vector<std::string>{"willShowFail"});
    EXPECT_NE(DesktopAdOverlay::Current(), nullptr);
}

TEST_F(DesktopAdTest, AnOverlayDestroyedFromOutsideStillReportsItsClose) {
    Install();
    std::vector<std::string> events;
    // Calling the bridge directly shows the event words as the host sends them, without AdModel's
    // actions in between.
    PlatformUtil::GetInstance().PlayAd("Slot", "0", "size_smart", [&](const std::string& e) { events.push_back(e); });
    ASSERT_TRUE(StepUntil([] { return DesktopAdOverlay::Current() != nullptr; }));
    engine::Destroy(DesktopAdOverlay::Current()->gameObject());
    ASSERT_TRUE(StepUntil([&] { return events.size() >= 2; }));
    // The overlay goes before its countdown has ended, so close follows loadShow with no
    // rewardFinish between them.
    EXPECT_EQ(events, (std::vector<std::string>{"loadShow", "close"}));
    EXPECT_EQ(NativeCallbacks::Instance().PendingCount(), 0u);
}

TEST_F(DesktopAdTest, TheOverlayRendersHeadless) {
    // The renderer must be in place before the overlay is drawn. The screen size comes from the
    // fixture and matches its 540 by 960.
    world->Service<engine::render::RenderSystem>().SetRenderer(
        std::make_unique<engine::render::SoftwareRenderer>(540, 960));
    std::vector<std::string> events;
    DesktopAdOverlay::Options options;
    options.placement = "Slot";
    options.playSeconds = 0.5;
    options.closeAfterSeconds = -1;
    DesktopAdOverlay::Show(options, [&](const std::string& e) { events.push_back(e); });
    StepFrames(3);
    auto& renderer = *world->Service<engine::render::RenderSystem>().renderer();
    ASSERT_TRUE(renderer.SavePNG(engine::test::ScreenshotPath("desktop-advert.png")));
    auto pixels = renderer.ReadPixels();
    ASSERT_EQ(pixels.size(), 540u * 960u * 4u);
    // Gives a pointer to the four bytes of a pixel inside pixels, so it is valid only while that
    // buffer lives. For (140, 652) the offset is (652 * 540 + 140) * 4 = 1408880.
    auto at = [&](int x, int y) { return &pixels[(static_cast<size_t>(y) * 540 + x) * 4]; };
    EXPECT_LT(at(5, 480)[0], 40);  // the dark backdrop at the edge
    EXPECT_LT(at(5, 480)[2], 60);
    const uint8_t* cta = at(140, 652);  // the green install button, left of its label
    EXPECT_GT(cta[1], 150);
    EXPECT_LT(cta[0], 120);

    // This passes the 0.5 seconds of play. With closing by itself turned off the overlay stays up,
    // which the Close call below depends on.
    StepSeconds(0.6);
    ASSERT_TRUE(renderer.SavePNG(engine::test::ScreenshotPath("desktop-advert-played.png")));
    EXPECT_EQ(events, (std::vector<std::string>{"loadShow", "rewardFinish"}));
    DesktopAdOverlay::Current()->Close();
    // No frame is stepped after Close, so the event has to be sent from within that call.
    EXPECT_EQ(events.back(), "close");
}

}  // namespace
