// The reward layer as a player meets it while playing: the game's own scene, the real reward
// layer through the desktop host, the reward server shaping the account.
#include "tests/game/RewardPlayFixture.h"
#include "sdk/extends/pools/QzBonusPoolEntrance.h"
#include "sdk/extends/pools/QzBonusPoolView.h"
#include "sdk/extends/pools/QzDailyBonusEntrance.h"
#include "sdk/extends/pools/QzDailyBonusView.h"

#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "sdk/core/time/TimeMgr.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/PlayerData.h"
#include "game/PanelPause.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageManager.h"
#include "foundation/Localization.h"
#include "sdk/rewards/boxes/QzBubbleBoxView.h"
#include "sdk/rewards/boxes/QzFloatBoxView.h"
#include "foundation/ButtonCustom.h"
#include "sdk/rewards/boxes/QzOfflineBoxView.h"
#include "sdk/rewards/boxes/QzPopupBoxView.h"
#include "sdk/core/startup/HeaderUtils.h"
#include "sdk/rewards/claims/QzRewardView.h"
#include "host/DesktopAdOverlay.h"

using namespace gametest;
namespace QzSDK = Zorvik::Marlo::QzSDK;
using QzSDK::SceneType;

namespace {

class RewardPlayThroughTest : public RewardPlayTest {
protected:
    static std::vector<SceneType> BoxesUp() {
        std::vector<SceneType> up;
        for (auto t : {SceneType::FloatBox, SceneType::BubbleBox, SceneType::PopupBox, SceneType::OfflineBox})
            if (IsShown(t)) up.push_back(t);
        return up;
    }
    static QzSDK::QzRewardView* RewardPage() {
        engine::GameObject* go = QzSDK::SDKUIManager::Instance().GetCommonView(QzSDK::SceneCommonType::RewardView);
        return go && go->activeInHierarchy() ? go->GetComponent<QzSDK::QzRewardView>() : nullptr;
    }
    // Pops until the pop-up box is up (the other boxes switched off by the test).
    bool PopUntilPopupBox() {
        for (int tries = 0; tries < 40 && !game()->levelEnded; ++tries) {
            PopOne();
            FollowSpotlight();
            Wait(0.8);
            if (IsShown(SceneType::PopupBox)) return true;
        }
        ADD_FAILURE() << "no pop-up box: level ended " << game()->levelEnded << ", groups " << SeenGroups().size()
                      << ", boxes up " << BoxesUp().size() << ", reward page " << (RewardPage() != nullptr);
        return false;
    }
    // Opens the pop-up box and watches its advert to the end: the reward page is up.
    // `everyFrame` sees each frame on the way.
    bool ClaimPopupBox(const std::function<void()>& everyFrame = {}) {
        auto* page = Page(SceneType::PopupBox)->GetComponent<QzSDK::QzPopupBoxView>();
        engine::test::Tap(page->boxBtn->gameObject());
        if (!StepFor([] { return DesktopAdOverlay::Current() != nullptr; }, 5)) return false;
        return StepFor(
            [&] {
                if (everyFrame) everyFrame();
                return RewardPage() != nullptr && DesktopAdOverlay::Current() == nullptr;
            },
            12);
    }
    // A label the player can read: its glyphs at least 10 pixels tall on the screen, all of
    // its text drawn (none wrapped away by its box), inside the window, and no wider than the
    // slot between its neighbours.
    static void ExpectReadable(engine::ui::Text* text) {
        ASSERT_NE(text, nullptr);
        ASSERT_TRUE(text->gameObject()->activeInHierarchy());
        auto* rt = text->rectTransform();
        auto corners = rt->GetWorldCorners();
        auto* camera = text->GetComponentInParent<engine::ui::Canvas>()->rootCanvas()->eventCamera();
        engine::Vector2 lo = engine::ui::RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
        engine::Vector2 hi = engine::ui::RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
        float pixelsPerUnit = (hi.y - lo.y) / rt->rect().height;
        EXPECT_GE(static_cast<float>(text->fontSize()) * pixelsPerUnit, 10.0f) << "glyphs too small";
        bool wraps = text->horizontalOverflow() == engine::ui::HorizontalWrapMode::Wrap;
        bool cuts = text->verticalOverflow() == engine::ui::VerticalWrapMode::Truncate;
        if (wraps && cuts) {
            EXPECT_LE(text->preferredWidth(), rt->rect().width + 0.5f) << "'" << text->text() << "' wraps in its box";
            EXPECT_LE(text->preferredHeight(), rt->rect().height + 0.5f) << "'" << text->text() << "' is cut";
        }
        EXPECT_LE(text->preferredWidth(), 140.0f) << "wider than the button's slot: '" << text->text() << "'";
        float mid = (lo.x + hi.x) / 2, half = text->preferredWidth() * pixelsPerUnit / 2;
        EXPECT_GE(mid - half, 0);
        EXPECT_LE(mid + half, static_cast<float>(engine::Application::screenWidth()));
    }
    // A band of the last frame across the card, 540 x 960 pixels from the top (between the
    // amount and the buttons): one colour, nothing of the screen below showing through.
    void ExpectPlainBand(int y, const char* what) {
        ASSERT_TRUE(frame);
        engine::Color first = frame->At(80, y);
        int off = 0;
        for (int x = 80; x < 460; ++x) {
            engine::Color c = frame->At(x, y);
            off += std::abs(c.r - first.r) + std::abs(c.g - first.g) + std::abs(c.b - first.b) > 0.03f;
        }
        EXPECT_EQ(off, 0) << what << " lets the screen below show through at row " << y;
    }
    static void NoThanksOnPopup() {
        auto* page = Page(SceneType::PopupBox)->GetComponent<QzSDK::QzPopupBoxView>();
        engine::test::Tap(page->noThanksBtn->gameObject());
    }
};

// Pop after pop on the first level. `popupOnly` switches the other boxes off, to see the
// pop-up box keep its rules: shown on its 5th try, then again only after 5 more tries and 30 s
// since it closed.
TEST_F(RewardPlayThroughTest, PlayingShowsOneBoxAtATimeAndThePopupBoxKeepsItsRules) {
    struct Case {
        const char* name;
        nlohmann::json admin;
        int minPopups;
    };
    const Case cases[] = {
        {"every box on", nlohmann::json::object(), 0},
        {"only the pop-up box", {{"switches", {{"Openbox__bubble", 0}, {"Openbox__float", 0}}}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.admin.empty()) Admin(c.admin);
        ASSERT_NO_FATAL_FAILURE(c.admin.empty() ? Launch() : Relaunch());
        ASSERT_NO_FATAL_FAILURE(Play());
        int pops = 0, popupShows = 0, popsSincePopup = 0;
        double popupClosedAt = -1;
        for (int tries = 0; tries < 80 && !game()->levelEnded; ++tries) {
            if (!PopOne()) {
                Wait(1.0);
                if (IsShown(SceneType::PopupBox)) NoThanksOnPopup();
                continue;
            }
            ++pops;
            ++popsSincePopup;
            FollowSpotlight();
            Wait(1.2);
            auto up = BoxesUp();
            ASSERT_LE(up.size(), 1u) << "after pop " << pops << " boxes on screen at once";
            if (!up.empty() && up[0] == SceneType::PopupBox) {
                ++popupShows;
                if (popupClosedAt >= 0) {
                    EXPECT_GE(popsSincePopup, 5) << "the pop-up box came back after " << popsSincePopup << " pops";
                    EXPECT_GT(engine::Time::time() - popupClosedAt, 30.0) << "the pop-up box came back too soon";
                }
                NoThanksOnPopup();
                Wait(0.3);
                EXPECT_FALSE(IsShown(SceneType::PopupBox));
                popupClosedAt = engine::Time::time();
                popsSincePopup = 0;
            }
        }
        EXPECT_GE(pops, 10);
        EXPECT_GE(popupShows, c.minPopups);
    }
}

// The first cash of the run comes on a box's reward page, with the bonus guide due: the page
// stays the player's (its buttons answer), and the guide comes once the page has gone and can
// be followed to its end.
TEST_F(RewardPlayThroughTest, TheFirstCashOnARewardPageKeepsThePageUsableAndTheGuideComesAfter) {
    drawn = true;
    Admin({{"switches", {{"Openbox__bubble", 0}, {"Openbox__float", 0}}}});
    ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_NO_FATAL_FAILURE(Play());
    ASSERT_TRUE(PopUntilPopupBox());
    ASSERT_TRUE(ClaimPopupBox());
    Wait(2.0);
    auto* reward = RewardPage();
    ASSERT_NE(reward, nullptr);
    // Doubled, the reward pays cash for the first time: the bonus guide is due.
    Admin({{"adRebate", {{"addBonus", 0.5}}}});
    engine::test::Tap(reward->doubleBtn->gameObject());
    ASSERT_TRUE(StepFor([] { return DesktopAdOverlay::Current() != nullptr; }, 5));
    ASSERT_TRUE(StepFor([] { return DesktopAdOverlay::Current() == nullptr; }, 12));
    Wait(2.0);
    reward = RewardPage();
    ASSERT_NE(reward, nullptr);
    ASSERT_EQ(GameUtil::Instance->GetCurGuide(), "guide_bonus");
    if (frame) Shoot("play_reward_cash.png");
    EXPECT_GT(PlayerData::I().Bonus(), 0);
    engine::GameObject* close = reward->closeBtn->gameObject()->activeInHierarchy() ? reward->closeBtn->gameObject()
                                                                                  : reward->claimBtn->gameObject();
    engine::test::Tap(close);
    Wait(1.0);
    EXPECT_EQ(RewardPage(), nullptr) << "the reward page's close took no tap under the guide";
    // Now the spotlight is on the lightning button, and a tap on it ends the guide.
    engine::GameObject* target = SpotlightTarget();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target, game()->mBonus.get());
    EXPECT_TRUE(GameUtil::Instance->guideMask->gameObject()->activeInHierarchy());
    engine::test::Tap(target);
    Wait(0.5);
    EXPECT_EQ(GameUtil::Instance->GetCurGuide(), "");
    // The tap opened the bonus pool's page; closed, the board takes taps again.
    auto pool = [] {
        engine::GameObject* go = QzSDK::SDKUIManager::Instance().GetExtendsView(QzSDK::ExtendsSceneType::BonusPool);
        return go && go->activeInHierarchy() ? go->GetComponent<Zorvik::Marlo::QzSDKExtends::QzBonusPoolView>() : nullptr;
    };
    ASSERT_TRUE(StepFor([&] { return pool() != nullptr; }, 5));
    engine::test::Tap(pool()->closeBtn->gameObject());
    Wait(0.5);
    EXPECT_TRUE(PopOne()) << "the board takes taps again";
}

// The cash guide of a new player's first pop, through window resizes: the hole and the hand
// follow the cash display, and the tap where the player now sees it ends the guide.
TEST_F(RewardPlayThroughTest, TheSpotlightFollowsItsTargetThroughResizes) {
    ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_NO_FATAL_FAILURE(Play());
    ASSERT_TRUE(PopOne());
    Wait(1.0);
    ASSERT_EQ(GameUtil::Instance->GetCurGuide(), "guide_cash");
    GuideMask* mask = GameUtil::Instance->guideMask.get();
    engine::GameObject* target = SpotlightTarget();
    ASSERT_NE(target, nullptr);
    for (auto [w, h] : {std::pair{1080, 1920}, std::pair{360, 640}, std::pair{900, 700}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        engine::Application::SetScreenSize(w, h);
        Wait(1.0);
        ASSERT_TRUE(mask->gameObject()->activeInHierarchy());
        engine::Vector3 hand = mask->gameObject()->GetChild(0)->transform()->position();
        engine::Vector3 at = target->transform()->position();
        EXPECT_NEAR(hand.x, at.x, 0.5f);
        EXPECT_NEAR(hand.y, at.y, 0.5f);
        // The hole is on the target, and has closed in on it.
        auto* rt = mask->rectTransform();
        engine::Vector2 local;
        engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            rt, engine::test::ScreenCenterOf(target), mask->GetComponentInParent<engine::ui::Canvas>()->rootCanvas()->eventCamera(),
            local);
        EXPECT_NEAR(mask->center().x, local.x, 2.0f);
        EXPECT_NEAR(mask->center().y, local.y, 2.0f);
        EXPECT_NEAR(mask->current, mask->targetRadius, 5.0f);
    }
    engine::test::Tap(target);
    Wait(0.5);
    EXPECT_EQ(GameUtil::Instance->GetCurGuide(), "");
}

// The bubble box as the player meets it: up over the score panel, never over a ball of the
// board at any window size, and gone with the level when the player leaves for the menu.
TEST_F(RewardPlayThroughTest, TheBubbleBoxCoversNoBallAndLeavesWithTheLevel) {
    drawn = true;
    Admin({{"switches", {{"Openbox__popup", 0}, {"Openbox__float", 0}}}});
    ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_NO_FATAL_FAILURE(Play());
    for (int i = 0; i < 20 && !IsShown(SceneType::BubbleBox); ++i) {
        PopOne();
        FollowSpotlight();
        Wait(0.8);
    }
    ASSERT_TRUE(IsShown(SceneType::BubbleBox));
    Wait(1.0);
    Shoot("play_bubble.png");
    auto* bubble = Page(SceneType::BubbleBox)->GetComponent<QzSDK::QzBubbleBoxView>();
    EXPECT_EQ(bubble->root->localPosition(), (engine::Vector3{0, 300, 0}));
    auto screenRect = [](engine::GameObject* go) {
        auto corners = go->rectTransform()->GetWorldCorners();
        auto* canvas = go->GetComponentInParent<engine::ui::Canvas>()->rootCanvas();
        engine::Vector2 a = engine::ui::RectTransformUtility::WorldToScreenPoint(canvas->eventCamera(), corners[0]);
        engine::Vector2 b = engine::ui::RectTransformUtility::WorldToScreenPoint(canvas->eventCamera(), corners[2]);
        return std::array<float, 4>{a.x, a.y, b.x, b.y};
    };
    for (auto [w, h] : {std::pair{540, 960}, std::pair{600, 760}, std::pair{360, 640}, std::pair{1080, 1920}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        engine::Application::SetScreenSize(w, h);
        Wait(0.5);
        auto box = screenRect(bubble->bubbleBtn->gameObject());
        for (Ball* ball : engine::Live(game()->mLeftBalls)) {
            auto r = screenRect(ball->gameObject());
            bool overlap = r[0] < box[2] && box[0] < r[2] && r[1] < box[3] && box[1] < r[3];
            EXPECT_FALSE(overlap) << "the bubble covers a ball";
        }
    }
    engine::Application::SetScreenSize(540, 960);
    Wait(0.5);
    // Pause, then the main menu: the bubble goes with the level.
    engine::test::Tap(game()->mBtnPause->gameObject());
    Wait(0.5);
    ASSERT_TRUE(PanelPause::IsShown());
    engine::test::Tap(PanelPause::I()->btnMain->gameObject());
    Wait(0.5);
    EXPECT_TRUE(PanelMain::IsShown());
    EXPECT_FALSE(IsShown(SceneType::BubbleBox)) << "the bubble box followed the player to the menu";
}

// A floating box in flight through a window resize: it stays on the screen and flies on.
TEST_F(RewardPlayThroughTest, AFloatingBoxInFlightStaysOnScreenThroughAResize) {
    Admin({{"switches", {{"Openbox__popup", 0}, {"Openbox__bubble", 0}}}});
    ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_NO_FATAL_FAILURE(Play());
    for (int i = 0; i < 20 && !IsShown(SceneType::FloatBox); ++i) {
        PopOne();
        FollowSpotlight();
        Wait(0.3);
    }
    ASSERT_TRUE(IsShown(SceneType::FloatBox));
    auto* page = Page(SceneType::FloatBox)->GetComponent<QzSDK::QzFloatBoxView>();
    engine::Ref<engine::Transform> box = page->boxRoot;
    Wait(3.0);
    auto onScreen = [&box] {
        engine::Vector2 at = engine::test::ScreenCenterOf(box->gameObject());
        return at.x >= -60 && at.y >= -60 && at.x <= engine::Application::screenWidth() + 60 &&
               at.y <= engine::Application::screenHeight() + 60;
    };
    ASSERT_TRUE(onScreen());
    engine::Application::SetScreenSize(360, 640);
    for (int i = 0; i < 4 && box; ++i) {
        Wait(0.5);
        ASSERT_TRUE(box);
        EXPECT_TRUE(onScreen()) << "half a second " << i << " after the resize";
    }
}

// The offline box greets a player back from long enough away, once: not after 5 s away from a
// long run, and after 40 s away once, not again at PLAY after "No, thanks" on the menu.
TEST_F(RewardPlayThroughTest, TheOfflineBoxComesOnceAfterLongEnoughAway) {
    drawn = true;
    auto offlineBoxWithin = [this](double seconds) { return StepFor([] { return IsShown(SceneType::OfflineBox); }, seconds); };
    ASSERT_NO_FATAL_FAILURE(Launch());
    EXPECT_FALSE(offlineBoxWithin(40)) << "a first start has been nowhere";

    ASSERT_NO_FATAL_FAILURE(Relaunch(5));
    EXPECT_FALSE(offlineBoxWithin(40)) << "5 s away is less than the lock interval";

    ASSERT_NO_FATAL_FAILURE(Relaunch(40));
    ASSERT_TRUE(offlineBoxWithin(10)) << "40 s away";
    Wait(2.5);
    Shoot("play_offline_box.png");
    ExpectPlainBand(300, "the offline box's card");
    auto* box = Page(SceneType::OfflineBox)->GetComponent<QzSDK::QzOfflineBoxView>();
    engine::test::Tap(box->noThankBtn->gameObject());
    Wait(0.5);
    ASSERT_FALSE(IsShown(SceneType::OfflineBox));
    ASSERT_NO_FATAL_FAILURE(Play());
    EXPECT_FALSE(offlineBoxWithin(6)) << "the same return asked again at PLAY";
}

// The window minimised while an advert plays: its countdown stops, so nothing is earned
// unwatched; back on the screen, the advert plays on and its reward comes.
TEST_F(RewardPlayThroughTest, AnAdvertDoesNotFinishWhileTheWindowIsMinimised) {
    Admin({{"switches", {{"Openbox__bubble", 0}, {"Openbox__float", 0}}}});
    ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_NO_FATAL_FAILURE(Play());
    ASSERT_TRUE(PopUntilPopupBox());
    auto* box = Page(SceneType::PopupBox)->GetComponent<QzSDK::QzPopupBoxView>();
    engine::test::Tap(box->boxBtn->gameObject());
    ASSERT_TRUE(StepFor([] { return DesktopAdOverlay::Current() != nullptr; }, 5));
    Wait(1.0);
    world->SetApplicationPause(true);
    Wait(20);
    ASSERT_NE(DesktopAdOverlay::Current(), nullptr);
    EXPECT_FALSE(DesktopAdOverlay::Current()->played()) << "the advert played on while minimised";
    EXPECT_EQ(RewardPage(), nullptr);
    world->SetApplicationPause(false);
    Wait(1.0);
    ASSERT_NE(DesktopAdOverlay::Current(), nullptr);
    EXPECT_FALSE(DesktopAdOverlay::Current()->played()) << "a second of the advert is still to watch";
    EXPECT_TRUE(StepFor([] { return RewardPage() != nullptr; }, 10)) << "watched to the end, the reward comes";
}

// Cash as the player reads it in three countries, the account moving from one to the next: the
// reward page and the lightning button show the account currency's symbol, the balance of one
// currency is never added to another's, and the button's amount stays readable at every size.
TEST_F(RewardPlayThroughTest, CashShowsItsCurrencyReadablyAndACurrencyChangeKeepsBalancesApart) {
    drawn = true;
    struct Case {
        const char* country;
        const char* language;  // the player's pick in the settings, kept for the next start
        ECountryCode rewardLanguage;
        double addBonus;
        const char* reward;   // the reward page's cash row
        const char* balance;  // under the lightning button, after the reward
    };
    const Case cases[] = {
        {"US", "english", ECountryCode::EN, 0.5, "$0.50", "$0.50"},
        {"ID", "indonesian", ECountryCode::ID, 1500, "Rp1.500", "Rp1.500"},
        {"BR", "russian", ECountryCode::RU, 2.5, "R$2.50", "R$2.50"},
    };
    bool first = true;
    int64_t lastSigned = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country);
        Admin({{"country", c.country},
               {"adRebate", {{"addBonus", c.addBonus}}},
               {"switches", {{"Openbox__bubble", 0}, {"Openbox__float", 0}}}});
        ASSERT_NO_FATAL_FAILURE(first ? Launch() : Relaunch(1));
        first = false;
        // The runs follow each other within a few real seconds while the game's clock runs fast:
        // each run claims only once its signing clock is past the last run's claim, so its signed
        // claim never carries the same moment as the one before (the server refuses a replay).
        while (QzSDK::HeaderUtils::SigningSeconds() <= lastSigned) Wait(1.0);
        Localization::setLanguage(c.language);
        LanguageManager::Ins().ChangeLanguages(static_cast<int>(c.rewardLanguage));
        Wait(0.2);
        ASSERT_NO_FATAL_FAILURE(Play());
        ASSERT_TRUE(PopUntilPopupBox());
        ASSERT_TRUE(ClaimPopupBox());
        lastSigned = QzSDK::HeaderUtils::SigningSeconds();
        Wait(1.0);
        auto* reward = RewardPage();
        ASSERT_NE(reward, nullptr);
        ASSERT_TRUE(reward->bonusContent->activeInHierarchy());
        EXPECT_EQ(reward->bonusTxt->text(), c.reward);
        Shoot(std::string("play_reward_") + c.country + ".png");
        ExpectPlainBand(240, "the reward card");
        engine::GameObject* close = reward->closeBtn->gameObject()->activeInHierarchy() ? reward->closeBtn->gameObject()
                                                                                      : reward->claimBtn->gameObject();
        engine::test::Tap(close);
        Wait(1.0);
        FollowSpotlight();
        // The guide's tap on the lightning button opened the bonus pool's page: closed again.
        auto pool = [] {
            engine::GameObject* go = QzSDK::SDKUIManager::Instance().GetExtendsView(QzSDK::ExtendsSceneType::BonusPool);
            return go && go->activeInHierarchy() ? go->GetComponent<Zorvik::Marlo::QzSDKExtends::QzBonusPoolView>()
                                                 : nullptr;
        };
        if (StepFor([&] { return pool() != nullptr; }, 3)) {
            engine::test::Tap(pool()->closeBtn->gameObject());
            Wait(0.5);
        }
        auto* entrance = game()->mBonus->GetComponent<Zorvik::Marlo::QzSDKExtends::QzBonusPoolEntrance>();
        ASSERT_TRUE(entrance);
        ASSERT_TRUE(entrance->bonusTxt);
        EXPECT_EQ(entrance->bonusTxt->text(), c.balance);
        for (auto [w, h] : {std::pair{540, 960}, std::pair{360, 640}, std::pair{1080, 1920}, std::pair{900, 700}}) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
            engine::Application::SetScreenSize(w, h);
            Wait(0.2);
            ExpectReadable(entrance->bonusTxt.get());
        }
        engine::Application::SetScreenSize(540, 960);
        Wait(0.3);
        Shoot(std::string("play_lightning_") + c.country + ".png");
        // The toast the player meets most, in this language, drawn for a person to look at.
        GameUtil::Instance->ShowToast(Localization::t("ad_not_ready"));
        Wait(0.4);
        Shoot(std::string("play_toast_") + c.language + ".png");
    }
}

// The daily bonus from the game screen: its button beside the pause button shows the badge
// while today's share waits, a tap opens the page with the server's record, and the page's
// close gives the board back.
TEST_F(RewardPlayThroughTest, TheDailyBonusOpensFromItsButtonOnTheGameScreen) {
    drawn = true;
    Admin({{"switches", {{"Openbox__bubble", 0}, {"Openbox__float", 0}, {"Openbox__popup", 0}, {"daily_bonus", 1}}},
           {"dailyBonus", {{"isTakeEnvelope", 1}}}});
    ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_NO_FATAL_FAILURE(Play());
    namespace Extends = Zorvik::Marlo::QzSDKExtends;
    std::function<engine::GameObject*(engine::GameObject*, const std::string&)> Find =
        [&](engine::GameObject* root, const std::string& name) -> engine::GameObject* {
        for (int i = 0; i < root->childCount(); ++i) {
            engine::GameObject* child = root->GetChild(i);
            if (child->name == name) return child;
            if (engine::GameObject* found = Find(child, name)) return found;
        }
        return nullptr;
    };
    engine::GameObject* button = nullptr;
    Extends::QzDailyBonusEntrance* entrance = nullptr;
    ASSERT_TRUE(StepFor(
        [&] {
            button = Find(game()->gameObject(), PanelGame::kDailyBonusEntranceName);
            entrance = button ? button->GetComponent<Extends::QzDailyBonusEntrance>() : nullptr;
            return entrance && button->activeInHierarchy() && entrance->_info;
        },
        5));
    EXPECT_TRUE(entrance->tips->activeInHierarchy()) << "today's share waits: the badge";
    if (frame) Shoot("play_daily_bonus_entrance.png");
    auto page = [] {
        engine::GameObject* go = QzSDK::SDKUIManager::Instance().GetExtendsView(QzSDK::ExtendsSceneType::DailyBonus);
        return go && go->activeInHierarchy() ? go->GetComponent<Extends::QzDailyBonusView>() : nullptr;
    };
    engine::test::Tap(button);
    ASSERT_TRUE(StepFor([&] { return page() != nullptr; }, 5));
    Wait(0.5);
    EXPECT_TRUE(page()->bonusRewardObj->activeInHierarchy()) << "the share can be withdrawn";
    if (frame) Shoot("play_daily_bonus_page.png");
    // The page's guides take the first taps; then its close.
    for (int i = 0; i < 4; ++i) {
        auto& ui = QzSDK::SDKUIManager::Instance();
        if (!ui.GetCommonView(QzSDK::SceneCommonType::GuideView_DailyBonus) &&
            !ui.GetCommonView(QzSDK::SceneCommonType::GuideView_ButtonClick))
            break;
        engine::test::TapAt({5, 5});
        Wait(0.2);
    }
    ASSERT_TRUE(page());
    engine::test::Tap(page()->bonusCloseBtn->gameObject());
    Wait(0.5);
    EXPECT_EQ(page(), nullptr);
    EXPECT_TRUE(PopOne()) << "the board takes taps again";
}

}  // namespace

// A day's turn: the daily bonus opens itself over the board once the first day the device saw
// lies behind it, and only in a play-through that turns its switch on; the others never meet it.
TEST_F(RewardPlayThroughTest, OnANewDayTheDailyBonusOpensItselfOnlyWhereItsSwitchIsOn) {
    namespace Extends = Zorvik::Marlo::QzSDKExtends;
    struct Case {
        const char* name;
        nlohmann::json admin;
        bool opens;
    };
    const Case cases[] = {
        {"the fixture's setting", nlohmann::json::object(), false},
        {"switched on", {{"switches", {{"daily_bonus", 1}}}, {"dailyBonus", {{"isTakeEnvelope", 1}}}}, true},
    };
    ASSERT_NO_FATAL_FAILURE(Launch());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Admin(c.admin);
        // The device first saw the server two days ago; no automatic opening yet.
        int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
                          std::chrono::system_clock::now().time_since_epoch()).count();
        engine::Prefs::SetString(QzSDK::TimeMgr::kFirstDayKey, std::to_string(now - 2 * 86400));
        engine::Prefs::DeleteKey(Extends::QzDailyBonusEntrance::kAutoShowDayKey);
        engine::Prefs::Save();
        ASSERT_NO_FATAL_FAILURE(Relaunch());
        ASSERT_NO_FATAL_FAILURE(Play());
        Wait(2);
        // It may have come and gone under the player's taps: its own report tells.
        bool opened = false;
        for (const auto& line : log->lines) opened |= line.find("event Dailybonus_auto_pageshow") != std::string::npos;
        EXPECT_EQ(opened, c.opens);
    }
}
