#include <gtest/gtest.h>

#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TestInput.h"
#include "engine/ui/Text.h"
#include "foundation/CsvReader.h"
#include "foundation/ToastChannel.h"
#include "foundation/ToastManager.h"
#include "foundation/langs.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// A canvas with the default channel under it, on the channel's own stand-in pool and timers.
class ToastManagerTest : public test::EngineTest {
protected:
    ToastManagerTest() {
        canvas = test::MakeCanvas();
        channel = ToastManager::Init("", canvas->transform(), ToastManager::kDefaultChannelName);
    }
    static std::string TextOf(const Ref<GameObject>& toast) {
        return toast->GetChild(0)->GetChild(0)->GetComponent<ui::Text>()->text();
    }
    static float BackgroundAlpha(const Ref<GameObject>& toast) {
        return toast->GetChild(0)->GetComponent<ui::Image>()->alpha();
    }
    ui::Canvas* canvas = nullptr;
    ToastChannel* channel = nullptr;
};

TEST_F(ToastManagerTest, AToastFadesOutAfterItsTimeAndLeavesAfterTheFade) {
    ASSERT_NE(ToastManager::ShowToast("Hello", 1.3f), nullptr);
    ASSERT_EQ(channel->shown().size(), 1u);
    Ref<GameObject> toast = channel->shown().front();
    EXPECT_EQ(TextOf(toast), "Hello");
    StepSeconds(0.6);
    EXPECT_NEAR(toast->transform()->localPosition().y, ToastChannel::kRiseTarget, 0.5f);
    EXPECT_NEAR(BackgroundAlpha(toast), ToastChannel::kBackgroundAlpha, 0.01f);

    StepSeconds(0.75);  // 1.35 s: fading
    EXPECT_TRUE(toast->activeSelf());
    EXPECT_LT(BackgroundAlpha(toast), ToastChannel::kBackgroundAlpha);
    StepSeconds(0.3);  // 1.65 s: still on its way out
    EXPECT_TRUE(toast->activeSelf());
    StepSeconds(0.1);  // 1.75 s: gone back to the pool
    EXPECT_FALSE(toast->activeSelf());
    EXPECT_TRUE(channel->shown().empty());
}

TEST_F(ToastManagerTest, ALaterToastStaysLongerAndTheOlderOneMakesRoom) {
    ToastManager::ShowToast("first", 1.3f);
    Ref<GameObject> first = channel->shown().front();
    StepSeconds(0.3);
    float before = first->transform()->localPosition().y;
    float height = first->rectTransform()->rect().height;

    ToastManager::ShowToast("second", 1.3f);  // one waiting: 1.6 s
    Ref<GameObject> second = channel->shown().back();
    StepSeconds(0.25);
    EXPECT_NEAR(first->transform()->localPosition().y, before + height, 0.5f);

    // The first goes at 1.7 s after it appeared; the second stays until 1.6 + 0.4 after its own.
    StepSeconds(1.3);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_TRUE(second->activeSelf());
    StepSeconds(0.55);
    EXPECT_FALSE(second->activeSelf());
}

TEST_F(ToastManagerTest, ExtraTimeStopsGrowingAfterThreeWaitingToasts) {
    struct Case {
        int waiting;
        double shownFor;  // seconds the new toast is still up
        double goneBy;
    };
    // time 1.0 + min(waiting, 3) × 0.3, then the 0.4 s fade.
    for (Case c : {Case{0, 1.3, 1.45}, Case{2, 1.9, 2.05}, Case{3, 2.2, 2.35}, Case{4, 2.2, 2.35}}) {
        channel->Clear();
        for (int i = 0; i < c.waiting; ++i) channel->ShowToast("old", 10);
        channel->ShowToast("new", 1.0f);
        Ref<GameObject> fresh = channel->shown().back();
        StepSeconds(c.shownFor);
        EXPECT_TRUE(fresh->activeSelf()) << c.waiting << " waiting";
        StepSeconds(c.goneBy - c.shownFor);
        EXPECT_FALSE(fresh->activeSelf()) << c.waiting << " waiting";
    }
}

// A short toast that ends before an older, longer one must take itself away, not the older one
// (which would then be handed out again while still on screen).
TEST_F(ToastManagerTest, TheToastThatEndedIsTheOneReleased) {
    channel->ShowToast("long", 5);
    Ref<GameObject> longToast = channel->shown().front();
    channel->ShowToast("short", 0.2f);  // 0.5 s with one waiting
    Ref<GameObject> shortToast = channel->shown().back();
    StepSeconds(1.0);
    EXPECT_FALSE(shortToast->activeSelf());
    ASSERT_EQ(channel->shown().size(), 1u);
    EXPECT_TRUE(channel->shown().front() == longToast);
    EXPECT_TRUE(longToast->activeSelf());

    // The next toast reuses the released object, never the one still showing.
    channel->ShowToast("next", 1);
    EXPECT_TRUE(channel->shown().back() == shortToast);
    EXPECT_EQ(TextOf(longToast), "long");
}

TEST_F(ToastManagerTest, InitTwiceGivesTheSameChannelAndPreloadsOnce) {
    int children = canvas->gameObject()->childCount();
    EXPECT_EQ(ToastManager::Init("", canvas->transform(), ToastManager::kDefaultChannelName), channel);
    EXPECT_EQ(canvas->gameObject()->childCount(), children);
    EXPECT_EQ(ToastManager::defaultChannel(), channel);
}

TEST_F(ToastManagerTest, ClearTakesEveryToastAwayAtOnceAndCancelsItsSteps) {
    channel->ShowToast("a", 1);
    channel->ShowToast("b", 1);
    Ref<GameObject> a = channel->shown().front();
    channel->Clear();
    EXPECT_TRUE(channel->shown().empty());
    EXPECT_FALSE(a->activeSelf());
    // A cleared toast shown again is not cut short by the old toast's release step.
    channel->ShowToast("again", 3);
    Ref<GameObject> again = channel->shown().back();
    StepSeconds(2.0);
    EXPECT_TRUE(again->activeSelf());
}

TEST_F(ToastManagerTest, TheStillChannelDoesNotRise) {
    auto* still = ToastManager::Init(ToastManager::kDefaultToastTemplate, canvas->transform(), ToastManager::kStillChannelName);
    still->ShowToast("here", 1);
    Ref<GameObject> toast = still->shown().front();
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(toast->transform()->localPosition().y, 0);
}

TEST_F(ToastManagerTest, AFloatingTextRisesAndGoesBackToThePool) {
    Resources::RegisterTemplate("Tests/FloatLabel", [](GameObject& root) {
        root.rectTransform()->SetSizeDelta({200, 60});
        root.AddComponent<ui::Text>()->SetText("+20");
    });
    auto* floats = ToastManager::Init("Tests/FloatLabel", canvas->transform(), "floats");
    floats->ShowToast(Vector3{0, 0, 0}, true, 0.5f, 80);
    EXPECT_TRUE(floats->shown().empty());  // floating texts take no part in stacking
    GameObject* label = canvas->gameObject()->FindChild("FloatLabel");
    ASSERT_NE(label, nullptr);
    StepSeconds(0.45);
    EXPECT_NEAR(label->transform()->localPosition().y, 80, 1);
    EXPECT_TRUE(label->activeSelf());
    StepSeconds(0.45);
    EXPECT_NEAR(label->transform()->localPosition().y, 120, 1);
    EXPECT_FALSE(label->activeSelf());
}

TEST(ToastManagerNoChannel, NothingIsShownBeforeTheDefaultChannelExists) {
    ResetStatics();
    World world;
    EXPECT_EQ(ToastManager::ShowToast("lost", 1), nullptr);
    world.Step(1.0f / 60);
    ResetStatics();
}

}  // namespace

namespace {

// The longest game text of every language, shown as a toast, is drawn whole: none of its lines
// wraps past the toast's box.
TEST_F(ToastManagerTest, TheLongestTextOfEveryLanguageFitsItsToast) {
    Resources::SetAssetRoot(BALLPOP_SOURCE_DIR "/assets");
    auto rows = CsvReader::Read(langs::kTablePath);
    ASSERT_GT(rows.size(), 20u);
    std::map<std::string, std::string> longest;  // language column to its longest text
    for (auto& row : rows) {
        if (row[CsvReader::kKeyColumn] == CsvReader::kDisplayNameMarker) continue;
        for (auto& [column, text] : row) {
            if (column == CsvReader::kKeyColumn || column == CsvReader::kNoteColumn) continue;
            if (text.size() > longest[column].size()) longest[column] = text;
        }
    }
    ASSERT_GE(longest.size(), 11u);
    for (const auto& [language, text] : longest) {
        SCOPED_TRACE(language + ": " + text);
        ASSERT_NE(ToastManager::ShowToast(text, 1.3f), nullptr);
        ASSERT_FALSE(channel->shown().empty());
        Ref<GameObject> toast = channel->shown().back();
        StepFrames(2);
        auto* label = toast->GetChild(0)->GetChild(0)->GetComponent<ui::Text>();
        ASSERT_EQ(label->text(), text);
        EXPECT_LE(label->preferredHeight(), label->rectTransform()->rect().height + 0.5f) << "lines cut away";
        StepSeconds(3);
    }
}

}  // namespace
