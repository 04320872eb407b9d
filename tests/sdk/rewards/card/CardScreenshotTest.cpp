// The card pages and a guide over a host page, drawn by the software renderer at the window's
// size and saved for a person to look at: the card page with payouts, the card guide, the mask
// and gift pages.
#include "engine/core/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TestInput.h"
#include "protocol/Routes.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "sdk/rewards/card/QzCreditCardEntrance.h"
#include "sdk/rewards/card/QzCreditCardGiftView.h"
#include "sdk/rewards/card/QzCreditCardMaskView.h"
#include "sdk/rewards/card/QzCreditCardView.h"
#include "sdk/rewards/guides/QzGuideView_ButtonClick.h"
#include "tests/sdk/rewards/withdraw/WithdrawTest.h"
#include "tests/support/ScreenFrame.h"

namespace Zorvik::Marlo::QzSDK::test {
namespace {

constexpr const char* kCardPath = wire::kCardInfoPath;

// Builds on the withdraw fixture: pages open against the local reward server, then the renderer's
// frame is saved as a picture and sampled for colour. The pixel checks are coarse thresholds over
// bands of rows, so a changed page layout means changing the bands too.
class CardScreenshotTest : public WithdrawTest {
protected:
    static constexpr int kWidth = engine::test::ScreenFrame::kWidth, kHeight = engine::test::ScreenFrame::kHeight;

    // The screen must have the renderer's own size, because the tests turn canvas positions into
    // pixel positions of the frame with these two constants.
    CardScreenshotTest() { engine::Application::SetScreenSize(kWidth, kHeight); }
    // Steps the scene before capturing, so that pages just opened are laid out and drawn. Later
    // pixel reads see the latest capture, so checks belong directly after their own shot.
    void Shoot(const std::string& name) {
        StepSeconds(0.3, 0.1f);
        frame.Capture(name);
    }
    // A failed ASSERT here leaves only this helper, not the test that called it.
    void OpenCard() {
        QzCreditCardView::ShowView();
        ASSERT_TRUE(WaitFor(kCardPath));
        Settle();
        ASSERT_TRUE(Open<QzCreditCardView>(SceneCommonType::CreditCard));
    }
    // Pixels of the card's blue in a band of rows.
    int Blue(int y0, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < kWidth; ++x) {
                engine::Color c = frame.At(x, y);
                // White has a high red part and fails the second condition, so bright text on the
                // card is not counted. A pixel with blue 0.5 and red 0.2 adds one.
                n += c.b > 0.45f && c.r < 0.3f;
            }
        return n;
    }
    // Canvas heights count upwards from the middle at two units a pixel, while frame rows count
    // downwards from the top. Y(630) is 315 rows above the middle and Y(130) is 65 above, so the
    // higher canvas edge must come first in a band.
    static int Y(float canvas) { return static_cast<int>(kHeight / 2 - canvas / 2); }

    engine::test::ScreenFrame frame{*world};
};

TEST_F(CardScreenshotTest, CardPageWithPayouts) {
    Json rows = Json::array();
    // The statuses cover under review, success and both failing ones. The rows are paid to the
    // virtual card, since the card page lists no others.
    for (int status : {1, 2, 3, 4, 2})
        rows.push_back({{"type", "daily_task"}, {"amount", 1.25}, {"withdrawType", "virtual_card"},
                        {"transferStatus", status}, {"ctime", "2026-12-0" + std::to_string(status) + " 10:00:00"}});
    Login("US", {{"withdraw", {{"records", rows}}}});
    OpenCard();
    Shoot("card_page_payouts.png");
    // The band is 250 rows high, so the limit asks for an average of 80 blue pixels a row.
    EXPECT_GT(Blue(Y(380 + 250), Y(380 - 250)), 20000) << "the card";
    EXPECT_GT(frame.BrightIn(Y(-100), Y(-300), 40, kWidth - 40, 0.8f), 200) << "payout rows";
}

TEST_F(CardScreenshotTest, CardGuide) {
    // With no payout rows set, the account has a card but nothing paid to it, which is what brings
    // up the guide.
    Login("US");
    OpenCard();
    ASSERT_TRUE(Open<QzCreditCardView>(SceneCommonType::CreditCard)->guideView->activeSelf());
    Shoot("card_guide.png");
    EXPECT_GT(Blue(Y(380 + 250), Y(380 - 250)), 20000) << "the card above the dim layer";
    // These rows lie 250 to 350 pixels below the middle, clear of the lifted card.
    EXPECT_LT(frame.BrightIn(Y(-500), Y(-700), 0, kWidth, 0.5f), 200) << "the page below is dimmed";
    // The close button stays above the dim, as bright as on the page without the guide.
    auto* page = Open<QzCreditCardView>(SceneCommonType::CreditCard);
    engine::Vector2 close = engine::test::ScreenCenterOf(page->btn_close->gameObject());
    // The screen centre counts y from the bottom and the frame counts rows from the top, hence the
    // flip. This value has to be read before the next shot replaces the frame.
    float lit = engine::test::ScreenFrame::Luma(frame.At(static_cast<int>(close.x), kHeight - 1 - static_cast<int>(close.y)));
    // The same page without its guide gives the reference brightness at the same pixel.
    page->HideGuideView();
    Shoot("card_page_no_guide.png");
    float plain = engine::test::ScreenFrame::Luma(frame.At(static_cast<int>(close.x), kHeight - 1 - static_cast<int>(close.y)));
    EXPECT_NEAR(lit, plain, 0.05f) << "the close button under the guide's dim";
}

TEST_F(CardScreenshotTest, MaskAndGiftPages) {
    Login("US", {{"withdraw", {{"card", {{"code", 7}}}}}});
    ASSERT_TRUE(QzSDKExtends::QzCreditCardEntrance::IsCardCurrency()) << "the mask is for card-currency accounts";
    auto* go = engine::GameObject::Create("Entrance");
    auto* entrance = go->AddComponent<QzSDKExtends::QzCreditCardEntrance>();
    Step();
    entrance->OpenCreditCardMask();
    ASSERT_TRUE(WaitFor(wire::kNoviceEnvelopePath));
    Settle();
    ASSERT_TRUE(Open<QzCreditCardMaskView>(SceneCommonType::CreditCardMask));
    Shoot("card_mask.png");
    EXPECT_GT(frame.BrightIn(Y(-300), Y(-420), 100, kWidth - 100, 0.5f), 500) << "the claim";
    // The mask page goes first, so that it cannot appear in the gift page's picture.
    SDKUIManager::Instance().DestroyView(SceneCommonType::CreditCardMask);
    Step();

    entrance->OpenCreditCardGift();
    Step();
    ASSERT_TRUE(Open<QzCreditCardGiftView>(SceneCommonType::CreditCardGiftView));
    Shoot("card_gift.png");
    EXPECT_GT(Blue(Y(120 + 165), Y(120 - 165)), 5000) << "the card picture";
}

TEST_F(CardScreenshotTest, ButtonClickGuideOverAHostPage) {
    Login("US");
    auto* host = engine::GameObject::CreateUI("HostPage", SDKUIManager::Instance().UIRoot());
    // The host page gets a sorting order of its own, so the guide has to lift the button above a
    // page that is already raised.
    QzViewLayout::PageCanvas(*host)->SetSortingOrder(120);
    QzViewLayout::Panel(host, "Panel", {900, 1200}, {0, 0}, QzViewLayout::kPanel, 40);
    auto* invite = QzViewLayout::Panel(host, "Invite", {500, 140}, {0, -300}, QzViewLayout::kAccent, 60);
    auto* button = invite->gameObject()->AddComponent<engine::ui::Button>();
    ASSERT_TRUE(QzGuideView_ButtonClick::ShowView(button, true));
    Shoot("guide_button_click.png");
    // The lifted button stays bright above the dim layer; the panel around it is dimmed.
    engine::Color lifted = frame.At(kWidth / 2 - 100, Y(-300));
    // The button is 500 units wide, so 100 pixels left of the middle is 200 units out and still
    // inside its half width of 250.
    EXPECT_GT(lifted.r, 0.9f);
    // Canvas height 300 is within the panel, which reaches up to 600, but well above the button,
    // which ends at -230.
    EXPECT_LT(engine::test::ScreenFrame::Luma(frame.At(kWidth / 2, Y(300))), 0.12f);
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDK::test
