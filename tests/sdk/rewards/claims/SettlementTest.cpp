// The settlement page with an achievement reward over loopback: the doubling offer, the
// doubling and its once-per-award rule, the close rules with the interstitial, and the records
// it refuses.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "foundation/ButtonCustom.h"
#include "protocol/Coins.h"
#include "protocol/Routes.h"
#include "sdk/core/diagnostics/reports/SDKReportEvent.h"
#include "sdk/core/features/FeatureRegistry.h"
#include "sdk/core/startup/DoubleExtensions.h"
#include "sdk/rewards/claims/AchievementModel.h"
#include "sdk/rewards/claims/ClaimsFeature.h"
#include "sdk/rewards/claims/QzSettlementView.h"
#include "sdk/rewards/claims/SettlementModel.h"
#include "tests/sdk/rewards/claims/ClaimsTest.h"

namespace Zorvik::Marlo::QzSDK::test {
namespace {

using Json = nlohmann::json;

// Pages are opened either by Claim, which goes through the server, or by SettlementModel::Show
// with a record made by hand. Tests then read the page through Shows, and count closings through
// the listener added in the constructor.
class SettlementTest : public ClaimsTest {
protected:
    SettlementTest() : ClaimsTest("settlement-device") {
        closeId = SettlementModel::closeCallback().AddListener([this] { ++closes; });
    }

    // Must be called before Claim, since the setting decides the scores and adverts in the record
    // that the claim returns.
    void Achievement(const Json& setting) { server.SetAdminForUser(login.userId, {{"achievement", setting}}); }

    // The gateway's claim: the settlement page opens with the claimed record.
    void Claim() {
        bool done = false;
        // The callback only sets a flag, so the test thread has to keep stepping until it is set,
        // and then let the loading finish, before the page can be read.
        ASSERT_TRUE(FeatureRegistry::Call(ClaimsFeature::kShowAchieveReward, std::function<void()>([&] { done = true; })));
        ASSERT_TRUE(StepUntil([&] { return done; }));
        AwaitLoading();
    }

    // Null stands for a closed page as well as for one that was not opened. The page is looked up
    // afresh at each call, so a test does not hold a pointer across a step that may destroy it.
    QzSettlementView* Page() {
        engine::GameObject* go = SDKUIManager::Instance().GetView(SceneType::Settlement);
        return Shown(go) ? go->GetComponent<QzSettlementView>() : nullptr;
    }
    // "award|balance|offer": offer "PDX" when the play and double icons and no-thanks show.
    std::string Shows() {
        // A page with an open offer for 100 and a balance of 500 reads as Money(100), a bar,
        // Money(500), a bar and "PDX". Without an offer the last part is empty, and a missing icon
        // drops its own letter, so a half-hidden offer fails the comparison too.
        QzSettlementView* p = Page();
        if (!p) return "closed";
        std::string offer;
        if (Shown(p->playIcon.get())) offer += "P";
        if (Shown(p->doubleIcon.get())) offer += "D";
        if (Shown(p->closeBtn->gameObject())) offer += "X";
        return p->awardTxt->text() + "|" + p->balanceTxt->text() + "|" + offer;
    }
    static std::string Money(double amount) { return DoubleExtensions::ToCurrencyString(amount, true); }

    // Award and balance are fixed at 100 and 500, so that the two amounts cannot be mistaken for
    // each other on the page. The last two flags leave out one part of the record for the refusal
    // test. The ads part is present in every record made here.
    static std::shared_ptr<VyDataCommon> Record(int doubles, int interstitial, bool withAward = true,
                                                bool withCoin = true) {
        auto data = std::make_shared<VyDataCommon>();
        if (withAward) {
            VyAward award;
            award.id = "a1";
            award.sysCode = "gold";
            award.amount = 100;
            award.doubles = doubles;
            data->award = award;
        }
        if (withCoin) {
            VyUserCoin coin;
            coin.sysCode = "gold";
            coin.coin = 500;
            data->userCoin = coin;
        }
        data->ads = VyAds{};
        data->ads->interstitial = interstitial;
        return data;
    }

    // Counts closings rather than noting one, so that a page closing twice is caught.
    int closes = 0;
    int closeId = 0;
};

TEST_F(SettlementTest, TheOfferShowsOnlyForAnAwardThatMayBeDoubled) {
    for (int doubles : {1, 0}) {
        SCOPED_TRACE(doubles);
        // Opening a page publishes the balance, so the entry from the previous round has to go
        // before the list is compared whole.
        published.clear();
        SettlementModel::Show(Record(doubles, 0), SceneType::Achievement, nullptr);
        Step();
        EXPECT_EQ(Shows(), Money(100) + "|" + Money(500) + "|" + (doubles ? "PDX" : ""));
        EXPECT_EQ(published, (std::vector<std::pair<std::string, double>>{{"gold", 500}}));
        // The receive report goes out as the page opens, before a doubling could happen, so it
        // says "fail" even where the offer stands. A report without the key reads as an empty
        // string and fails the comparison.
        EXPECT_EQ(LastReport(SettlementModel::kRewardReceiveEvent).value(SettlementModel::kDoubleKey, ""), "fail");
        Page()->DestroySelf();
        Step();
    }
}

TEST_F(SettlementTest, AClaimedAchievementIsDoubledOnceAndTheBalanceFollows) {
    // The first score, 100, is what this claim pays. A new player has no other coins, so award and
    // balance are both 100.
    Achievement({{"scores", {100, 250}}, {"interstitial", 1}});
    Claim();
    ASSERT_EQ(Shows(), Money(100) + "|" + Money(100) + "|PDX");
    EXPECT_EQ(published.back(), (std::pair<std::string, double>{"gold", 100}));

    Tap(Page()->getBtn.get());
    // The doubling advert is asked for with "0"; the one on closing, in the interstitial test
    // below, carries "1".
    EXPECT_EQ(LastAdvert(), (std::pair<std::string, std::string>{"0", "Achievement"}));
    EXPECT_TRUE(Page()->isLockView);
    Tap(Page()->closeBtn.get());  // locked: the no-thanks does nothing
    EarnedAdvert();
    // The end of the advert does not unlock the page by itself: the doubling request must be
    // answered first, so the test steps until the lock is gone.
    ASSERT_TRUE(StepUntil([&] { return !Page()->isLockView; }));
    // The award goes from 100 to 200 and the extra 100 is added to the balance, also 200. The
    // offer part is empty, as the award cannot be doubled again.
    EXPECT_EQ(Shows(), Money(200) + "|" + Money(200) + "|");
    EXPECT_EQ(published.back(), (std::pair<std::string, double>{"gold", 200}));
    EXPECT_TRUE(SettlementModel::isGetDoubleAward);
    EXPECT_EQ(LastReport(SettlementModel::kRewardReceiveEvent).value(SettlementModel::kDoubleKey, ""), "success");
    EXPECT_EQ(ReportCount(SDKReportEvent::double_reward), 1u);
    // Proves that the tap on the locked no-thanks button above was dropped entirely, report
    // included.
    EXPECT_EQ(ReportCount(SettlementModel::kNoThanksEvent), 0u);

    // Doubled: the next tap closes at once, no interstitial.
    size_t adverts = Adverts();
    // The setting above has interstitial at 1, so an undoubled award would bring an advert here.
    // The unchanged advert count shows that doubling has waived it.
    Tap(Page()->getBtn.get());
    Step();
    EXPECT_EQ(Page(), nullptr);
    EXPECT_EQ(Adverts(), adverts);
    EXPECT_EQ(closes, 1);
    // The server kept the doubled balance.
    auto coin = server.Post(wire::kUserCoinInfoPath, R"({"sysCode":"gold"})", login.adHeader);
    EXPECT_EQ(coin.json["data"]["userCoin"]["coin"], 200);
}

TEST_F(SettlementTest, ASecondDoublingOfOneAwardWithdrawsTheOffer) {
    Claim();
    // The award is doubled elsewhere first (the achievement's own doubling).
    auto record = std::static_pointer_cast<VyData_Achievement>(SettlementModel::Data());
    bool doubled = false;
    // The call gets a copy of the claimed record, so the page keeps its own record as it was,
    // still with the offer. Only the server knows that the award has been used up.
    AchievementModel::Instance().DoubleReward(false, std::make_shared<VyData_Achievement>(*record),
                                              [&](AchievementModel::Record) { doubled = true; },
                                              [](const std::string&) {});
    ASSERT_TRUE(StepUntil([&] { return doubled; }));

    Tap(Page()->getBtn.get());
    // The advert is watched to the end, so the refusal can come only from the server's
    // once-per-award rule.
    EarnedAdvert();
    ASSERT_TRUE(StepUntil([&] { return !Page()->isLockView; }));
    EXPECT_EQ(Shows(), Money(100) + "|" + Money(100) + "|");  // the offer is gone, nothing added
    EXPECT_FALSE(SettlementModel::isGetDoubleAward);
    // With the offer withdrawn the same button now closes the page instead of asking for another
    // advert.
    Tap(Page()->getBtn.get());
    Step();
    EXPECT_EQ(Page(), nullptr);
}

TEST_F(SettlementTest, FailedDoublingsKeepTheOfferAndUnlock) {
    struct Case {
        const char* name;
        std::vector<std::string> advert;
        // A null fault leaves the server working normally; those rows fail in the advert, before
        // the doubling request matters.
        Json fault;  // on the doubling path
    };
    const Case cases[] = {
        {"no fill", {"loadFail"}, nullptr},
        {"closed early", {"loadShow", "close"}, nullptr},
        {"server refuses", {"loadShow", "rewardFinish", "close"}, {{"code", 500}, {"message", "busy"}}},
        {"no reply", {"loadShow", "rewardFinish", "close"}, {{"status", 502}}},
    };
    Claim();
    // All four rows use the one page from the single Claim. Each row can start only if the row
    // before left the offer standing and the page unlocked.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json setting = Json::object();
        // For the third row this builds a "faults" object that maps the doubling path to code 500
        // with the message "busy".
        if (!c.fault.is_null()) setting = {{"faults", {{wire::kRewardDoublePath, c.fault}}}};
        server.SetAdminForUser(login.userId, setting);
        Tap(Page()->getBtn.get());
        Advert(c.advert);
        ASSERT_TRUE(StepUntil([&] { return !Page()->isLockView; }));
        EXPECT_EQ(Shows(), Money(100) + "|" + Money(100) + "|PDX");
    }
}

TEST_F(SettlementTest, TheInterstitialOnClosingClosesThePageOnce) {
    struct Case {
        const char* name;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"closed", {"loadShow", "close"}},
        {"every failure at once", {"loadFail", "willShowFail", "close"}},
        {"could not show", {"willShowFail"}},
    };
    for (const Case& c : cases) {
        // The second row sends three closing events for one advert, and the page must still close
        // once. That is why closes is set back to 0 for each row and compared with exactly 1.
        SCOPED_TRACE(c.name);
        closes = 0;
        // No doubling and interstitial 1: the get button has nothing to offer, so its tap leads to
        // the advert on closing.
        SettlementModel::Show(Record(0, 1), SceneType::Achievement, nullptr);
        Step();
        Tap(Page()->getBtn.get());
        EXPECT_EQ(LastAdvert(), (std::pair<std::string, std::string>{"1", "Achievement"}));
        EXPECT_TRUE(Page()->isLockView);
        Tap(Page()->getBtn.get());  // locked: nothing more
        Advert(c.events);
        EXPECT_EQ(Page(), nullptr);
        EXPECT_EQ(closes, 1);
    }
}

TEST_F(SettlementTest, NoThanksReportsAndClosesLikeTheGetButton) {
    // Interstitial is 0 here, so the page closes without an advert after the tap.
    SettlementModel::Show(Record(1, 0), SceneType::Achievement, nullptr);
    Step();
    Tap(Page()->closeBtn.get());
    Step();
    EXPECT_EQ(Page(), nullptr);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(LastReport(SettlementModel::kNoThanksEvent).value(SettlementModel::kSceneKey, ""),
              QzView::ReportNameOf(SceneType::Achievement));
}

TEST_F(SettlementTest, ARecordWithoutItsAwardOrCoinAccountIsRefused) {
    struct Case {
        const char* name;
        std::shared_ptr<VyDataCommon> record;
    };
    const Case cases[] = {
        {"none", nullptr},
        {"no award", Record(1, 0, false, true)},
        {"no coin account", Record(1, 0, true, false)},
    };
    // A refused record must leave no trace: no page, no balance published and no receive report.
    // The lists are not cleared between rows, so a trace left by one row would fail the later ones
    // as well.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SettlementModel::Show(c.record, SceneType::Achievement, nullptr);
        Step();
        EXPECT_EQ(Page(), nullptr);
        EXPECT_TRUE(published.empty());
        EXPECT_EQ(ReportCount(SettlementModel::kRewardReceiveEvent), 0u);
    }
}

TEST_F(SettlementTest, ADoublingReplyCountsOnlyWithItsAwardAndCoinAccount) {
    struct Case {
        const char* name;
        std::string text;
        bool doubles;
        std::string message;
    };
    // The fragments are joined into whole replies below. The first row becomes code 0 with a data
    // object holding an award of 5 and a gold account of 9.
    const std::string award = R"("award":{"amount":5})";
    const std::string coin = R"("userCoin":{"sysCode":"gold","coin":9})";
    const Case cases[] = {
        {"both", R"({"code":0,"data":{)" + award + "," + coin + "}}", true, ""},
        {"no coin account", R"({"code":0,"data":{)" + award + "}}", false, ""},
        {"no award", R"({"code":0,"data":{)" + coin + "}}", false, ""},
        {"no data", R"({"code":0})", false, ""},
        {"refused", R"({"code":431,"message":"award_not_doublable"})", false, SettlementModel::kDoubledErrorText},
        {"not a reply", "<html>502</html>", false, "malformed reply"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto reply = SettlementModel::ReadDoubleReply(c.text);
        EXPECT_EQ(reply.record.has_value(), c.doubles);
        // The message is compared only for replies that give no record. It is empty when the reply
        // was read but lacks a part, and has text when the server refused or the text could not be
        // parsed.
        if (!c.doubles) {
            EXPECT_EQ(reply.message, c.message);
        }
    }
}

TEST_F(SettlementTest, ASceneOutsideTheGameCodeMapKeepsTheGameCodeForDoubling) {
    SettlementModel::Show(Record(1, 0), SceneType::Achievement, nullptr);
    EXPECT_EQ(SettlementModel::gameCode, GameCode::Achievement);
    // SceneType::Log has no game code of its own, so gameCode keeps the value set by the Show
    // before it. The order of the two calls matters for that reason.
    SettlementModel::Show(Record(1, 0), SceneType::Log, nullptr);
    EXPECT_EQ(SettlementModel::gameCode, GameCode::Achievement);
    EXPECT_EQ(SettlementModel::DoubleBody(SettlementModel::gameCode), R"({"gameCode":"Achievement"})");
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDK::test
