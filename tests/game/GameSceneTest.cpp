// Screenshots of the game's screens from the headless software renderer, written to the test
// output folder for a person to look at, with a few pixel checks.
#include <cstdlib>
#include <filesystem>

#include "engine/render/RenderSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/Art.h"
#include "game/PanelEnd.h"
#include "sdk/extends/framework/QzExtendsEntrance.h"
#include "sdk/extends/pools/QzBonusPoolEntrance.h"
#include "sdk/extends/newcomer/QzNewcomerWelfareEntrance.h"
#include "sdk/extends/newcomer/QzNewcomerWelfareTaskModel.h"
#include "engine/core/Time.h"
#include "sdk/core/startup/DoubleExtensions.h"
#include "engine/ui/Text.h"
#include "tests/game/GameFixture.h"

using namespace gametest;
using engine::Color;

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// Pixels of about `ink`'s colour inside a label's rect on the screen: a label that the engine
// laid out but dropped (its line taller than its box) has none.
int InkIn(engine::render::Renderer* renderer, engine::GameObject* label, Color ink) {
    engine::Rect box = engine::ui::RectTransformUtility::ScreenRect(label->rectTransform(), engine::render::Camera::main());
    auto pixels = renderer->ReadPixels();
    int count = 0;
    for (int y = std::max(0, int(box.y)); y < std::min(kHeight, int(box.y + box.height)); ++y)
        for (int x = std::max(0, int(box.x)); x < std::min(kWidth, int(box.x + box.width)); ++x) {
            size_t i = (static_cast<size_t>(kHeight - 1 - y) * kWidth + static_cast<size_t>(x)) * 4;
            Color c{pixels[i] / 255.0f, pixels[i + 1] / 255.0f, pixels[i + 2] / 255.0f, 1};
            count += std::abs(c.r - ink.r) + std::abs(c.g - ink.g) + std::abs(c.b - ink.b) < 0.15f;
        }
    return count;
}

// The game drawn by the software renderer at the window's size.
class DrawnGameTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::Application::SetScreenSize(kWidth, kHeight);
        world->Service<engine::render::RenderSystem>().SetRenderer(
            std::make_unique<engine::render::SoftwareRenderer>(kWidth, kHeight));
    }
    engine::render::Renderer* renderer() { return world->Service<engine::render::RenderSystem>().renderer(); }
};

class GameScreenshotTest : public DrawnGameTest {
protected:
    void SetUp() override {
        DrawnGameTest::SetUp();
        player().SetGuide(6);
        player().SetNovice(1);
        ReachMain();
    }

    void Save(const std::string& name) { ASSERT_TRUE(renderer()->SavePNG(engine::test::ScreenshotPath(name))); }

    // Pixel at a screen point (bottom-left origin, like the input).
    Color PixelAt(engine::Vector2 screen) {
        auto pixels = renderer()->ReadPixels();
        int x = std::clamp(static_cast<int>(screen.x), 0, kWidth - 1);
        int y = std::clamp(kHeight - 1 - static_cast<int>(screen.y), 0, kHeight - 1);
        size_t i = (static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4;
        return {pixels[i] / 255.0f, pixels[i + 1] / 255.0f, pixels[i + 2] / 255.0f, pixels[i + 3] / 255.0f};
    }
    static float Distance(Color a, Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }
};

TEST_F(GameScreenshotTest, MainScreen) {
    StepFrames(2);
    Save("game-main.png");
    // The start button is green, the title gold, the backdrop a dark violet.
    Color start = PixelAt(engine::test::ScreenCenterOf(PanelMain::I()->BtnStart->gameObject()) + engine::Vector2{-120, -30});
    EXPECT_GT(start.g, start.r + 0.2f);
    EXPECT_GT(start.g, start.b + 0.1f);
    Color corner = PixelAt({4, kHeight - 4.0f});
    EXPECT_LT(corner.r + corner.g + corner.b, 1.2f);
    EXPECT_GT(corner.b, corner.g);
    engine::GameObject* title = PanelMain::I()->gameObject()->FindChild("Title");
    ASSERT_TRUE(title);
    EXPECT_GT(InkIn(renderer(), title, Art::kAccent), 2000) << "the title is drawn";
}

TEST_F(GameScreenshotTest, BoardOfTheFirstLevel) {
    StartFromMain();
    StepFrames(30);
    Save("game-board.png");
    ASSERT_EQ(game()->mLeftBalls.size(), 72u);
    // Each ball shows its colour a little off its centre (past the symbol), and balls of
    // different colours read apart.
    int checked = 0;
    for (Ball* ball : engine::Live(game()->mLeftBalls)) {
        engine::Vector2 centre = engine::test::ScreenCenterOf(ball->gameObject());
        Color seen = PixelAt(centre + engine::Vector2{-18, 14});
        EXPECT_LT(Distance(seen, Art::BallColor(ball->ballType)), 0.6f)
            << "ball of type " << static_cast<int>(ball->ballType) << " at " << centre.x << "," << centre.y;
        ++checked;
    }
    EXPECT_EQ(checked, 72);
    for (int a = 0; a < kBallTypeCount; ++a)
        for (int b = a + 1; b < kBallTypeCount; ++b)
            EXPECT_GT(Distance(Art::BallColor(static_cast<BallType>(a)), Art::BallColor(static_cast<BallType>(b))), 0.45f)
                << a << " and " << b;
    // The score panel shows the target: light text pixels where its value stands.
    EXPECT_EQ(game()->mGoalAmount->text(), std::to_string(game()->curLvData->target_score));
    engine::Vector2 value = engine::test::ScreenCenterOf(game()->mGoalAmount->gameObject());
    int lit = 0;
    for (int dx = -40; dx <= 40; dx += 2)
        for (int dy = -12; dy <= 12; dy += 2) {
            Color c = PixelAt(value + engine::Vector2{static_cast<float>(dx), static_cast<float>(dy)});
            lit += c.r > 0.8f && c.g > 0.8f && c.b > 0.8f;
        }
    EXPECT_GT(lit, 20) << "the target's digits are drawn";
}

// The extension entrances switched on, the lucky draw's with its badge: a light over the
// button and a red dot at its corner.
TEST_F(GameScreenshotTest, BoardWithTheExtensionEntrances) {
    SetSwitches({"lucky_draw", "coin_wall", "old_invited"});
    StartFromMain();
    StepFrames(30);
    auto* draw = game()->luckyDrawEntrance->GetComponent<Zorvik::Marlo::QzSDKExtends::QzExtendsEntrance>();
    ASSERT_TRUE(draw);
    draw->ShowBadge();
    StepFrames(2);
    Save("game-board-entrances.png");
    EXPECT_TRUE(game()->integralWallEntrance->activeInHierarchy());
    auto* tips = draw->gameObject()->FindChild(Zorvik::Marlo::QzSDKExtends::QzExtendsEntrance::kTipsName);
    ASSERT_TRUE(tips);
    Color dot = PixelAt(engine::test::ScreenCenterOf(tips));
    EXPECT_GT(dot.r, 0.8f);
    EXPECT_LT(dot.g, 0.5f);
}

// The bonus pool's entrance with its amount and, while nothing can be withdrawn, the countdown
// to midnight on its tab.
TEST_F(GameScreenshotTest, BoardWithTheBonusPoolCountingDown) {
    SetSwitches({"Balance", "bonus_pool"});
    StartFromMain();
    StepFrames(30);
    ASSERT_TRUE(game()->mBonus);
    auto* bonus = game()->mBonus->GetComponent<Zorvik::Marlo::QzSDKExtends::QzBonusPoolEntrance>();
    ASSERT_TRUE(bonus);
    EXPECT_TRUE(bonus->gameObject()->activeInHierarchy());
    auto info = std::make_shared<Zorvik::Marlo::QzSDKExtends::QzAdRebateCoinInfo>();
    info->todayBonus = 0.35;
    info->rate = 1;
    info->minAmount = 0.3;
    bonus->UpdateInfo(info);
    bonus->DiamondCurrencyUpdate(0, 0.35);
    StepSeconds(2);
    Save("game-board-bonus-pool.png");
    ASSERT_TRUE(bonus->timeTex);
    EXPECT_TRUE(bonus->timeTex->gameObject()->activeInHierarchy());
    EXPECT_EQ(bonus->timeTex->text().size(), 8u);  // HH:MM:SS
    EXPECT_EQ(bonus->bonusTxt->text(), Zorvik::Marlo::QzSDK::DoubleExtensions::ToCashString(0.35));
}

// The newcomer programme's entrance while the programme runs: the withdrawal amount, the
// days-left tip near the end and the claimable tip.
TEST_F(GameScreenshotTest, BoardWithTheNewcomerEntrance) {
    namespace Extends = Zorvik::Marlo::QzSDKExtends;
    SetSwitches({"newcomer_task"});
    Extends::QzNewcomerWelfareEntrance::SetNewcomerWelfareGuide(1);
    Extends::QznewcomerTask record;
    record.leftTime = std::to_string(2 * 86400 + 5 * 3600);
    record.duration = 7;
    record.withdrawAmount = 1;
    Extends::QzNewcomerTaskItem row;
    row.day = 1;
    row.gameCode = "game_level";
    row.levels = 0;
    row.amount = 0.2;
    record.taskList.push_back(row);
    record.receivedAt = engine::Time::realtimeSinceStartup();
    Extends::QzNewcomerWelfareTaskModel::Instance().commonData = record;
    StartFromMain();
    StepFrames(30);
    ASSERT_TRUE(game()->mNewcomer);
    auto* e = game()->mNewcomer->GetComponent<Extends::QzNewcomerWelfareEntrance>();
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->gameObject()->activeInHierarchy());
    EXPECT_TRUE(e->day->activeSelf());
    EXPECT_TRUE(e->des->activeSelf());
    Save("game-board-newcomer.png");
}

TEST_F(GameScreenshotTest, LevelScreens) {
    UseBoards({Scattered(5)}, {800});
    StartFromMain();
    ASSERT_GE(StepUntil([] { return PanelEnd::IsShown(); }, 15), 0);
    StepSeconds(1);
    Save("game-level-passed.png");
    engine::test::Tap(PanelEnd::I()->btnNextLevel->gameObject());
    StepSeconds(0.3);
    Save("game-level-intro.png");
    EXPECT_TRUE(PanelNewLevel::IsBlocking());
}

}  // namespace

namespace {

// The flying "+N" label: drawn with its value from the erased group towards the score, and
// gone when the score counts up.
TEST_F(GameScreenshotTest, TheScoreLabelFliesFromTheGroupToTheScore) {
    UseBoards({Join({Row(3, BallType::BLUE, 0, -300), Scattered(3)})});
    StartFromMain();
    TapBallAt(0, -300);
    ASSERT_EQ(game()->mLeftBalls.size(), 3u);
    auto label = [this]() -> engine::GameObject* { return gm->canvas->FindChild("ScoreFly"); };
    engine::Vector2 score = engine::test::ScreenCenterOf(game()->mNowAmount->gameObject());
    float lastDistance = 1e9f;
    for (double at : {0.3, 0.6, 0.9}) {
        StepSeconds(0.3);
        SCOPED_TRACE(at);
        ASSERT_NE(label(), nullptr);
        for (const char* part : {PanelGame::kScoreLabelTextName, "Shadow"})
            EXPECT_EQ(label()->FindChild(part)->GetComponent<engine::ui::Text>()->text(), "+50") << part;
        engine::Vector2 where = engine::test::ScreenCenterOf(label());
        float distance = (where - score).magnitude();
        EXPECT_LT(distance, lastDistance) << "it moves towards the score";
        lastDistance = distance;
        // Gold digits where it is.
        int gold = 0;
        for (int dx = -60; dx <= 60; dx += 3)
            for (int dy = -20; dy <= 20; dy += 3) {
                Color c = PixelAt(where + engine::Vector2{static_cast<float>(dx), static_cast<float>(dy)});
                gold += Distance(c, Art::kAccent) < 0.35f;
            }
        EXPECT_GT(gold, 15) << "the label is drawn";
        if (at == 0.6) Save("game-score-label.png");
    }
    StepSeconds(0.4);
    EXPECT_EQ(label(), nullptr);
    EXPECT_EQ(player().ScoreTemp(), 50);
}

}  // namespace

namespace {

// The board at windows of other shapes, as a player resizes it: the header, the score panel,
// the entrances, the board and the boosters keep apart, and every ball stays in the board's
// frame.
class WindowShapeTest : public GameTest {
protected:
    void Resize(int w, int h) {
        engine::Application::SetScreenSize(w, h);
        world->Service<engine::render::RenderSystem>().SetRenderer(std::make_unique<engine::render::SoftwareRenderer>(w, h));
    }
    static engine::Rect ScreenRectOf(engine::GameObject* go) {
        return engine::ui::RectTransformUtility::ScreenRect(go->rectTransform(), engine::render::Camera::main());
    }
    static bool Apart(const engine::Rect& a, const engine::Rect& b) {
        return a.x + a.width <= b.x + 0.5f || b.x + b.width <= a.x + 0.5f || a.y + a.height <= b.y + 0.5f ||
               b.y + b.height <= a.y + 0.5f;
    }
    static bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
        return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
               inner.x + inner.width <= outer.x + outer.width + 0.5f && inner.y + inner.height <= outer.y + outer.height + 0.5f;
    }
};

TEST_F(WindowShapeTest, TheBoardKeepsItsLayoutAtEveryWindowShape) {
    ReachMainAsReturningPlayer();
    StartFromMain();
    engine::GameObject* screen = game()->gameObject();
    for (auto [w, h] : {std::pair{600, 760}, std::pair{360, 640}, std::pair{600, 700}, std::pair{600, 800},
                        std::pair{400, 900}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Resize(w, h);
        StepFrames(3);
        struct Part {
            const char* name;
            engine::Rect rect;
        };
        std::vector<Part> parts = {
            {"level", ScreenRectOf(game()->mLevelText->gameObject())},
            {"cash", ScreenRectOf(game()->mDiamond->gameObject()->parent())},
            {"pause", ScreenRectOf(game()->mBtnPause->gameObject())},
            {"score panel", ScreenRectOf(screen->FindChild("ScorePanel"))},
            {"entrances", ScreenRectOf(screen->FindChild("Entrances"))},
            {"board", ScreenRectOf(screen->FindChild("BoardPanel"))},
            {"boosters", ScreenRectOf(screen->FindChild("Boosters"))},
        };
        for (size_t i = 0; i < parts.size(); ++i) {
            EXPECT_TRUE(Inside(parts[i].rect, {0, 0, float(w), float(h)})) << parts[i].name << " is on screen";
            for (size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_TRUE(Apart(parts[i].rect, parts[j].rect)) << parts[i].name << " and " << parts[j].name;
        }
        engine::Rect board = parts[5].rect;
        for (Ball* ball : engine::Live(game()->mLeftBalls)) EXPECT_TRUE(Inside(ScreenRectOf(ball->gameObject()), board));
        auto* r = world->Service<engine::render::RenderSystem>().renderer();
        ASSERT_TRUE(r->SavePNG(engine::test::ScreenshotPath("game-board-" + std::to_string(w) + "x" + std::to_string(h) + ".png")));
    }
}

}  // namespace

#include "engine/ui/Text.h"
#include "foundation/Localization.h"
#include "game/PanelAgain.h"
#include "game/PanelRevival.h"
#include "game/PanelSet.h"

namespace {

// Every text of the header, the settings and the end screens fits its box in every shipped
// language: a one-line label on one line with a little room (a pressed button shrinks its
// label), a wrapping text within its height.
TEST_F(GameScreenshotTest, LongTextsFitTheirBoxesInEveryLanguage) {
    player().SetCurrLevel(9);  // "Level 10" and the like
    StartFromMain();
    PanelSet::Show();
    PanelEnd::Show();
    PanelRevival::Show();
    PanelAgain::Show();
    StepFrames(2);
    std::vector<engine::GameObject*> screens = {game()->gameObject(), PanelSet::I()->gameObject(),
                                                PanelEnd::I()->gameObject(), PanelRevival::I()->gameObject(),
                                                PanelAgain::I()->gameObject()};
    for (const std::string& code : Localization::LanguageCodes()) {
        SCOPED_TRACE(code);
        Localization::setLanguage(code);
        game()->StartGame();
        StepFrames(2);
        for (engine::GameObject* screen : screens)
            for (auto* text : screen->GetComponentsInChildren<engine::ui::Text>()) {
                if (text->text().empty() || !text->isActiveAndEnabled()) continue;
                engine::Rect box = text->rectTransform()->rect();
                std::string where = screen->name + "/" + text->gameObject()->name + " '" + text->text() + "'";
                if (text->verticalOverflow() == engine::ui::VerticalWrapMode::Overflow)
                    EXPECT_LE(text->preferredWidth(), box.width * 0.95f) << where;
                else
                    EXPECT_LE(text->preferredHeight(), box.height + 1) << where;
            }
    }
}

}  // namespace

#include "engine/ui/Dropdown.h"

namespace {

// Looked at in Russian: the board's header, and the settings with the language list open,
// which stays on the card.
TEST_F(GameScreenshotTest, RussianHeaderAndTheOpenLanguageList) {
    Localization::setLanguage("russian");
    player().SetCurrLevel(9);
    StartFromMain();
    StepFrames(10);
    Save("game-header-russian.png");
    PanelSet::Show();
    StepSeconds(0.6);
    engine::test::Tap(PanelSet::I()->language->gameObject());
    StepFrames(3);
    Save("game-settings-languages.png");
    engine::GameObject* list = PanelSet::I()->language->gameObject()->FindChild("Dropdown List");
    ASSERT_NE(list, nullptr);
    auto* camera = engine::render::Camera::main();
    engine::Rect shown = engine::ui::RectTransformUtility::ScreenRect(list->rectTransform(), camera);
    engine::Rect card = engine::ui::RectTransformUtility::ScreenRect(
        PanelSet::I()->gameObject()->FindChild("Card")->rectTransform(), camera);
    EXPECT_GE(shown.y, card.y) << "the list ends above the card's bottom";
    engine::Rect version = engine::ui::RectTransformUtility::ScreenRect(
        PanelSet::I()->gameObject()->FindChild("Card")->FindChild("Version")->rectTransform(), camera);
    EXPECT_GE(shown.y, version.y + version.height - 1) << "the list covers the version line";
    // Every entry in view is whole: the list shows no half entry at either edge.
    engine::GameObject* content = list->FindChild("Content");
    ASSERT_NE(content, nullptr);
    int whole = 0;
    for (int i = 0; i < content->childCount(); ++i) {
        engine::Rect item = engine::ui::RectTransformUtility::ScreenRect(content->GetChild(i)->rectTransform(), camera);
        float top = std::min(item.y + item.height, shown.y + shown.height), bottom = std::max(item.y, shown.y);
        float inView = std::max(0.0f, top - bottom);
        EXPECT_TRUE(inView < 1 || inView > item.height - 1) << content->GetChild(i)->name << " is cut at the list's edge";
        whole += inView > item.height - 1;
    }
    EXPECT_EQ(whole, 4);
}

}  // namespace

#include "game/PanelLoading.h"

namespace {

// The loading screen, the first frames a player sees: its gold title is drawn over the
// balls, and no label of it is cut by its box (a label drops a line its box cannot hold).
class LoadingScreenshotTest : public DrawnGameTest {};

TEST_F(LoadingScreenshotTest, TheTitleIsDrawnInGoldAndEveryLabelFitsItsBox) {
    rewards.holdLogin = true;  // the screen stays up
    Build();
    StepFrames(3);
    ASSERT_TRUE(PanelLoading::IsShown());
    ASSERT_TRUE(renderer()->SavePNG(engine::test::ScreenshotPath("game-loading.png")));

    engine::GameObject* screen = PanelLoading::I()->gameObject();
    engine::GameObject* title = screen->FindChild("Title");
    ASSERT_TRUE(title);
    int gold = InkIn(renderer(), title, Art::kAccent);
    // "Ball Pop" in bold at 75 pixels high is a few thousand pixels of ink.
    EXPECT_GT(gold, 2000) << "the title's box holds " << gold << " gold pixels";

    for (auto* text : screen->GetComponentsInChildren<engine::ui::Text>()) {
        if (text->text().empty() || !text->isActiveAndEnabled()) continue;
        EXPECT_LE(text->preferredHeight(), text->rectTransform()->rect().height + 1)
            << text->gameObject()->name << " '" << text->text() << "'";
        EXPECT_EQ(text->lineCount(), 1) << text->gameObject()->name << " is drawn on one line";
    }
}

}  // namespace
