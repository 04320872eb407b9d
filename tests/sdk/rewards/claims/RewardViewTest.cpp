// The reward page as boxes, mini-games and the player meet it: its entries (advert first or
// not), the doubling and its lock, the money row and the withdrawal after it, the holiday
// reward, the no-thanks fade and the debug gesture.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "protocol/Ads.h"
#include "protocol/Routes.h"
#include "sdk/core/diagnostics/console/QzLogDebugTap.h"
#include "sdk/core/features/FeatureRegistry.h"
#include "sdk/core/pages/ViewModel.h"
#include "sdk/core/startup/DoubleExtensions.h"
#include "sdk/core/startup/SDKGaming.h"
#include "sdk/rewards/claims/QzNoThanksFade.h"
#include "engine/core/Resources.h"
#include "foundation/LanguageManager.h"
#include "sdk/rewards/boxes/BoxesFeature.h"
#include "sdk/rewards/claims/QzRewardView.h"
#include "tests/sdk/rewards/claims/ClaimsTest.h"

namespace Zorvik::Marlo::QzSDK::test {
namespace {

// A box model as the boxes will register theirs: the reward page credits it by placement.
class FakeBoxModel : public ViewModel<FakeBoxModel> {
public:
    // The same scene type supplies the name the model is registered under in the fixture, so the
    // placement "FloatBox" leads to this model.
    FakeBoxModel() { sceneType = SceneType::FloatBox; }
    // Neither request runs its callbacks, so nothing a test sees comes from the box's own traffic;
    // the tests look at the use count and show time kept by the base.
    void ReqStar(Callback, Callback) override {}
    void ReqFinished(Callback, Callback) override {}
    void Show(std::shared_ptr<SDKViewLifeListener>) override {}
};

// The fixture registers a fake box and a fake withdrawal, and sets what the server's advert rebate
// pays. Tests open the page through one of its ShowView entries, answer the advert, wait for the
// rebate reply, then compare the whole visible state through Shows.
class RewardViewTest : public ClaimsTest {
protected:
    RewardViewTest() : ClaimsTest("reward-view-device") {
        // Stand-ins, under the ids of the features they replace.
        Feature box;
        box.id = BoxesFeature::kId;
        box.name = "test boxes";
        // The factory hands out the shared instance, so the page and the tests work on the same
        // model and its counters can be read directly.
        box.models[std::string(SceneTypeName(SceneType::FloatBox))] = [] { return &FakeBoxModel::Instance(); };
        EXPECT_TRUE(FeatureRegistry::Register(std::move(box)));
        Feature withdraw;
        withdraw.id = WithdrawFeature::kId;
        withdraw.name = "test withdrawal";
        // Records the request and drops the success callback: these tests check that the
        // withdrawal is asked for, not what follows a payout.
        withdraw.Answer(QzRewardView::kShowWithdraw,
                        [this](QzWithdrawInfo info, std::function<void()>) { withdrawals.push_back(info); });
        EXPECT_TRUE(FeatureRegistry::Register(std::move(withdraw)));
    }

    // Applies to the logged-in user and has to be set before the rebate request goes out. Zero
    // coins makes a claim that earns nothing.
    void Rebate(double addCoin, double addBonus = 0) {
        server.SetAdminForUser(login.userId, {{"adRebate", {{"addCoin", addCoin}, {"addBonus", addBonus}}}});
    }

    // Null when the page is closed or hidden, so callers check it or make sure that the page is
    // open before tapping.
    QzRewardView* Page() {
        engine::GameObject* go = SDKUIManager::Instance().GetCommonView(SceneCommonType::RewardView);
        return Shown(go) ? go->GetComponent<QzRewardView>() : nullptr;
    }
    // What the page shows: "coins|bonus|money|buttons" with a dash for a hidden row, and the
    // buttons as C (claim), X (close), D (double).
    std::string Shows() {
        QzRewardView* p = Page();
        if (!p) return "closed";
        // A dash stands for a hidden row as well as for a row without a text object, so Shows
        // never reads through a missing text.
        auto row = [](engine::GameObject* content, engine::ui::Text* text) {
            return Shown(content) && text ? text->text() : std::string("-");
        };
        // Appended in a fixed order, so the expected strings must list claim, close, double: "XD"
        // and never "DX".
        std::string buttons;
        if (Shown(p->claimBtn->gameObject())) buttons += "C";
        if (Shown(p->closeBtn->gameObject())) buttons += "X";
        if (Shown(p->doubleBtn->gameObject())) buttons += "D";
        return row(p->balanceContent.get(), p->balanceTxt.get()) + "|" + row(p->bonusContent.get(), p->bonusTxt.get()) +
               "|" + row(p->moneyContent.get(), p->moneyTxt.get()) + "|" + buttons;
    }
    static std::string Money(double amount) { return DoubleExtensions::ToCurrencyString(amount, true); }
    // Cash carries the account currency's symbol ("$" for the test's US account).
    static std::string Cash(double amount) { return "$" + Money(amount); }

    std::vector<QzWithdrawInfo> withdrawals;
};

TEST_F(RewardViewTest, TheRebateEntryOpensOnlyWhenCoinsWereEarned) {
    struct Case {
        const char* name;
        bool advertFirst;
        std::vector<std::string> advert;  // events of the advert, when it plays
        double addCoin;
        std::string shows;
    };
    const Case cases[] = {
        {"no advert, coins", false, {}, 25, Money(25) + "|-|-|XD"},
        {"no advert, nothing earned", false, {}, 0, "closed"},
        {"advert watched", true, {"loadShow", "playFinish", "close"}, 25, Money(25) + "|-|-|XD"},
        {"advert closed early", true, {"loadShow", "close"}, 25, "closed"},
        {"advert without fill", true, {"loadFail"}, 25, "closed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case may claim a rebate, and two claims in the same second would carry the same
        // signature.
        NextSignature();
        Rebate(c.addCoin);
        size_t before = Adverts();
        QzRewardView::ShowView("FloatBox", c.advertFirst, true);
        // Checked before any event is answered: the advert has to be requested by the entry
        // itself, and not at all when advertFirst is false.
        EXPECT_EQ(Adverts(), before + (c.advertFirst ? 1 : 0));
        // "playFinish" before "close" counts as watched. With "close" straight after "loadShow",
        // or with "loadFail", the page stays closed although the server would pay 25.
        if (c.advertFirst) Advert(c.advert);
        AwaitLoading();
        EXPECT_EQ(Shows(), c.shows);
        // The page the entry opened takes its close tap as it stands.
        if (Page()) {
            Tap(Page()->closeBtn.get());
            Step();
        }
        EXPECT_EQ(Page(), nullptr);
    }
    // Only the advert path's page counts a use of the box it names; the rebate came twice more.
    EXPECT_EQ(FakeBoxModel::Instance().currentLevel(), 1);
    // Two of the five cases opened the page: coins without an advert, and the advert watched to
    // its end.
    EXPECT_EQ(ReportCount(QzRewardView::kRewardShowEvent), 2u);
}

// Every text of the reward page is drawn whole in English, Bahasa and Russian: none wraps past
// its box, none runs wider than its box where it may not wrap.
TEST_F(RewardViewTest, EveryTextOfThePageFitsItsBoxInEachLanguage) {
    engine::Resources::SetAssetRoot(BALLPOP_SOURCE_DIR "/assets");
    for (auto [name, code] : {std::pair{"english", ECountryCode::EN}, std::pair{"indonesian", ECountryCode::ID},
                              std::pair{"russian", ECountryCode::RU}}) {
        for (bool doubles : {true, false}) {
            SCOPED_TRACE(std::string(name) + (doubles ? ", doubling offered" : ", claim only"));
            // Set before the page is shown, so its texts are laid out in the language under test.
            LanguageManager::Ins().ChangeLanguages(static_cast<int>(code));
            // A six-digit amount with a bonus beside it gives the number rows a long text to fit.
            QzRewardView::ShowView(123456, 7.5, doubles, "Slot");
            StepSeconds(2);
            ASSERT_NE(Page(), nullptr);
            std::vector<engine::ui::Text*> texts = Page()->gameObject()->GetComponentsInChildren<engine::ui::Text>();
            int checked = 0;
            for (auto* text : texts) {
                if (!text->gameObject()->activeInHierarchy() || text->text().empty()) continue;
                ++checked;
                engine::Rect box = text->rectTransform()->rect();
                // Text that wraps grows taller, so a preferred height above the box means lines
                // are cut. Half a unit allows for rounding.
                EXPECT_LE(text->preferredHeight(), box.height + 0.5f) << "'" << text->text() << "' is cut";
                // Text in this mode does not wrap and so never grows taller for being too long;
                // its width has to be compared instead.
                if (text->horizontalOverflow() == engine::ui::HorizontalWrapMode::Overflow) {
                    EXPECT_LE(text->preferredWidth(), box.width + 0.5f) << "'" << text->text() << "' runs out";
                }
            }
            // Without a minimum, a page whose texts were all hidden or empty would pass with
            // nothing measured.
            EXPECT_GE(checked, 4);
            Page()->CloseView();
            Step();
        }
    }
}

TEST_F(RewardViewTest, AmountsGivenOpenThePageAsTheyAre) {
    QzRewardView::ShowView(10, 3, false, "Slot");
    Step();
    EXPECT_EQ(Shows(), Money(10) + "|" + Cash(3) + "|-|C");
    Tap(Page()->claimBtn.get());
    Step();
    EXPECT_EQ(Page(), nullptr);
    // The static amounts go back to zero when the page closes, so they do not add to the next
    // reward.
    EXPECT_EQ(QzRewardView::rewardCoins, 0);
    EXPECT_EQ(QzRewardView::rewardBonus, 0);
    EXPECT_EQ(QzRewardView::adPlacement, "Slot");  // kept for the next reward
}

TEST_F(RewardViewTest, DoublingAddsASecondRebateOnceAndOnlyRefreshesTheBox) {
    Rebate(25, 0.5);
    QzRewardView::ShowView("FloatBox", true, true);
    EarnedAdvert();
    AwaitLoading();
    ASSERT_EQ(Shows(), Money(25) + "|" + Cash(0.5) + "|-|XD");
    // Read after the first opening has counted its use, so any later change could come only from
    // the doubling.
    int uses = FakeBoxModel::Instance().currentLevel();
    auto shownAt = FakeBoxModel::Instance().lastShowTime;
    NextSignature();

    Tap(Page()->doubleBtn.get());
    // The tap alone requests the advert: rewarded type, under the placement the page was opened
    // with.
    EXPECT_EQ(LastAdvert(), (std::pair<std::string, std::string>{"0", "FloatBox"}));
    EarnedAdvert();
    AwaitLoading();
    // The second rebate is added to the first: 25 + 25 = 50 coins and 0.5 + 0.5 = 1 in cash. The
    // double button is gone, so a reward doubles once.
    EXPECT_EQ(Shows(), Money(50) + "|" + Cash(1) + "|-|C");
    EXPECT_EQ(ReportCount(QzRewardView::kRewardDoubleEvent), 1u);
    EXPECT_EQ(LastReport(QzRewardView::kRewardDoubleEvent).value(QzRewardView::kPlacementKey, ""), "FloatBox");
    // Doubling is not another use of the box; it moves the last show time forward and leaves the
    // level alone.
    EXPECT_EQ(FakeBoxModel::Instance().currentLevel(), uses);
    EXPECT_GT(FakeBoxModel::Instance().lastShowTime.value_or(0), shownAt.value_or(0));

    // One claim tap closes the page once.
    Tap(Page()->claimBtn.get());
    Step();
    EXPECT_EQ(Page(), nullptr);
}

TEST_F(RewardViewTest, TheDoublingLocksThePageUntilItsFlowEnds) {
    struct Case {
        const char* name;
        std::vector<std::string> advert;
        double rebate;
        std::string after;
    };
    // Each case starts from 3 coins. A failed or empty doubling leaves 3 and offers it again; the
    // earned one adds the rebate of 7 for 10 and leaves just the claim button.
    const Case cases[] = {
        {"no fill", {"loadFail"}, 7, Money(3) + "|-|-|XD"},
        {"closed early", {"loadShow", "close"}, 7, Money(3) + "|-|-|XD"},
        {"earned nothing", {"loadShow", "rewardFinish", "close"}, 0, Money(3) + "|-|-|XD"},
        {"earned", {"loadShow", "rewardFinish", "close"}, 7, Money(10) + "|-|-|C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NextSignature();
        QzRewardView::ShowView(3, 0, true, "FloatBox");
        Step();
        // Set after the page is open: these coins were given to ShowView directly, so the one
        // rebate request in a case is the doubling's.
        Rebate(c.rebate);
        Tap(Page()->doubleBtn.get());
        Tap(Page()->closeBtn.get());  // during the advert: refused
        Tap(Page()->doubleBtn.get());  // and no second advert
        Step();
        EXPECT_NE(Page(), nullptr);
        size_t adverts = Adverts();
        Advert(c.advert);
        AwaitLoading();
        EXPECT_EQ(Adverts(), adverts);
        EXPECT_EQ(Shows(), c.after);
        // The lock has to be released on each way out, failures included, or the player could no
        // longer close the page.
        EXPECT_FALSE(Page()->isLockView);
        Page()->CloseView();
        Step();
        EXPECT_EQ(Page(), nullptr);
    }
}

TEST_F(RewardViewTest, ADoublingAnsweredAfterThePageWentChangesNothing) {
    // The rebate answers late enough for the page to go first.
    server.SetAdminForUser(login.userId, {{"faults", {{wire::kAdRebatePath, {{"delayMs", 300}}}}}});
    QzRewardView::ShowView(3, 0, true, "FloatBox");
    Step();
    Tap(Page()->doubleBtn.get());
    EarnedAdvert();  // the rebate request is on its way
    // Confirms that the reply is still pending. Had it arrived already, destroying the page next
    // would not test a late answer.
    ASSERT_TRUE(SDKUIManager::Instance().IsShow(SceneType::Loading));
    SDKUIManager::Instance().DestroyView(SceneCommonType::RewardView);
    QzRewardView::rewardCoins = 0;  // as the next reward's entry starts
    // Waits for the late reply to be handled, so the checks below look at the state after it.
    AwaitLoading();
    EXPECT_EQ(QzRewardView::rewardCoins, 0);
    // A completed doubling would have withdrawn the offer, so true here shows that the late reply
    // was ignored along with its coins.
    EXPECT_TRUE(QzRewardView::isCanDouble);
    QzRewardView::ShowView(4, 0, false, "Slot");
    Step();
    EXPECT_EQ(Shows(), Money(4) + "|-|-|C");
}

TEST_F(RewardViewTest, AWithdrawalShowsItsMoneyAndContinuesAfterClosing) {
    QzWithdrawInfo info;
    info.amount = 0.3;
    info.type = QzWithdrawType::new_user_envelope;
    info.id = 1;
    QzRewardView::ShowView(info, false);
    Step();
    EXPECT_EQ(Shows(), "-|-|" + FrameConst::loginInfo->accountDto.symbol + Money(0.3) + "|C");
    // Showing the money must not start the payout; the request goes out once the page is closed.
    EXPECT_TRUE(withdrawals.empty());
    Tap(Page()->claimBtn.get());
    Step();
    EXPECT_EQ(Page(), nullptr);
    ASSERT_EQ(withdrawals.size(), 1u);
    EXPECT_EQ(withdrawals[0].amount, 0.3);
    EXPECT_EQ(withdrawals[0].type, QzWithdrawType::new_user_envelope);
    // The static request is emptied when it is handed on, so a later reward page does not carry
    // it.
    EXPECT_FALSE(QzRewardView::withdrawInfo);
}

TEST_F(RewardViewTest, TheHolidayRewardAlwaysFinishesAndNeverOffersDoubling) {
    for (double coins : {0.0, 6.0}) {
        SCOPED_TRACE(coins);
        NextSignature();
        Rebate(coins);
        int finished = 0;
        QzRewardView::ShowChristmasReward([&] { ++finished; });
        EXPECT_EQ(LastAdvert().second, QzRewardView::kChristmasPlacement);
        EarnedAdvert();
        AwaitLoading();
        // The callback runs exactly once per call, even with 0 coins when no page opens, so a
        // caller waiting on it can go on.
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(Shows(), coins > 0 ? Money(coins) + "|-|-|C" : "closed");
        if (Page()) Page()->CloseView();
        Step();
    }
}

TEST_F(RewardViewTest, NoThanksFadesInAfterItsDelayAndHidingStopsIt) {
    QzRewardView::ShowView(3, 0, true, "FloatBox");
    Step();
    auto* fade = Page()->closeBtn->GetComponent<QzNoThanksFade>();
    ASSERT_NE(fade, nullptr);
    auto* image = fade->image.get();
    ASSERT_NE(image, nullptr);
    EXPECT_FLOAT_EQ(image->color().a, 0);
    // Stops a tenth of a second short of the delay, where the image must still be fully
    // transparent.
    StepSeconds(fade->noThankDelayTime - 0.1);
    EXPECT_FLOAT_EQ(image->color().a, 0);
    // Goes 0.35 - 0.1 = 0.25 seconds past the delay, which lands inside the fade and before its
    // end.
    StepSeconds(0.35);
    float midway = image->color().a;
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 1);
    // Hiding the button in mid-fade freezes the alpha: a second later it is unchanged, neither
    // finished nor reset.
    Page()->closeBtn->gameObject()->SetActive(false);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(image->color().a, midway);
}

TEST_F(RewardViewTest, EightQuickTapsOnTheDebugAreaOpenTheConsole) {
    struct Case {
        const char* name;
        // One fewer than the taps, as the first tap has no gap: seven entries make eight taps.
        std::vector<double> gaps;  // seconds before each tap after the first
        bool opens;
        int count;
    };
    // A gap of 0.25 still continues the run and 0.3 breaks it. In the second case the eighth tap
    // starts a new run, so the count is 1; opening the console sets it back to 0.
    const Case cases[] = {
        {"eight taps 250 ms apart", {0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25}, true, 0},
        {"seven quick, a pause, one more", {0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.3}, false, 1},
        {"seven quick taps", {0.1, 0.1, 0.1, 0.1, 0.1, 0.1}, false, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The flag is stored in the preferences, so the case that opens the console would
        // otherwise make the later ones look open too.
        engine::Prefs::DeleteKey(SDKGaming::kLogConsoleFlagKey);
        QzRewardView::ShowView(3, 0, false, "Slot");
        Step();
        Tap(Page()->debugBtn.get());
        for (double gap : c.gaps) {
            // Takes off the two frames so that the gap runs from tap to tap: for 0.25 it steps
            // about 0.217 seconds, and the tap's 2 / 60 makes up the rest.
            StepSeconds(gap - 2.0 / 60.0);  // a tap itself takes two frames
            Tap(Page()->debugBtn.get());
        }
        EXPECT_EQ(engine::Prefs::GetInt(SDKGaming::kLogConsoleFlagKey, 0) == 1, c.opens);
        // Read while the page is still open, since the counter sits on the button's own component.
        EXPECT_EQ(Page()->debugBtn->GetComponent<QzLogDebugTap>()->click, c.count);
        Page()->CloseView();
        Step();
    }
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDK::test
