#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/TestInput.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiNode.h"
#include "foundation/LanguageManager.h"
#include "protocol/Draws.h"
#include "protocol/Shopping.h"
#include "sdk/core/config/SDKConfig.h"
#include "sdk/core/pages/SDKUIManager.h"
#include "sdk/extends/draws/QzLuckyDrawPhoneModel.h"
#include "sdk/extends/draws/QzLuckyDrawPhoneView.h"
#include "sdk/extends/draws/RotaryTablePanel.h"
#include "sdk/extends/framework/QzExtendsEntrance.h"
#include "sdk/extends/framework/SDKExtendsReportEvent.h"
#include "sdk/platform/NativeProtocol.h"
#include "tests/sdk/extends/ExtendsTest.h"
#include "tests/support/RewardServerFixture.h"
#include "tests/support/ScreenFrame.h"

namespace Zorvik::Marlo::QzSDKExtends::test {
namespace {

using engine::GameObject;
using R = LuckyDrawRules;
using Ev = SDKExtendsReportEvent;
using QzSDK::SDKUIManager;
using NP = Platform::NativeProtocol;

// ---- the marquee grid on its own ----

class MarqueeGridTest : public ExtendsTest {
protected:
    static constexpr int kCells = 12;
    MarqueeGridTest() {
        root = GameObject::CreateUI("Grid");
        GameObject* parent = root->AddChild("Cells");
        for (int i = 0; i < kCells; ++i) {
            GameObject* cell = parent->AddChild("Cell" + std::to_string(i));
            auto* rc = cell->AddComponent<RotaryCell>();
            GameObject* light = cell->AddChild("Light");
            GameObject* select = cell->AddChild("Select");
            light->SetActive(false);
            select->SetActive(false);
            rc->turnEff.emplace_back(light);
            rc->seletEff.emplace_back(select);
        }
        panel = root->AddComponent<RotaryTablePanel>();
        panel->rewardImgTran = engine::Ref<engine::Transform>(parent->transform());
        auto told = [this](bool on) { heard.push_back(on); };
        panel->SetPlayingAction(told, told);
    }
    bool Lit(int i, bool selection = false) const {
        auto* cell = panel->cells[static_cast<size_t>(i)].get();
        return (selection ? cell->seletEff : cell->turnEff)[0]->activeSelf();
    }
    // Frames until the run ends (at most `limit`).
    int FramesToEnd(int limit = 2000) {
        int n = 0;
        while (!panel->DrawEnd() && n < limit) {
            Step();
            ++n;
        }
        return n;
    }

    GameObject* root = nullptr;
    RotaryTablePanel* panel = nullptr;
    std::vector<bool> heard;
};

// The stop is armed on the curve's schedule, frame-exact at 60 frames a second, and the run
// then ends the next time the light reaches the target.
TEST_F(MarqueeGridTest, TheSpeedCurveArmsTheStopOnSchedule) {
    struct Case {
        float T;
        int armFrame;  // 4.25 s and 2.65 s
        float finalInterval;
    };
    for (const Case& c : {Case{1.0f, 255, 0.37f}, Case{0.2f, 159, 0.05f}}) {
        panel->setrewardTime = c.T;
        panel->Init();
        heard.clear();
        ASSERT_TRUE(panel->OnClickDrawFun(3));
        EXPECT_EQ(heard, std::vector<bool>{true});
        EXPECT_TRUE(panel->IsOnClickPlaying());
        StepFrames(c.armFrame - 1);
        EXPECT_FALSE(panel->DrawWinning()) << c.T << ": one frame early";
        Step();
        EXPECT_TRUE(panel->DrawWinning()) << c.T;
        EXPECT_NEAR(panel->interval, c.finalInterval, 1e-4) << c.T;
        FramesToEnd();
        EXPECT_TRUE(panel->DrawEnd());
        EXPECT_FALSE(panel->IsOnClickPlaying());
        EXPECT_EQ(panel->currentIndex, 2);
        EXPECT_TRUE(Lit(2, true));
        EXPECT_FALSE(Lit(2));
        EXPECT_EQ(heard, (std::vector<bool>{true, false}));
        panel->RePrepare();
        EXPECT_FALSE(Lit(2, true)) << "a new run starts with nothing lit";
    }
}

TEST_F(MarqueeGridTest, JumpRetargetAndRefusedTargets) {
    // The jump toggle: 0.02 s a step, armed at once, stopping on the first lap.
    GameObject* toggleNode = root->AddChild("Jump");
    auto* toggle = toggleNode->AddComponent<engine::ui::Toggle>();
    toggle->SetIsOn(true);
    panel->jumpTgl = engine::Ref<engine::ui::Toggle>(toggle);
    ASSERT_TRUE(panel->OnClickDrawFun(5));
    EXPECT_TRUE(panel->DrawWinning());
    EXPECT_LT(FramesToEnd(), 5 * 2 + 2);
    EXPECT_EQ(panel->currentIndex, 4);

    // A new run starts from cell 0 whatever cell the last one ended on; a start while it runs
    // moves its stop and starts nothing.
    toggle->SetIsOn(false);
    heard.clear();
    ASSERT_TRUE(panel->OnClickDrawFun(9));
    StepUntil([&] { return panel->currentIndex >= 0; });
    EXPECT_EQ(panel->currentIndex, 0);
    EXPECT_TRUE(Lit(0)) << "the first step lights cell 0";
    EXPECT_TRUE(panel->OnClickDrawFun(2));
    EXPECT_EQ(heard, std::vector<bool>{true});
    FramesToEnd();
    EXPECT_EQ(panel->currentIndex, 1);

    // A cell the grid does not have would never stop: refused, nothing starts.
    panel->RePrepare();
    heard.clear();
    for (int index : {0, -1, kCells + 1}) EXPECT_FALSE(panel->OnClickDrawFun(index)) << index;
    EXPECT_FALSE(panel->IsOnClickPlaying());
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(panel->OnClickDrawFun(kCells));
}

// F and H act only with the debug switch on; H twice adds six stops.
TEST_F(MarqueeGridTest, TestKeysOnlyWithTheDebugSwitch) {
    struct Case {
        bool debug;
        size_t stops;
    };
    for (const Case& c : {Case{false, 0}, Case{true, 6}}) {
        QzSDK::SDKConfig::Instance()->loginConfig.isDebug = c.debug;
        panel->stopQueue.clear();
        heard.clear();
        for (int press = 0; press < 2; ++press) {
            engine::ui::Input::InjectKey(engine::ui::KeyCode::H, true);
            Step();
            engine::ui::Input::InjectKey(engine::ui::KeyCode::H, false);
            Step();
        }
        EXPECT_EQ(panel->stopQueue.size(), c.stops) << c.debug;
        EXPECT_EQ(panel->IsOnClickPlaying(), c.debug);
    }
    // The three stops in turn: 3, then 7, then 5, each left selected.
    for (int i = 0; i < 3; ++i) panel->stopQueue.pop_back();
    FramesToEnd(6000);
    EXPECT_TRUE(Lit(3, true));
    EXPECT_TRUE(Lit(7, true));
    EXPECT_TRUE(Lit(5, true));
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    // F resets the ended grid.
    engine::ui::Input::InjectKey(engine::ui::KeyCode::F, true);
    Step();
    EXPECT_FALSE(Lit(3, true));
    EXPECT_FALSE(panel->DrawEnd());
}

// ---- the page against the local reward server ----

class LuckyDrawPageTest : public ExtendsTest {
protected:
    LuckyDrawPageTest() {
        engine::test::EnsureEventSystem();
        UseServer(server.url());
        login = server.LoginDevice("draw-device", "ID");
        EXPECT_TRUE(login.ok);
        nlohmann::json info = login.loginInfo;
        info["configDto"]["gameScenesMap"]["lucky_draw"] = 1;
        QzSDK::FrameConst::loginInfo = QzSDK::LoginInfo::FromJson(info);
        QzSDK::FrameConst::SetAdHeader(login.adHeader);
        SetAdId("38400000-8cf0-11bd-b23e-10b96e4ef00d");
        host.recording().On(NP::GetLazadaMacro).Invoke([](const engine::interop::Args& args) {
            return std::string(NP::LazadaMacroHead) + Text(args, 1) + NP::LazadaMacroMiddle + Text(args, 2);
        });
    }
    static QzLuckyDrawPhoneView* Page() {
        auto* go = SDKUIManager::Instance().GetExtendsView(ExtendsSceneType::LuckyDrawPhone);
        return go && go->activeInHierarchy() ? go->GetComponent<QzLuckyDrawPhoneView>() : nullptr;
    }
    static QzLuckyDrawRuleView* Rules() {
        auto* go = SDKUIManager::Instance().GetExtendsView(ExtendsSceneType::LuckyDrawPhoneRule);
        return go && go->activeInHierarchy() ? go->GetComponent<QzLuckyDrawRuleView>() : nullptr;
    }
    // Opens the page; `guideSeen` skips the first opening's guide.
    QzLuckyDrawPhoneView* Open(bool guideSeen = true) {
        if (guideSeen) engine::Prefs::SetInt(QzLuckyDrawPhoneView::kGuideKey, 1);
        QzLuckyDrawPhoneModel::Instance().Show(nullptr);
        StepUntil([&] { return Page() != nullptr; }, std::chrono::seconds(10));
        StepFrames(2);
        return Page();
    }
    // Runs the grid to its end.
    void RunOut(QzLuckyDrawPhoneView* page) {
        StepUntil([&] { return !page->lockView && page->tablePanel->DrawEnd(); }, std::chrono::seconds(5));
        for (int i = 0; i < 1200 && page->lockView; ++i) Step();
    }
    size_t Adverts() const { return host.CallsTo(NP::PlayAd).size(); }
    size_t Count(const std::string& event) const {
        auto r = Reports();
        return static_cast<size_t>(std::count(r.begin(), r.end(), event));
    }

    engine::test::ServerRequestLog requests;
    engine::test::RewardServerFixture server{requests.Options()};
    engine::test::RewardServerFixture::Login login;
};

// A new player's first opening: a new activity with one key, and the guide, whose draw stops
// on the sixth cell, costs the key and a daily draw, pays the sixth entry, and which ends only
// at the rules button. Every step is a tap on what the guide lifts above its mask.
TEST_F(LuckyDrawPageTest, TheFirstOpeningsGuideDrawsTheSixthCellAndEndsAtTheRules) {
    auto* page = Open(false);
    ASSERT_TRUE(page);
    EXPECT_EQ(R::StartDay(), CalendarDay::Today());
    EXPECT_EQ(R::OverDay(), CalendarDay::Today().PlusDays(7));
    EXPECT_EQ(R::EveryDayDrawCount(), 15);
    EXPECT_TRUE(page->isGuideing);
    EXPECT_EQ(page->guideIndex, 0);
    EXPECT_TRUE(page->TextBg->activeSelf());
    EXPECT_EQ(page->title->text(), "Lucky Week");

    // Outside the target nothing reacts: the close button, the rules.
    engine::test::Tap(page->close->gameObject());
    engine::test::Tap(page->peraturanBtn->gameObject());
    EXPECT_FALSE(Rules());
    EXPECT_EQ(Page(), page);
    EXPECT_EQ(page->guideIndex, 0);
    EXPECT_FALSE(page->lockView);

    engine::test::Tap(page->guideButton->gameObject());
    EXPECT_EQ(page->guideIndex, 1);
    EXPECT_TRUE(page->hand->activeSelf());
    engine::test::Tap(page->drawBtn->gameObject());
    EXPECT_TRUE(page->lockView) << "the guide's draw runs";
    EXPECT_EQ(R::keyCount(), 0);
    EXPECT_EQ(R::EveryDayDrawCount(), 14);
    RunOut(page);
    EXPECT_EQ(page->tablePanel->currentIndex, 5);
    EXPECT_EQ(page->drawIndex, 5);
    EXPECT_EQ(R::keyCount(), 1) << "the sixth entry gives a key";
    EXPECT_TRUE(page->TipsView->activeSelf());
    EXPECT_EQ(page->guideIndex, 2);

    engine::test::Tap(page->TipsOk->gameObject());
    EXPECT_FALSE(page->TipsView->activeSelf());
    EXPECT_EQ(page->guideIndex, 3);
    EXPECT_NE(page->guideText->text().find("Phone"), std::string::npos) << page->guideText->text();
    engine::test::Tap(page->guideButton->gameObject());
    EXPECT_EQ(page->guideIndex, 4);
    engine::test::Tap(page->guideButton->gameObject());
    EXPECT_EQ(page->guideIndex, 5);
    EXPECT_TRUE(page->isGuideing);
    engine::test::Tap(page->peraturanBtn->gameObject());
    StepFrames(2);
    EXPECT_FALSE(page->isGuideing);
    EXPECT_FALSE(page->guidemask->activeSelf());
    auto* rules = Rules();
    ASSERT_TRUE(rules) << "the rules button ended the guide and opened the rules";
    EXPECT_EQ(rules->data->text(), QzLuckyDrawRuleView::Period(R::StartDay(), R::OverDay()));
    EXPECT_NE(rules->rule3->text().find("Voucher"), std::string::npos);
    engine::test::Tap(rules->close->gameObject());
    StepFrames(2);
    EXPECT_FALSE(Rules());

    // The next opening has no guide.
    engine::test::Tap(page->close->gameObject());
    StepFrames(2);
    EXPECT_FALSE(Page());
    page = Open(false);
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->isGuideing);
}

// Keys first; with none left the draw button's advert face, whose rewarded advert draws
// without a key. While an advert is under way a second tap starts nothing, and every outcome
// unlocks the page.
TEST_F(LuckyDrawPageTest, DrawsSpendKeysThenAdvertsAndTheAdvertLocksThePage) {
    auto* page = Open();
    ASSERT_TRUE(page);
    // Only key cells (0..7) and thanks cells can land: no key in and out unless drawn.
    for (auto& e : page->luckyDrawPhone.lotteryProbabilities)
        if (e.RewardType == 0) e.RewardCount = 0;
    EXPECT_TRUE(page->drawBtnKey->activeSelf());
    EXPECT_FALSE(page->drawBtnAds->activeSelf());
    engine::test::Tap(page->drawBtn->gameObject());
    EXPECT_TRUE(page->lockView);
    EXPECT_EQ(R::keyCount(), 0);
    EXPECT_EQ(R::EveryDayDrawCount(), 14);
    // While the grid runs, closing and drawing do nothing.
    engine::test::Tap(page->close->gameObject());
    engine::test::Tap(page->drawBtn->gameObject());
    EXPECT_EQ(Page(), page);
    EXPECT_EQ(R::EveryDayDrawCount(), 14);
    RunOut(page);
    if (page->TipsView->activeSelf()) engine::test::Tap(page->TipsOk->gameObject());
    EXPECT_FALSE(page->drawBtnKey->activeSelf());
    EXPECT_TRUE(page->drawBtnAds->activeSelf());
    EXPECT_EQ(page->keyTxt->text(), "0");

    struct Case {
        const char* name;
        std::vector<std::string> answers;
        bool draws;
    };
    int draws = 14;
    for (const Case& c : {Case{"load fails", {"loadFail"}, false}, Case{"show fails", {"willShowFail"}, false},
                          Case{"closed early", {"loadShow", "close"}, false},
                          Case{"rewarded", {"loadShow", "rewardFinish", "close"}, true}}) {
        host.NoAnswer(NP::PlayAd);
        const size_t before = Adverts();
        engine::test::Tap(page->drawBtn->gameObject());
        EXPECT_TRUE(page->isLockView) << c.name;
        engine::test::Tap(page->drawBtn->gameObject());
        EXPECT_EQ(Adverts(), before + 1) << c.name << ": one advert at a time";
        for (const auto& a : c.answers) ASSERT_TRUE(host.ReplyTo(NP::PlayAd, a));
        StepFrames(3);
        EXPECT_FALSE(page->isLockView) << c.name;
        if (c.draws) --draws;
        EXPECT_EQ(R::EveryDayDrawCount(), draws) << c.name;
        EXPECT_EQ(page->lockView, c.draws) << c.name;
        EXPECT_EQ(R::keyCount(), 0) << c.name;
        RunOut(page);
    }
}

// No draws left today (0, or below 0 from an older build): the toast and the click report,
// and nothing else. An activity with no drawable cell refuses before anything is spent.
TEST_F(LuckyDrawPageTest, NoDrawsLeftOrNothingDrawableSpendsNothing) {
    auto* page = Open();
    ASSERT_TRUE(page);
    for (int left : {0, -1}) {
        R::SetEveryDayDrawCount(left);
        const size_t clicks = Count(Ev::lucky_draw_click);
        engine::test::Tap(page->drawBtn->gameObject());
        EXPECT_TRUE(page->toast->activeSelf()) << left;
        EXPECT_EQ(page->toastTxt->text(), LanguageManager::Ins().GetTextByKey("lucky_draw_no_draws"));
        EXPECT_EQ(Count(Ev::lucky_draw_click), clicks + 1) << left;
        EXPECT_FALSE(page->lockView) << left;
        EXPECT_EQ(R::keyCount(), 1) << left;
        EXPECT_EQ(R::EveryDayDrawCount(), left);
        R::SetKeyCount(0);
        engine::test::Tap(page->drawBtn->gameObject());
        EXPECT_EQ(Adverts(), 0u) << left;
        R::SetKeyCount(1);
    }
    StepSeconds(5.1);
    EXPECT_FALSE(page->toast->activeSelf());

    R::SetEveryDayDrawCount(15);
    for (auto& e : page->luckyDrawPhone.lotteryProbabilities) e.RewardType = 4;
    engine::test::Tap(page->drawBtn->gameObject());
    EXPECT_FALSE(page->lockView);
    EXPECT_EQ(R::keyCount(), 1);
    EXPECT_EQ(R::EveryDayDrawCount(), 15);
    EXPECT_EQ(page->toastTxt->text(), LanguageManager::Ins().GetTextByKey("lucky_draw_no_prize"));
}

// A cell of type 3 opens no pop-up and pays nothing; a run the page did not choose (the debug
// key's) pays nothing either.
TEST_F(LuckyDrawPageTest, ABlankCellAndAnUnchosenRunPayNothing) {
    auto* page = Open();
    ASSERT_TRUE(page);
    auto& cells = page->luckyDrawPhone.lotteryProbabilities;
    for (auto& e : cells) e.RewardType = 4;
    cells[2] = {0, "", "Thanks", 3, 5, 10};
    engine::test::Tap(page->drawBtn->gameObject());
    RunOut(page);
    EXPECT_EQ(page->tablePanel->currentIndex, 2);
    EXPECT_FALSE(page->TipsView->activeSelf());
    EXPECT_EQ(R::keyCount(), 0);
    EXPECT_EQ(R::phonekey() + R::lazadakey(), 0);

    QzSDK::SDKConfig::Instance()->loginConfig.isDebug = true;
    page->drawIndex = -1;
    page->tablePanel->RePrepare();
    page->tablePanel->OnClickDrawFunThree();
    EXPECT_TRUE(page->lockView);
    for (int i = 0; i < 6000 && page->lockView; ++i) Step();
    EXPECT_FALSE(page->lockView);
    EXPECT_EQ(R::keyCount(), 0);
    EXPECT_FALSE(page->TipsView->activeSelf());
}

// The prize blocks unlock at their targets; the bars fill by the pieces held, capped full.
TEST_F(LuckyDrawPageTest, ThePrizeBlocksUnlockAtTheirTargets) {
    auto* page = Open();
    ASSERT_TRUE(page);
    auto* phoneLock = page->phoneRedeemBtn->gameObject()->FindChild(QzLuckyDrawPhoneView::kLockName);
    auto* voucherLock = page->lazadaRedeemBtn->gameObject()->FindChild(QzLuckyDrawPhoneView::kLockName);
    struct Case {
        int phone, voucher;
        bool phoneLocked, voucherLocked;
        float phoneFill, voucherFill;
    };
    for (const Case& c : {Case{9, 19, true, true, 0.9f, 0.95f}, Case{10, 20, false, false, 1, 1},
                          Case{12, 25, false, false, 1, 1}}) {
        page->AddPhonekey(c.phone - R::phonekey());
        page->AddLazadakey(c.voucher - R::lazadakey());
        EXPECT_EQ(phoneLock->activeSelf(), c.phoneLocked) << c.phone;
        EXPECT_EQ(voucherLock->activeSelf(), c.voucherLocked) << c.voucher;
        EXPECT_NEAR(page->phonePrecent->fillAmount(), c.phoneFill, 1e-5);
        EXPECT_NEAR(page->lazadaPrecent->fillAmount(), c.voucherFill, 1e-5);
        EXPECT_EQ(page->phoneInfoCountTxt->text(), std::to_string(c.phone) + "/10");
    }
}

// The shopping row: opening the campaign sends the click ping and opens the link; coming back
// to the app asks the server, which counts the visit once the click came: a key, the row done.
TEST_F(LuckyDrawPageTest, TheShoppingVisitAddsAKeyWhenThePlayerComesBack) {
    auto* page = Open();
    ASSERT_TRUE(page);
    ASSERT_TRUE(page->lazadaBean.show);
    EXPECT_NE(page->lazadaBean.clickTrackingUrl.find(NP::LazadaMacroHead + page->lazadaBean.token), std::string::npos);
    ASSERT_EQ(page->luckyDrawTasks.size(), 2u);
    EXPECT_EQ(page->luckyDrawTasks[0].type, 0);
    auto* shop = page->luckyDrawTaskItems[0].get();
    EXPECT_EQ(shop->taskCountTxt->text(), "0/1");

    // Back in the app before any visit: nothing to check.
    world->SetApplicationFocus(true);
    StepFrames(2);
    EXPECT_EQ(requests.Count(wire::kLuckyDrawVisitPath), 0u);

    engine::test::Tap(shop->redeemButton->gameObject());
    EXPECT_TRUE(page->isClickLazada);
    auto open = host.LastCall(NP::OpenLazada);
    ASSERT_TRUE(open);
    EXPECT_EQ(Text(*open, 2), page->lazadaBean.clickUrl);
    EXPECT_EQ(LastValues(Ev::lucky_draw_task_claim)[QzLuckyDrawPhoneView::kTaskTypeKey], "0");
    // The click ping reaches the stand-in, then the player returns.
    StepUntil([&] { return requests.Count(wire::kShoppingClickPath) == 1; });
    world->SetApplicationFocus(true);
    StepUntil([&] { return R::lazadaCount() == 1; });
    EXPECT_EQ(R::keyCount(), 2);
    EXPECT_EQ(shop->taskCountTxt->text(), "1/1");
    EXPECT_FALSE(shop->redeemButton->gameObject()->activeSelf());
    world->SetApplicationFocus(true);
    StepFrames(5);
    EXPECT_EQ(requests.Count(wire::kLuckyDrawVisitPath), 1u) << "a counted visit is not asked again";

    // The next opening today asks for no campaign, yet shows the row done.
    engine::test::Tap(page->close->gameObject());
    StepFrames(2);
    const size_t queries = requests.Count(wire::kShoppingQueryPath);
    page = Open();
    ASSERT_TRUE(page);
    EXPECT_EQ(requests.Count(wire::kShoppingQueryPath), queries);
    EXPECT_FALSE(page->lazadaBean.show);
    ASSERT_EQ(page->luckyDrawTasks.size(), 2u);
    EXPECT_EQ(page->luckyDrawTaskItems[0]->taskCountTxt->text(), "1/1");
}

TEST_F(LuckyDrawPageTest, WithoutACampaignOnlyTheSignInRowShows) {
    SetAdId("");
    auto* page = Open();
    ASSERT_TRUE(page);
    EXPECT_EQ(requests.Count(wire::kShoppingQueryPath), 0u) << "no advertising id: no campaign request";
    ASSERT_EQ(page->luckyDrawTasks.size(), 1u);
    EXPECT_FALSE(page->luckyDrawTaskItems[1]->gameObject()->activeSelf());
    auto* sign = page->luckyDrawTaskItems[0].get();
    engine::test::Tap(sign->redeemButton->gameObject());
    EXPECT_EQ(R::signCount(), 1);
    EXPECT_EQ(R::keyCount(), 2);
    EXPECT_EQ(page->keyTxt->text(), "2");
    EXPECT_EQ(sign->taskCountTxt->text(), "1/1");
    EXPECT_FALSE(sign->redeemButton->gameObject()->activeSelf());
    // A done count above the target shows the target.
    LuckyDrawTaskData over{"x", 1, 1, 3, 1};
    sign->Refresh(over);
    EXPECT_EQ(sign->taskCountTxt->text(), "1/1");
}

// An activity of fewer than six cells has no sixth cell for the guide's draw: the guide goes on
// to the prizes, and the draw button draws nothing it cannot show.
TEST_F(LuckyDrawPageTest, WithFewerThanSixCellsTheGuideSkipsItsDraw) {
    nlohmann::json cells = nlohmann::json::array();
    for (int i = 0; i < 4; ++i)
        cells.push_back({{"Id", i}, {"Icon", ""}, {"Des", "Key"}, {"RewardType", 0}, {"RewardCount", 1}, {"Chance", 10}});
    LuckyDrawData data;
    data.config = nlohmann::json{{"title", "Short Week"}, {"lotteryProbabilities", cells}}.dump();
    QzLuckyDrawPhoneModel::Instance().commonData = data;
    GameObject* go = engine::Instantiate(QzLuckyDrawPhoneView::kTemplatePath);
    StepFrames(2);
    auto* page = go->GetComponent<QzLuckyDrawPhoneView>();
    ASSERT_TRUE(page->isGuideing);
    engine::test::Tap(page->guideButton->gameObject());
    EXPECT_EQ(page->guideIndex, 3);
    EXPECT_EQ(R::keyCount(), 1) << "no draw was spent";
    EXPECT_EQ(page->DrawableCells(), 4);
}

// Showing: refused (with the fixed text, no request) when switched off or already open; a
// failed configuration fails the show; a slow campaign holds the page until it answers.
TEST_F(LuckyDrawPageTest, ShowIsRefusedOrFailsAndWaitsForTheCampaign) {
    std::vector<std::string> heard;
    auto listener = std::make_shared<Journal>(&heard);
    const std::string refused = std::string("fail:") + QzLuckyDrawPhoneModel::kRefused;
    engine::Prefs::SetInt(QzLuckyDrawPhoneView::kGuideKey, 1);
    QzSDK::FrameConst::loginInfo->configDto.gameScenesMap.lucky_draw = 0;
    QzLuckyDrawPhoneModel::Instance().Show(listener);
    EXPECT_EQ(heard, std::vector<std::string>{refused});
    EXPECT_EQ(requests.Count(wire::kLuckyDrawConfigPath), 0u);
    QzSDK::FrameConst::loginInfo->configDto.gameScenesMap.lucky_draw = 1;

    // The campaign takes a second: no page before it answers.
    ASSERT_EQ(server.Post(wire::kShoppingAdminPath, nlohmann::json{{wire::shopping::kDelayMs, 1000}}.dump()).status, 200);
    heard.clear();
    QzLuckyDrawPhoneModel::Instance().Show(listener);
    StepUntil([&] { return requests.Count(wire::kLuckyDrawConfigPath) == 1; });
    StepFrames(10);
    EXPECT_FALSE(Page()) << "the configuration came; the campaign has not";
    EXPECT_TRUE(heard.empty());
    ASSERT_TRUE(StepUntil([&] { return Page() != nullptr; }, std::chrono::seconds(10)));
    EXPECT_EQ(heard, (std::vector<std::string>{"show", "open"}));
    server.Post(wire::kShoppingAdminPath, nlohmann::json{{wire::shopping::kDelayMs, 0}}.dump());

    heard.clear();
    QzLuckyDrawPhoneModel::Instance().Show(listener);
    EXPECT_EQ(heard, std::vector<std::string>{refused}) << "already open";
    QzSDK::SDKUIManager::Instance().DestroyView(ExtendsSceneType::LuckyDrawPhone);
    StepFrames(2);

    server.Stop();
    heard.clear();
    QzLuckyDrawPhoneModel::Instance().Show(listener);
    ASSERT_TRUE(StepUntil([&] { return !heard.empty(); }, std::chrono::seconds(15)));
    EXPECT_EQ(heard, std::vector<std::string>{refused});
    EXPECT_FALSE(QzSDK::SDKUIManager::Instance().IsShow(QzSDK::SceneType::Loading));
}

TEST(LuckyDrawVisitTest, OnlyAnIntegerAboveZeroCountsTheVisit) {
    struct Case {
        const char* reply;
        bool counted;
    };
    for (const Case& c : {Case{R"({"code":0,"data":1})", true}, Case{R"({"code":0,"data":2})", true},
                          Case{R"({"code":0,"data":0})", false}, Case{R"({"code":0,"data":-1})", false},
                          Case{R"({"code":0,"data":1.5})", false}, Case{R"({"code":0,"data":"1"})", false},
                          Case{R"({"code":0,"data":true})", false}, Case{R"({"code":0})", false},
                          Case{R"({"code":7,"data":1})", false}, Case{"not json", false}}) {
        EXPECT_EQ(QzLuckyDrawPhoneView::VisitCounted(c.reply), c.counted) << c.reply;
    }
}

// The board's entrance: shown by the gate with its report; a tap opens the page and then
// reports the click.
TEST_F(LuckyDrawPageTest, TheEntranceOpensThePageAndThenReportsTheClick) {
    GameObject* screen = GameObject::Create("Screen");
    QzSDK::QzViewLayout::PageCanvas(*screen);
    auto node = engine::ui::UiNode(screen).Child("Entrance").Anchor({0.5f, 0.5f}).Size({112, 112})
                    .Sliced(engine::render::SpriteFactory::White(), engine::Color(1, 1, 1, 1)).Clickable();
    node.Child(QzExtendsEntrance::kLightName).Stretch().go()->AddComponent<engine::ui::Animation>();
    node.Child(QzExtendsEntrance::kTipsName).Size({20, 20}).Active(false);
    auto* entrance = node.go()->AddComponent<QzExtendsEntrance>();
    entrance->sceneType = ExtendsSceneType::LuckyDrawPhone;
    entrance->FlushUI();
    EXPECT_TRUE(entrance->gameObject()->activeSelf());
    EXPECT_EQ(Count(Ev::lucky_draw_entrance_show), 1u);
    engine::Prefs::SetInt(QzLuckyDrawPhoneView::kGuideKey, 1);
    entrance->OpenView();
    auto reports = Reports();
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back(), Ev::lucky_draw_entrance_click);
    ASSERT_TRUE(StepUntil([&] { return Page() != nullptr; }, std::chrono::seconds(10)));
    StepFrames(2);
    EXPECT_EQ(Count(Ev::lucky_draw_page_show), 1u);

    QzSDK::FrameConst::loginInfo->configDto.gameScenesMap.lucky_draw = 0;
    entrance->FlushUI();
    EXPECT_FALSE(entrance->gameObject()->activeSelf());
}

// ---- screenshots ----

TEST_F(LuckyDrawPageTest, ScreenshotsOfTheDrawTheRunningGridAndTheRules) {
    engine::test::ScreenFrame frame{*world};
    auto* page = Open(false);
    ASSERT_TRUE(page);
    StepFrames(2);
    frame.Capture("lucky_draw_guide.png");
    // The speech box is bright over the dimmed page.
    EXPECT_GT(frame.BrightIn(170, 300, 60, 480, 0.8f), 5000);
    engine::test::Tap(page->guideButton->gameObject());
    engine::test::Tap(page->drawBtn->gameObject());
    StepSeconds(1.5);
    frame.Capture("lucky_draw_running.png");
    RunOut(page);
    StepFrames(2);
    frame.Capture("lucky_draw_prize.png");
    for (auto* b : {page->TipsOk.get(), page->guideButton.get(), page->guideButton.get(), page->peraturanBtn.get()})
        engine::test::Tap(b->gameObject());
    StepFrames(3);
    ASSERT_TRUE(Rules());
    frame.Capture("lucky_draw_rules.png");
    engine::test::Tap(Rules()->close->gameObject());
    StepFrames(3);
    frame.Capture("lucky_draw_page.png");
}

// The smallest window and the longest language still fit.
TEST_F(LuckyDrawPageTest, ScreenshotsAtTheSmallestWindowInRussian) {
    LanguageManager::Ins().ChangeLanguages("Russian", false);
    engine::Application::SetScreenSize(420, 700);
    auto renderer = std::make_unique<engine::render::SoftwareRenderer>(420, 700);
    auto* r = renderer.get();
    world->Service<engine::render::RenderSystem>().SetRenderer(std::move(renderer));
    auto* page = Open();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->luckyDrawTasks.back().name, "Ежедневный вход");
    StepFrames(3);
    EXPECT_TRUE(r->SavePNG(engine::test::ScreenshotPath("lucky_draw_420x700_ru.png")));
    QzLuckyDrawPhoneRuleModel::Instance().Show(nullptr);
    StepFrames(3);
    ASSERT_TRUE(Rules());
    EXPECT_TRUE(r->SavePNG(engine::test::ScreenshotPath("lucky_draw_rules_420x700_ru.png")));
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDKExtends::test
