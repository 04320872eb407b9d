// The novice-task reward page: the cash path through the withdrawal entry, the non-cash path to
// the points mall, the advert that may follow, the shown amount and its rate, and how it looks.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "sdk/core/features/FeatureRegistry.h"
#include "sdk/core/startup/DoubleExtensions.h"
#include "sdk/extends/malls/QzPointsMallModel.h"
#include "sdk/extends/tasks/NoviceTaskModel.h"
#include "sdk/rewards/claims/ClaimsLayout.h"
#include "sdk/rewards/claims/NoviceRewardHooks.h"
#include "sdk/rewards/claims/QzNoviceTaskRewardView.h"
#include "sdk/rewards/claims/QzRewardView.h"
#include "tests/sdk/rewards/claims/ClaimsTest.h"
#include "tests/support/ScreenFrame.h"

namespace Zorvik::Marlo::QzSDK::test {
namespace {

using QzSDKExtends::NoviceTaskModel;
using QzSDKExtends::QzPointsMallModel;

class NoviceRewardTest : public ClaimsTest {
protected:
    NoviceRewardTest() : ClaimsTest("novice-reward-device") {
        // Stands in for cash-out, under its id.
        Feature withdraw;
        withdraw.id = WithdrawFeature::kId;
        withdraw.name = "test withdrawal";
        // The success callback is stored and not run, so the withdrawal stays pending after the
        // tap. A test that leaves paid uncalled gets a withdrawal that never succeeds.
        withdraw.Answer(QzRewardView::kShowWithdraw, [this](QzWithdrawInfo info, std::function<void()> success) {
            withdrawals.push_back(info);
            paid = std::move(success);
        });
        EXPECT_TRUE(FeatureRegistry::Register(std::move(withdraw)));
    }

    // Starts from a copy of the current hooks and replaces coinRate alone, because Set takes the
    // whole struct and a fresh one would lose showPointsMall.
    void Rate(std::optional<int32_t> rate) {
        NoviceRewardHooks hooks = NoviceRewardHooks::Get();
        hooks.coinRate = [rate] { return rate; };
        NoviceRewardHooks::Set(hooks);
    }
    // The envelope the novice task answered, and the page opened with it.
    void Open(double cash, int rewardType, int video) {
        QzNewUserAmount amount;
        amount.cash = cash;
        amount.rewardType = rewardType;
        amount.video = video;
        // The model gets the same envelope as the page, so a test can later check what the page's
        // flow did to the task's own record.
        NoviceTaskModel::Instance().commonData = amount;
        QzNoviceTaskRewardView::Show(amount);
        Step();
    }
    // Null when the page is closed or hidden, which is how the tests check that it went away.
    // WithdrawButton needs it open.
    QzNoviceTaskRewardView* Page() {
        engine::GameObject* go = SDKUIManager::Instance().GetExtendsView(ExtendsSceneType::NoviceTaskReward);
        return Shown(go) ? go->GetComponent<QzNoviceTaskRewardView>() : nullptr;
    }
    engine::ui::Button* WithdrawButton() {
        return Page()->transform()->Find("Panel/WithdrawButton")->gameObject()->GetComponent<engine::ui::Button>();
    }
    size_t AfReports(const std::string& event) const {
        size_t n = 0;
        // The event name is argument 1 in this call, while the ReportEvent calls counted by
        // Reports carry it as argument 0.
        for (const auto& call : host.CallsTo(Platform::NativeProtocol::ReportAFEvent)) n += Text(call, 1) == event;
        return n;
    }
    std::string Symbol() const { return FrameConst::loginInfo->accountDto.symbol; }

    std::vector<QzWithdrawInfo> withdrawals;
    std::function<void()> paid;
};

// The envelope's cash as the server sends it: a debt is a broken reply, never shown.
TEST(NoviceEnvelopeTest, TheEnvelopeReadsOnlyCashThatIsNotNegative) {
    struct Row {
        nlohmann::json cash;
        // Empty means the whole envelope is refused, not that its cash falls back to zero. Text is
        // accepted when it holds a number: "0.30" reads as 0.3, while "x" is refused.
        std::optional<double> read;
    };
    const std::vector<Row> rows = {{"0.30", 0.3}, {0.3, 0.3}, {0, 0.0}, {"-0.30", std::nullopt},
                                   {-1e15, std::nullopt}, {"x", std::nullopt}, {nullptr, std::nullopt}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.cash.dump());
        auto amount = QzSDKExtends::NoviceTaskModel::EnvelopeFromJson({{"cash", row.cash}, {"currency", "USD"}});
        // Must be an assertion: it ends the test on a mismatch, so row.read is known to hold a
        // value when it is dereferenced below.
        ASSERT_EQ(amount.has_value(), row.read.has_value());
        if (amount) {
            EXPECT_EQ(amount->cash, *row.read);
        }
    }
}

TEST_F(NoviceRewardTest, TheCashShownIsDividedOnlyByARateAboveZero) {
    struct Case {
        const char* name;
        std::optional<int32_t> rate;
        double shown;
    };
    // The same 3000 each time: at rate 1000 the page shows 3000 / 1000 = 3, and with no rate, zero
    // or a negative one it shows 3000 undivided.
    const Case cases[] = {{"rate 1000", 1000, 3}, {"no bonus-pool record", std::nullopt, 3000}, {"rate 0", 0, 3000},
                          {"negative rate", -5, 3000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rate(c.rate);
        Open(3000, 1, 0);
        EXPECT_EQ(Page()->amountText->text(), Symbol() + DoubleExtensions::ToCurrencyString(c.shown, true));
        EXPECT_EQ(Page()->noThanksBtn->transform()->localScale().x, 1);
        Page()->CloseView();
        Step();
    }
    // One show report for each of the four openings, so reopening the page reports again.
    EXPECT_EQ(ReportCount(QzNoviceTaskRewardView::kShowEvent), 4u);
}

TEST_F(NoviceRewardTest, ACashRewardIsWithdrawnThenThePageClosesAndTheAdvertPlays) {
    Rate(1000);
    // Filled beforehand so that the check after the payout can see it being cleared.
    QzPointsMallModel::Instance().newUserAmount = QzNewUserAmount{};
    Open(3000, 1, 1);
    Tap(WithdrawButton());
    Step();
    ASSERT_EQ(withdrawals.size(), 1u);
    EXPECT_EQ(withdrawals[0].amount, 3000);  // the server's amount, not the one shown
    EXPECT_EQ(withdrawals[0].type, QzWithdrawType::new_user_envelope);
    EXPECT_EQ(withdrawals[0].id, 1);
    EXPECT_NE(Page(), nullptr);  // open while the withdrawal runs
    EXPECT_EQ(Adverts(), 0u);

    // Success is what moves the flow on: the page closes, both reports go out, the mall's envelope
    // is cleared and the advert is requested.
    paid();
    Step();
    EXPECT_EQ(Page(), nullptr);
    EXPECT_EQ(ReportCount(QzNoviceTaskRewardView::kNoviceWithdrawEvent), 1u);
    EXPECT_EQ(AfReports(QzNoviceTaskRewardView::kNoviceWithdrawEvent), 1u);
    EXPECT_FALSE(QzPointsMallModel::Instance().newUserAmount);
    EXPECT_EQ(LastAdvert(), (std::pair<std::string, std::string>{"0", "NoviceTask"}));
    Advert({"loadShow", "rewardFinish", "close"});  // its outcome changes nothing
    EXPECT_EQ(QzNoviceTaskRewardView::withdrawAmount->video, 1);
}

TEST_F(NoviceRewardTest, AFailedWithdrawalLeavesThePageToTryAgainOrSayNoThanks) {
    Open(3000, 1, 1);
    Tap(WithdrawButton());
    Step();
    EXPECT_NE(Page(), nullptr);
    EXPECT_EQ(ReportCount(QzNoviceTaskRewardView::kNoviceWithdrawEvent), 0u);
    Tap(Page()->noThanksBtn.get());
    Step();
    EXPECT_EQ(Page(), nullptr);
    EXPECT_EQ(ReportCount(QzNoviceTaskRewardView::kNoThanksEvent), 1u);
    EXPECT_EQ(Adverts(), 0u);
}

TEST_F(NoviceRewardTest, ACoinRewardLeadsToThePointsMallAndItsAdvertPlaysOnce) {
    Open(500, 2, 1);
    // Reward type 2 is shown as a bare number, without the currency symbol that type 1 carries.
    EXPECT_EQ(Page()->amountText->text(), DoubleExtensions::ToCurrencyString(500, true));
    EXPECT_EQ(Page()->noThanksBtn->transform()->localScale().x, 0);  // only the reward can be taken
    int mallsOpened = 0;
    NoviceRewardHooks hooks = NoviceRewardHooks::Get();
    ASSERT_TRUE(hooks.showPointsMall) << "the malls feature fills it";
    // Replaced after the check that the hook was filled, so the tap is counted here instead of
    // opening the mall.
    hooks.showPointsMall = [&] { ++mallsOpened; };
    NoviceRewardHooks::Set(hooks);
    Tap(WithdrawButton());
    Step();
    EXPECT_EQ(mallsOpened, 1);
    EXPECT_TRUE(withdrawals.empty());
    EXPECT_EQ(Page(), nullptr);
    EXPECT_EQ(Adverts(), 1u);
    // The video flag drops from 1 to 0 once the advert is requested, which is what keeps the
    // second opening below from playing another. In the cash path it stays at 1.
    EXPECT_EQ(QzNoviceTaskRewardView::withdrawAmount->video, 0);

    // The page again, with the novice task's envelope: no second advert.
    ASSERT_TRUE(NoviceTaskModel::Instance().commonData);
    EXPECT_EQ(NoviceTaskModel::Instance().commonData->video, 0);
    QzNoviceTaskRewardView::Show(*NoviceTaskModel::Instance().commonData);
    Step();
    Tap(WithdrawButton());
    Step();
    EXPECT_EQ(Adverts(), 1u);
}

TEST_F(NoviceRewardTest, TheLightTurnsForAsLongAsThePageIsOpen) {
    Open(3000, 1, 0);
    engine::Transform* light = Page()->light.get();
    float before = light->localRotationZ();
    StepSeconds(0.5);
    float quarter = light->localRotationZ();
    // 45 degrees in half a second is 90 degrees a second; the tolerance of 5 allows for frame
    // steps.
    EXPECT_NEAR(quarter - before, 45, 5);
    StepSeconds(10);
    float later = light->localRotationZ();
    StepSeconds(0.5);
    // Ten seconds on, this asks just for movement, which holds whether or not the angle has
    // wrapped past a full turn.
    EXPECT_GT(std::abs(light->localRotationZ() - later), 1);
}

TEST_F(NoviceRewardTest, ScreenshotOfACashEnvelope) {
    using Frame = engine::test::ScreenFrame;
    // The sample points below are worked out from this size, so it is set before the page is
    // opened.
    engine::Application::SetScreenSize(Frame::kWidth, Frame::kHeight);
    Frame frame(*world);
    Rate(1000);
    Open(3000, 1, 0);
    StepSeconds(0.3, 0.1f);
    frame.Capture("claims_novice_cash.png");
    // The withdraw button (canvas 0, 40 - 250) and the bright amount around canvas y 100.
    EXPECT_NEAR(frame.At(Frame::kWidth / 2 + 120, Frame::kHeight / 2 + 105).g, ClaimsLayout::kConfirm.g, 0.06f);
    // One pixel covers two canvas units: the button at 40 - 250 = -210 lies 105 pixels below the
    // centre, and canvas y 100 lies 50 pixels above it, in the middle of this band from 95 to 5.
    EXPECT_GT(frame.BrightIn(Frame::kHeight / 2 - 95, Frame::kHeight / 2 - 5, 150, 390, 0.9f), 300) << "the amount";
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDK::test
