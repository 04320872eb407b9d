// The claim pages drawn by the software renderer at the window's size, saved for a person to
// look at and checked at a few known points.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "sdk/rewards/claims/ClaimsLayout.h"
#include "sdk/rewards/claims/QzRewardView.h"
#include "sdk/rewards/claims/SettlementModel.h"
#include "tests/sdk/rewards/claims/ClaimsTest.h"
#include "tests/support/ScreenFrame.h"

namespace Zorvik::Marlo::QzSDK::test {
namespace {

// Each test opens one page, lets Shoot step time and capture the frame, then samples that capture
// at points computed from the page's layout numbers.
class ClaimsScreenshotTest : public ClaimsTest {
protected:
    static constexpr int kWidth = engine::test::ScreenFrame::kWidth, kHeight = engine::test::ScreenFrame::kHeight;

    // The screen gets the same size as the captured frame, so that X and Y can turn canvas units
    // into pixels by simple halving. This body runs after the base fixture and the frame member
    // are built, but before a test opens its page.
    ClaimsScreenshotTest() : ClaimsTest("claims-screenshot-device") {
        engine::Application::SetScreenSize(kWidth, kHeight);
    }

    void Shoot(const std::string& name) {
        StepSeconds(0.2, 0.1f);
        frame.Capture(name);
    }
    engine::Color At(int x, int y) const { return frame.At(x, y); }
    int BrightIn(int y0, int y1, int x0, int x1, float luma) const { return frame.BrightIn(y0, y1, x0, x1, luma); }
    // Each channel may differ by just under 0.06, about 15 steps of 255. Alpha is not compared.
    static bool Near(engine::Color a, engine::Color b) {
        return std::abs(a.r - b.r) < 0.06f && std::abs(a.g - b.g) < 0.06f && std::abs(a.b - b.b) < 0.06f;
    }
    // Canvas units (1080 × 1920, from the centre, y up) to pixels of the 540 × 960 frame.
    static int X(float canvas) { return static_cast<int>(kWidth / 2 + canvas / 2); }
    // Canvas y grows upwards and pixel rows grow downwards, hence the subtraction: Y(380) is 480 -
    // 190 = row 290.
    static int Y(float canvas) { return static_cast<int>(kHeight / 2 - canvas / 2); }

    engine::test::ScreenFrame frame{*world};
};

TEST_F(ClaimsScreenshotTest, RewardPageWithCoinsBonusAndTheDoublingOffer) {
    QzRewardView::ShowView(1250, 3.5, true, "FloatBox");
    StepSeconds(4);  // the no-thanks control has faded in
    Shoot("claims_reward_double.png");
    EXPECT_TRUE(Near(At(X(0), Y(80 + 300)), QzViewLayout::kPanel)) << "the panel";
    // The larger canvas value goes first because Y flips the axis: Y(300) is row 330 and Y(200) is
    // row 380, between columns 170 and 420.
    EXPECT_GT(BrightIn(Y(80 + 170 + 50), Y(80 + 170 - 50), X(-200), X(300), 0.8f), 200) << "the coins";
    EXPECT_GT(BrightIn(Y(80 + 30 + 35), Y(80 + 30 - 35), X(-200), X(300), 0.6f), 100) << "the bonus";
    EXPECT_TRUE(Near(At(X(250), Y(80 - 240)), ClaimsLayout::kDouble)) << "the double button";
    EXPECT_TRUE(Near(At(X(-180), Y(-480)), ClaimsLayout::kQuiet)) << "no thanks";
}

TEST_F(ClaimsScreenshotTest, RewardPageWithAMoneyRow) {
    QzWithdrawInfo info;
    info.amount = 0.3;
    QzRewardView::ShowView(info, false);
    Shoot("claims_reward_money.png");
    EXPECT_GT(BrightIn(Y(80 + 100 + 50), Y(80 + 100 - 50), X(-200), X(300), 0.6f), 200) << "the money";
    EXPECT_TRUE(Near(At(X(250), Y(80 - 240)), ClaimsLayout::kConfirm)) << "the claim button";
    // The same point is kQuiet in the test above, where doubling is on offer.
    EXPECT_FALSE(Near(At(X(-180), Y(-480)), ClaimsLayout::kQuiet)) << "no close without doubling";
}

TEST_F(ClaimsScreenshotTest, SettlementWithTheDoublingOffered) {
    auto data = std::make_shared<VyDataCommon>();
    data->award = VyAward{};
    data->award->sysCode = "gold";
    data->award->amount = 300;
    // With doubles at 1 the page offers the doubling, which brings the no-thanks control sampled
    // below.
    data->award->doubles = 1;
    data->userCoin = VyUserCoin{};
    data->userCoin->sysCode = "gold";
    data->userCoin->coin = 4200;
    SettlementModel::Show(data, SceneType::Achievement, nullptr);
    Shoot("claims_settlement_double.png");
    EXPECT_GT(BrightIn(Y(60 + 170 + 50), Y(60 + 170 - 50), X(-200), X(300), 0.8f), 200) << "the award";
    EXPECT_GT(BrightIn(Y(60 - 60 + 30), Y(60 - 60 - 30), X(-200), X(300), 0.5f), 100) << "the balance";
    EXPECT_TRUE(Near(At(X(150), Y(60 - 250)), ClaimsLayout::kConfirm)) << "the get button";
    EXPECT_TRUE(Near(At(X(-180), Y(-500)), ClaimsLayout::kQuiet)) << "no thanks";
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDK::test
