// The two closed mini-games: the lucky wheel and the sign-in refuse every show, yet their
// pages lay out as specified when opened directly (the wheel's segments, the day cells).
#include <cmath>
#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ButtonCustom.h"
#include "sdk/core/features/GatewayKeys.h"
#include "sdk/rewards/signin/SignInFeature.h"
#include "sdk/rewards/slot/SlotFeature.h"
#include "sdk/rewards/wheel/WheelFeature.h"
#include "sdk/core/startup/DoubleExtensions.h"
#include "sdk/rewards/signin/QzSignInView.h"
#include "sdk/rewards/signin/SignInModel.h"
#include "sdk/rewards/wheel/QzTurntableItem.h"
#include "engine/ui/ParticleSystem.h"
#include "sdk/rewards/wheel/QzTurntablePointer.h"
#include "sdk/rewards/wheel/QzTurntableView.h"
#include "sdk/rewards/wheel/TurntableModel.h"
#include "tests/sdk/rewards/minigames/MiniGameTest.h"

namespace Zorvik::Marlo::QzSDK::test {
namespace {

// Checks two closed features from both sides: their models must refuse to show anything, and their
// pages must still lay out and react when instantiated without the models' Show. The pages read
// their data from the model singletons, so a test sets the config first and opens the page
// afterwards. Claims and spins lock a page, and as no answer comes, it stays locked.
class ClosedGamesTest : public MiniGameTest {
protected:
    // Goes round the model's refusal by instantiating the page from its path. The two frames let
    // it build its items before a test reads them. The result is null when the path yields nothing
    // or the object lacks the component, so callers check it.
    template <typename Page>
    Page* OpenDirectly(const char* path) {
        engine::GameObject* go = engine::Instantiate(path);
        EXPECT_TRUE(go);
        StepFrames(2);
        return go ? go->GetComponent<Page>() : nullptr;
    }
    static VyAward Award(double amount) {
        VyAward a;
        a.sysCode = "gold";
        a.amount = amount;
        return a;
    }
};

TEST_F(ClosedGamesTest, EveryShowIsRefusedOnceWithTheBlankTextAndSendsNothing) {
    // Taken before any show, so that the comparison at the end covers all the refused shows and
    // requests together.
    const size_t adverts = Adverts();
    struct Case {
        const char* name;
        std::function<void(std::shared_ptr<SDKViewLifeListener>)> show;
    };
    const Case cases[] = {
        {"wheel", [](auto l) { TurntableModel::Instance().Show(l); }},
        {"sign-in", [](auto l) { SignInModel::Instance().Show(l); }},
        {"sign-in auto", [](auto l) { SignInModel::Instance().AutoShow(l); }},
    };
    for (const Case& c : cases) {
        auto listener = std::make_shared<CountingListener>();
        c.show(listener);
        StepFrames(3);
        // Comparing the whole list also catches a second refusal, not just a missing one.
        EXPECT_EQ(listener->fails, std::vector<std::string>{""}) << c.name;
        EXPECT_EQ(listener->shows, 0) << c.name;
        c.show(nullptr);  // without a listener nothing happens at all
        StepFrames(2);
    }
    // Even past the scene switch the requests refuse at once.
    auto listener = std::make_shared<CountingListener>();
    // No frame passes between these requests and the check, so the failure callback has to run
    // inside the call itself.
    TurntableModel::Instance().ReqStar(nullptr, [&] { listener->OnFail("wheel"); });
    SignInModel::Instance().ReqStar(nullptr, [&] { listener->OnFail("sign-in"); });
    EXPECT_EQ(listener->fails, (std::vector<std::string>{"wheel", "sign-in"}));
    EXPECT_FALSE(SDKUIManager::Instance().IsShow(SceneType::Turntable));
    EXPECT_FALSE(SDKUIManager::Instance().IsShow(SceneType::SignIn));
    EXPECT_EQ(Adverts(), adverts);
    EXPECT_TRUE(FeatureRegistry::Call(WheelFeature::kOpen, nullptr));
    EXPECT_TRUE(FeatureRegistry::Call(SignInFeature::kOpen, nullptr));
    EXPECT_FALSE(SlotFeature::Describe().operations.contains("OpenSlot")) << "the gateway's OpenSlot is the new lucky wheel";
}

TEST_F(ClosedGamesTest, TheWheelsSegmentsShareTheCircle) {
    // With eight awards the icons and texts shrink to 0.75; six and four keep the full size.
    struct Case {
        int awards;
        float scale;  // of icon and text
    };
    for (const Case& c : {Case{8, 0.75f}, Case{6, 1.0f}, Case{4, 1.0f}}) {
        VyTurntableConfig config;
        for (int i = 0; i < c.awards; ++i) config.awards.push_back(Award(10.0 * (i + 1)));
        TurntableModel::Instance().config = config;
        auto* page = OpenDirectly<QzTurntableView>(QzTurntableView::kTemplatePath);
        ASSERT_TRUE(page);
        ASSERT_EQ(page->items.size(), static_cast<size_t>(c.awards));
        // The segment's width in degrees, 45 for eight awards. Item i sits at its middle, (i +
        // 0.5) * 45, so item 0 is at 22.5 and item 3 at 157.5; its background fills 45 / 360 =
        // 0.125 of the circle.
        const float angle = 360.0f / c.awards;
        for (int i = 0; i < c.awards; ++i) {
            QzTurntableItem* item = page->items[static_cast<size_t>(i)].get();
            EXPECT_FLOAT_EQ(item->transform()->localEulerAngles().z, (i + 0.5f) * angle) << c.awards << "/" << i;
            // The container is turned back by half a segment, 22.5 degrees for eight awards.
            EXPECT_FLOAT_EQ(item->containerTrans->localEulerAngles().z, -0.5f * angle);
            EXPECT_FLOAT_EQ(item->bgImage->fillAmount(), angle / 360.0f);
            EXPECT_FLOAT_EQ(item->iconImage->transform()->localScale().x, c.scale);
            EXPECT_FLOAT_EQ(item->awardText->transform()->localScale().x, c.scale);
            // The two colours alternate by index. The award counts used are even, so the last
            // segment also differs from the first where the circle closes.
            EXPECT_EQ(item->bgImage->color(), i % 2 ? item->yColor : item->xColor);
            EXPECT_EQ(item->awardText->color(), i % 2 ? item->yTextColor : item->xTextColor);
            EXPECT_EQ(item->awardText->transform()->parent(), page->textParent.get()) << "texts above the wheel";
        }
        if (c.awards == 8) {
            EXPECT_FLOAT_EQ(page->items[0]->transform()->localEulerAngles().z, 22.5f);
            EXPECT_FLOAT_EQ(page->items[3]->transform()->localEulerAngles().z, 157.5f);
            Screenshot("minigame_wheel.png");
        }
        // Removed at once rather than at the end of the frame, so the next size does not open
        // beside the old wheel.
        engine::DestroyImmediate(page->gameObject());
    }
}

TEST_F(ClosedGamesTest, WithoutAConfigurationTheWheelIsEmptyAndARewardedSpinLocksIt) {
    // An absent config is not an error: the page opens without items, and its play button still
    // works.
    TurntableModel::Instance().config.reset();
    auto* page = OpenDirectly<QzTurntableView>(QzTurntableView::kTemplatePath);
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->items.empty());
    Tap(page->playBtn.get());
    EXPECT_TRUE(page->isLockView);
    EarnedAdvert();
    EXPECT_TRUE(page->isLockView) << "the finish request answers nothing";
    // The lock set by the spin is still on, and it makes the back button do nothing.
    Tap(page->backBtn.get());
    StepFrames(2);
    EXPECT_TRUE(Shown(page->gameObject())) << "the back button no longer closes it";
}

TEST_F(ClosedGamesTest, ThePointerTicksOnlyOnAPeg) {
    auto* page = OpenDirectly<QzTurntableView>(QzTurntableView::kTemplatePath);
    ASSERT_TRUE(page);
    auto* pointer = page->GetComponentInChildren<QzTurntablePointer>();
    ASSERT_TRUE(pointer);
    auto* other = engine::GameObject::Create("Other");
    auto* otherCollider = other->AddComponent<engine::physics::CircleCollider2D>(0.1f);
    // Both colliders are circles of the same radius; the name of the object is what sets the peg
    // apart.
    auto* peg = engine::GameObject::Create(QzTurntablePointer::kPegName);
    auto* pegCollider = peg->AddComponent<engine::physics::CircleCollider2D>(0.1f);
    // The pointer rests where its tick returns, pointing down at the wheel.
    const float rest = pointer->transform()->localEulerAngles().z;
    EXPECT_NEAR(rest, 0, 0.01f);
    auto* arrow = pointer->gameObject()->FindChild("Arrow");
    ASSERT_TRUE(arrow);
    // The arrow picture points along +x: turned a quarter clockwise, it points down.
    float turned = std::fmod(rest + arrow->transform()->localEulerAngles().z + 360.0f, 360.0f);
    // The sum is folded into 0 to 360 first, so a turn stored as -90 and one stored as 270 both
    // read as 270.
    EXPECT_NEAR(turned, 270, 0.01f) << "the arrow points at the wheel below";
    ASSERT_TRUE(pointer->pointerParticle) << "the tick has its sparks";
    // The handler is called directly, so neither collider has to be moved against the pointer by
    // the physics.
    pointer->OnTriggerEnter2D(*otherCollider);
    StepSeconds(0.1);
    EXPECT_FLOAT_EQ(pointer->transform()->localEulerAngles().z, rest);
    EXPECT_FALSE(pointer->pointerParticle->isPlaying());
    pointer->OnTriggerEnter2D(*pegCollider);
    EXPECT_TRUE(pointer->pointerParticle->isPlaying());
    // The nod takes about 0.2 s out and, with the further 0.25 s below, has come back; the
    // tolerance of half a degree allows for frame steps.
    StepSeconds(0.2);
    EXPECT_NEAR(pointer->transform()->localEulerAngles().z, QzTurntablePointer::kNodDegrees, 0.5f);
    StepSeconds(0.25);
    EXPECT_NEAR(pointer->transform()->localEulerAngles().z, rest, 0.5f) << "the tick ends where the pointer rests";
}

TEST_F(ClosedGamesTest, SignInCellsShowPastTodayAndComingDays) {
    EXPECT_FALSE(SignInModel::Instance().IsUpLimit()) << "an absent state reads as day 0, not claimed";
    struct Limit {
        int day, checked;
        bool up;
    };
    // The limit is reached either by day 7 or by a claim made today: day 3 with a claim is up, day
    // 6 without one is not.
    for (const Limit& l : {Limit{7, 0, true}, Limit{3, 1, true}, Limit{6, 0, false}}) {
        SignInModel::Instance().config = VySignConfig{l.day, l.checked, {}};
        EXPECT_EQ(SignInModel::Instance().IsUpLimit(), l.up) << l.day << "/" << l.checked;
        EXPECT_EQ(SignInModel::Instance().GetSignCheckDay(), std::to_string(l.day));
    }

    struct Case {
        int checked;
        const char* states;  // per day: C claimed, O open today, - plain
        bool button;
    };
    // Day 2 stands for two days already claimed, so the third cell is today's: open with 0,
    // claimed with 1. A value of 5 is neither, so no cell is open, yet the button stays because
    // only 1 of these values hides it.
    for (const Case& c : {Case{0, "CCO----", true}, Case{1, "CCC----", false}, Case{5, "CC-----", true}}) {
        VySignConfig config{2, c.checked, {}};
        for (int d = 0; d < 7; ++d) config.awards.push_back(Award(5.0 * (d + 1)));
        SignInModel::Instance().config = config;
        auto* page = OpenDirectly<QzSignInView>(QzSignInView::kTemplatePath);
        ASSERT_TRUE(page);
        std::string states;
        for (const auto& item : page->items) {
            bool claimed = Shown(item.mask.get()) && Shown(item.signedIcon.get());
            // Claimed is asked first, so a cell showing both the mask and the effect would count
            // as claimed.
            states += claimed ? 'C' : Shown(item.signEffect.get()) ? 'O' : '-';
            EXPECT_EQ(Shown(item.mask.get()), Shown(item.signedIcon.get()));
        }
        EXPECT_EQ(states, c.states) << c.checked;
        EXPECT_EQ(Shown(page->getBtn->gameObject()), c.button) << c.checked;
        EXPECT_EQ(page->items[0].dayText->text(), "Day 1");
        EXPECT_EQ(page->items[6].dayText->text(), "Day 7");
        // The second award is 5 * (1 + 1) = 10, formatted as the page formats its amounts.
        EXPECT_EQ(page->items[1].amoutText->text(), DoubleExtensions::ToCurrencyString(10, true));
        if (c.checked == 0) Screenshot("minigame_signin.png");
        engine::DestroyImmediate(page->gameObject());
    }
}

TEST_F(ClosedGamesTest, AClaimOfAClaimedDayShowsTheToastAndAnOpenOneLocksThePage) {
    SignInModel::Instance().config = VySignConfig{1, 1, {Award(1), Award(2)}};
    auto* page = OpenDirectly<QzSignInView>(QzSignInView::kTemplatePath);
    ASSERT_TRUE(page);
    page->GetReward();
    StepFrames(2);
    EXPECT_FALSE(page->isLockView);
    EXPECT_TRUE(SDKUIManager::Instance().IsShow(SceneType::Toast));

    // Changed in the model while the page stays open: GetReward reads the state at the moment of
    // the claim, so the same page now takes the other path and locks.
    SignInModel::Instance().config->checkedToday = 0;
    page->GetReward();
    EXPECT_TRUE(page->isLockView) << "the claim request answers nothing";
    // CloseView obeys the lock too, so the page is still shown after two frames.
    page->CloseView();
    StepFrames(2);
    EXPECT_TRUE(Shown(page->gameObject()));
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDK::test
