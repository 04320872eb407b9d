// An advert played from a reward page in the desktop app: AdModel over the native bridge over
// the desktop host and its simulated advert. What the caller's actions see when they run, and
// what the player can touch meanwhile.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/TestInput.h"
#include "host/DesktopAdOverlay.h"
#include "host/DesktopHost.h"
#include "tests/host/DesktopAdFixture.h"
#include "sdk/core/pages/QzAdLoadView.h"
#include "sdk/core/pages/QzView.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "sdk/core/config/SDKConfig.h"
#include "sdk/core/startup/SDKGaming.h"
#include "sdk/core/pages/SDKResConfig.h"
#include "sdk/core/pages/SDKUIManager.h"
#include "sdk/platform/NativeCallbacks.h"
#include "sdk/platform/NativeProtocol.h"
#include "sdk/platform/PlatformUtil.h"
#include "sdk/rewards/ads/AdModel.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RewardServerFixture.h"

namespace {

namespace QzSDK = Zorvik::Marlo::QzSDK;
using QzSDK::AdModel;
using QzSDK::AdType;
using QzSDK::adCallbackType;
using QzSDK::BannerType;
using QzSDK::SceneType;
using QzSDK::SDKUIManager;

constexpr const char* kPageTemplate = "Test/Desktop/SlotPage";

class SlotPage : public QzSDK::QzView {};

// One action as it ran, with what was on screen at that moment.
struct Ran {
    std::string kind;
    bool overlayUp = false;      // the simulated advert is on screen
    bool overlayPlayed = false;  // its countdown has ended
    bool adLoadShown = false;    // the advert-loading page is open
};

class DesktopAdFlowTest : public desktop_test::DesktopAdFixture {
protected:
    void SetUp() override {
        DesktopAdFixture::SetUp();
        // A reward page whose whole face is one button, under the advert.
        engine::Resources::RegisterTemplate(kPageTemplate, [this](engine::GameObject& root) {
            QzSDK::QzViewLayout::PageCanvas(root);
            root.AddComponent<SlotPage>()->sceneType = SceneType::Slot;
            auto* face = QzSDK::QzViewLayout::Cover(&root, "Spin", QzSDK::QzViewLayout::kPanel, true);
            face->gameObject()->AddComponent<engine::ui::Button>()->onClick().AddListener([this] { ++pageTaps; });
        });
        QzSDK::QzAdLoadView::RegisterTemplate();
        QzSDK::SDKResConfig pages;
        pages.uiConfig.push_back({SceneType::Slot, kPageTemplate, "Default", QzSDK::ShowType::Free});
        pages.uiConfig.push_back(
            {SceneType::AdLoad, QzSDK::QzAdLoadView::kTemplatePath, "Default", QzSDK::ShowType::Top});
        QzSDK::SDKResConfig::SetInstance(pages);
    }
    // A desktop host with this advert timing, logged in, under the reward page.
    void Install(double playSeconds, double closeAfterSeconds) {
        InstallHost([&](DesktopHost::Config& c) {
            c.advertPlaySeconds = playSeconds;
            c.advertCloseAfterSeconds = closeAfterSeconds;
        });
        if (HasFatalFailure()) return;
        SDKUIManager::Instance().ShowView(SceneType::Slot, nullptr);
        Step();
        ASSERT_TRUE(SDKUIManager::Instance().IsShow(SceneType::Slot));
    }

    // The reward page's table of the usual pattern: the finish events mark the reward, close
    // grants it when marked; every action notes what it saw.
    AdModel::Actions Table() {
        auto note = [this](const char* kind) {
            auto* overlay = DesktopAdOverlay::Current();
            ran.push_back({kind, overlay != nullptr, overlay && overlay->played(),
                           SDKUIManager::Instance().IsShow(SceneType::AdLoad)});
        };
        AdModel::Actions table;
        for (auto [kind, name] : {std::pair{adCallbackType::loadShow, "loadShow"},
                                  std::pair{adCallbackType::loadFail, "loadFail"},
                                  std::pair{adCallbackType::willShowFail, "willShowFail"},
                                  std::pair{adCallbackType::click, "click"}})
            table[kind] = [note, name] { note(name); };
        for (auto [kind, name] : {std::pair{adCallbackType::playFinish, "playFinish"},
                                  std::pair{adCallbackType::rewardFinish, "rewardFinish"}})
            table[kind] = [this, note, name] {
                note(name);
                earned = true;
            };
        table[adCallbackType::close] = [this, note] {
            note("close");
            if (earned) ++granted;
        };
        return table;
    }

    std::vector<std::string> Kinds() const {
        std::vector<std::string> out;
        for (const auto& r : ran) out.push_back(r.kind);
        return out;
    }
    const Ran* Find(const std::string& kind) const {
        for (const auto& r : ran)
            if (r.kind == kind) return &r;
        return nullptr;
    }
    static engine::Vector2 ScreenMiddle() { return {270, 480}; }

    std::vector<Ran> ran;
    bool earned = false;
    int granted = 0;
    int pageTaps = 0;
};

TEST_F(DesktopAdFlowTest, TheAdvertCoversThePageAndEachActionRunsOnceWhenItsEventHappens) {
    ASSERT_NO_FATAL_FAILURE(Install(1.0, -1));
    AdModel::Play("Slot", AdType::reward, BannerType::size_smart, Table());
    // Loading: the advert-loading page covers the reward page until the advert is up.
    EXPECT_TRUE(SDKUIManager::Instance().IsShow(SceneType::AdLoad));
    EXPECT_EQ(DesktopAdOverlay::Current(), nullptr);

    ASSERT_TRUE(StepUntil([&] { return Find("loadShow") != nullptr; }));
    const Ran shown = *Find("loadShow");
    EXPECT_TRUE(shown.overlayUp);
    EXPECT_FALSE(shown.overlayPlayed);
    EXPECT_FALSE(shown.adLoadShown) << "the loading page goes as the advert shows";

    // While the advert plays the page under it takes no tap.
    engine::test::TapAt(ScreenMiddle());
    EXPECT_EQ(pageTaps, 0);
    ASSERT_NE(CloseButton(), nullptr);
    EXPECT_FALSE(CloseButton()->activeInHierarchy());

    ASSERT_TRUE(StepUntil([&] { return earned; }));
    const Ran finished = *Find("rewardFinish");
    EXPECT_TRUE(finished.overlayUp);
    EXPECT_TRUE(finished.overlayPlayed) << "the reward comes when the countdown has ended";
    EXPECT_EQ(granted, 0) << "nothing is granted before the advert closes";

    engine::test::Tap(CloseButton());
    StepFrames(30);
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"loadShow", "rewardFinish", "close"}));
    ASSERT_NE(Find("close"), nullptr);
    EXPECT_FALSE(Find("close")->overlayUp) << "close runs once the advert is off the screen";
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(DesktopAdOverlay::Current(), nullptr);
    EXPECT_EQ(Zorvik::Marlo::Platform::NativeCallbacks::Instance().PendingCount(), 0u);

    // Back on the reward page, which takes taps again; the loading page stays closed.
    EXPECT_TRUE(SDKUIManager::Instance().IsShow(SceneType::Slot));
    EXPECT_FALSE(SDKUIManager::Instance().IsShow(SceneType::AdLoad));
    engine::test::TapAt(ScreenMiddle());
    EXPECT_EQ(pageTaps, 1);
}

// A double tap on the close button: the first tap closes the advert, the second finds the
// closed advert still catching taps, so neither reaches the page; a tap after that does.
TEST_F(DesktopAdFlowTest, AQuickSecondTapOnTheCloseButtonDoesNotReachThePageBelow) {
    ASSERT_NO_FATAL_FAILURE(Install(0.2, -1));
    AdModel::Play("Slot", AdType::reward, BannerType::size_smart, Table());
    ASSERT_TRUE(StepUntil([&] { return earned; }));
    engine::Vector2 cross = engine::test::ScreenCenterOf(CloseButton());
    engine::test::TapAt(cross);
    ASSERT_TRUE(StepUntil([&] { return Find("close") != nullptr; }));
    engine::test::TapAt(cross);
    EXPECT_EQ(pageTaps, 0) << "the second tap of the gesture landed on the page";
    EXPECT_EQ(granted, 1);
    StepSeconds(DesktopAdOverlay::kTapGuardSeconds);
    EXPECT_EQ(engine::GameObject::Find(DesktopAdOverlay::kObjectName), nullptr);
    engine::test::TapAt(cross);
    EXPECT_EQ(pageTaps, 1);
}

TEST_F(DesktopAdFlowTest, EveryWayAnAdvertEndsRunsTheRightActionsOnce) {
    struct Case {
        const char* name;
        AdType type;
        bool removeWhilePlaying;  // the overlay goes before its countdown ends
        std::vector<std::string> kinds;
        int granted;
    };
    const Case cases[] = {
        {"a rewarded advert that closes by itself", AdType::reward, false, {"loadShow", "rewardFinish", "close"}, 1},
        {"an interstitial earns nothing", AdType::Interstitial, false, {"loadShow", "close"}, 0},
        {"a rewarded advert gone before it played", AdType::reward, true, {"loadShow", "close"}, 0},
    };
    // Half a second of advert, closing by itself half a second later.
    ASSERT_NO_FATAL_FAILURE(Install(0.5, 0.5));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ran.clear();
        earned = false;
        granted = 0;
        AdModel::Play("Slot", c.type, BannerType::size_smart, Table());
        ASSERT_TRUE(StepUntil([] { return DesktopAdOverlay::Current() != nullptr; }));
        if (c.removeWhilePlaying) {
            StepSeconds(0.2);
            engine::Destroy(DesktopAdOverlay::Current()->gameObject());
        }
        ASSERT_TRUE(StepUntil([&] { return Find("close") != nullptr; }));
        StepSeconds(1);
        EXPECT_EQ(Kinds(), c.kinds);
        EXPECT_EQ(granted, c.granted);
        for (const auto& r : ran) {
            EXPECT_FALSE(r.adLoadShown) << r.kind;
        }
        if (const Ran* f = Find("rewardFinish")) {
            EXPECT_TRUE(f->overlayPlayed);
        }
        EXPECT_EQ(DesktopAdOverlay::Current(), nullptr);
    }
}

}  // namespace
