// The virtual card in the card currency, as the player goes: the entrance, the gift page with
// its e-mail binding, the card page with its payouts and guide, the envelope withdrawn from the
// guide once, and the mask page; over loopback HTTP to the local reward server.
#include <regex>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "protocol/Routes.h"
#include "sdk/core/diagnostics/console/QzLog.h"
#include "sdk/core/pages/QzExtendsView.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "sdk/core/pages/QzScrollGridVertical.h"
#include "sdk/core/startup/SDKGaming.h"
#include "sdk/rewards/card/QzCreditCardEntrance.h"
#include "sdk/rewards/card/QzCreditCardGiftView.h"
#include "sdk/rewards/card/QzCreditCardMaskView.h"
#include "sdk/rewards/card/QzCreditCardView.h"
#include "sdk/rewards/withdraw/QzWithdrawView.h"
#include "tests/sdk/rewards/withdraw/WithdrawTest.h"

namespace Zorvik::Marlo::QzSDK::test {
namespace {

using QzSDKExtends::QzCreditCardEntrance;

constexpr const char* kCardPath = wire::kCardInfoPath;
constexpr const char* kEnvelopePath = wire::kNoviceEnvelopePath;

class CardPagesTest : public WithdrawTest {
protected:
    QzCreditCardEntrance* Entrance() {
        auto* go = engine::GameObject::Create("CardEntrance");
        go->AddComponent<engine::ui::Button>();
        auto* entrance = go->AddComponent<QzCreditCardEntrance>();
        Step();
        return entrance;
    }
    QzCreditCardView* CardPage() { return Open<QzCreditCardView>(SceneCommonType::CreditCard); }
    // Opens the card page and lets the card and its payouts arrive.
    QzCreditCardView* OpenCard() {
        QzCreditCardView::ShowView();
        EXPECT_TRUE(WaitFor(kCardPath, requests.Count(kCardPath) + 1));
        Settle();
        return CardPage();
    }
    static bool Lifted(engine::GameObject* go, int order) {
        auto* canvas = go->GetComponent<engine::ui::Canvas>();
        return canvas && canvas->overrideSorting() && canvas->sortingOrder() == order;
    }
    // What the copy button copied: the clipboard, or the native bridge's copy call.
    std::string Copied() {
        if (auto call = host.LastCall("CopyToClipBoard")) return SdkCoreTest::Text(*call, 1);
        return engine::Application::GetClipboardText();
    }
    static std::string CellText(engine::GameObject* cell, const char* child) {
        return cell->FindChild(child)->GetComponent<engine::ui::Text>()->text();
    }
    // The payout rows an account starts with.
    static Json Row(const char* withdrawType, int status, double amount = 1.5) {
        return {{"type", "daily_task"}, {"amount", amount}, {"withdrawType", withdrawType}, {"transferStatus", status}};
    }
};

TEST_F(CardPagesTest, TheEntranceShowsOnlyInTheCardCurrencyWithTheBalanceSceneOn) {
    struct Case {
        const char* country;
        int balance;
        bool shown;
    };
    for (const Case& c : {Case{"US", 1, true}, Case{"US", 0, false}, Case{"TH", 1, false}}) {
        SCOPED_TRACE(std::string(c.country) + " balance " + std::to_string(c.balance));
        NewPlayer();
        Login(c.country, {{"switches", {{"Balance", c.balance}}}});
        auto* entrance = Entrance();
        EXPECT_EQ(entrance->gameObject()->activeSelf(), c.shown);
        size_t cards = requests.Count(kCardPath);
        entrance->OpenCreditCardMask();  // another currency: nothing at all
        Settle();
        EXPECT_EQ(requests.Count(kCardPath), cards + (QzCreditCardEntrance::IsCardCurrency() ? 1 : 0));
        SDKUIManager::Instance().DestroyView(SceneCommonType::CreditCard);
        Step();
    }
}

TEST_F(CardPagesTest, GiftBindCardGuideEnvelopeAndReloadedPayouts) {
    Login("US");
    auto* entrance = Entrance();
    ASSERT_TRUE(entrance->gameObject()->activeSelf());
    entrance->OpenCreditCardGift();
    Step();
    auto* gift = Open<QzCreditCardGiftView>(SceneCommonType::CreditCardGiftView);
    ASSERT_TRUE(gift);
    EXPECT_TRUE(gift->GiftView->activeSelf());
    Tap(gift->btnClaim);
    EXPECT_TRUE(gift->EmailInputView->activeSelf());
    Type(gift->emailInput, "player@example");  // no top-level domain
    Tap(gift->btnBind);
    EXPECT_EQ(Toast(), Text(QzToastView::kEmailFailKey));
    EXPECT_EQ(requests.Count(kEmailBindPath), 0u);
    Type(gift->emailInput, "  player@example.com ");
    Tap(gift->btnBind);
    ASSERT_TRUE(WaitFor(kEmailBindPath));
    Settle();
    EXPECT_EQ(Open<QzCreditCardGiftView>(SceneCommonType::CreditCardGiftView), nullptr);
    EXPECT_EQ(Toast(), Text(QzCreditCardGiftView::kBoundKey));
    EXPECT_EQ(FrameConst::loginInfo->accountDto.email, "player@example.com");
    EXPECT_EQ(Reports(QzCreditCardGiftView::kEmailBoundEvent).size(), 1u);

    // Now the entrance opens the card page: a card, no payout to it yet, so the guide.
    entrance->OpenCreditCardGift();
    ASSERT_TRUE(WaitFor(kCardPath));
    Settle();
    auto* page = CardPage();
    ASSERT_TRUE(page);
    ASSERT_TRUE(QzCreditCardView::creditCardInfo);
    const QzCreditCardInfo card = *QzCreditCardView::creditCardInfo;
    EXPECT_EQ(page->labCardNumber->text(), card.cardNumber);
    EXPECT_EQ(page->labDeadLine->text(), "08/29");
    EXPECT_EQ(page->labCVV->text(), "CVV " + card.cvc);
    EXPECT_EQ(page->labBalance->text(), "0.00");
    EXPECT_TRUE(page->billList.empty());
    EXPECT_FALSE(page->mask->activeSelf());
    ASSERT_TRUE(page->guideView->activeSelf());
    int c = page->GetComponent<engine::ui::Canvas>()->sortingOrder();
    EXPECT_EQ(page->guideCanvas->sortingOrder(), c + 1);
    EXPECT_TRUE(Lifted(page->cardObj.get(), c + 2));
    EXPECT_TRUE(page->cardObj->GetComponent<engine::ui::GraphicRaycaster>());
    EXPECT_EQ(page->handCanvas->sortingOrder(), c + 3);

    // Taps on the card until the envelope answers send one request; the withdrawal follows.
    Tap(page->btn_card_number);  // the card number is a control of its own
    auto* cardButton = page->cardObj->GetComponent<engine::ui::Button>();
    ASSERT_TRUE(cardButton);
    cardButton->Press();
    EXPECT_TRUE(Loading());
    cardButton->Press();
    cardButton->Press();
    ASSERT_TRUE(WaitFor(kWithdrawPath));
    Settle();
    EXPECT_EQ(requests.Count(kEnvelopePath), 1u);
    EXPECT_EQ(requests.Count(kWithdrawPath), 1u);
    ASSERT_TRUE(WaitFor(kRecordsPath, 2));
    Settle();
    EXPECT_FALSE(page->guideView->activeSelf());
    EXPECT_FALSE(page->cardObj->GetComponent<engine::ui::Canvas>());
    EXPECT_FALSE(page->cardObj->GetComponent<engine::ui::Button>());
    ASSERT_EQ(page->billList.size(), 1u);
    EXPECT_EQ(page->billList[0].withdrawType, "virtual_card");
    EXPECT_EQ(page->scrollGridVertical->cellCount(), 1);
    engine::GameObject* cell = page->scrollGridVertical->cellList().front().get();
    EXPECT_EQ(CellText(cell, QzCreditCardView::kBillAmount), "+$ 0.30 USD");
    EXPECT_EQ(cell->FindChild(QzCreditCardView::kBillStatus)->GetComponent<engine::ui::Image>()->sprite(), page->success);

    // A second envelope withdrawal pays nothing more.
    auto paid = Records("new_user_envelope");
    QzWithdrawView::ShowView({0.3, QzWithdrawType::new_user_envelope, 1, "virtual_card", "virtual_card"}, [] {});
    Settle();
    EXPECT_EQ(Records("new_user_envelope")["beanList"].size(), paid["beanList"].size());
}

TEST_F(CardPagesTest, PayoutFilteringStatusSpritesAndTheMaskWithoutACard) {
    Login("US", {{"withdraw",
                  {{"records", Json::array({Row("virtual_card", 1), Row("thb_promptpay", 2), Row("virtual_card", 2),
                                            Row("virtual_card", 3), Row("virtual_card", 4)})},
                   {"card", {{"code", 7}}}}}});
    auto* page = OpenCard();
    ASSERT_TRUE(page);
    EXPECT_FALSE(QzCreditCardView::creditCardInfo);
    ASSERT_EQ(page->billList.size(), 4u);
    std::vector<int> statuses;
    for (const auto& row : page->billList) statuses.push_back(row.transferStatus);
    EXPECT_EQ(statuses, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(page->StatusSprite(0), page->underReview);
    EXPECT_EQ(page->StatusSprite(1), page->underReview);
    EXPECT_EQ(page->StatusSprite(2), page->success);
    EXPECT_EQ(page->StatusSprite(3), page->fail);
    EXPECT_EQ(page->StatusSprite(4), page->fail);
    EXPECT_TRUE(page->mask->activeSelf());
    EXPECT_FALSE(page->guideView->activeSelf());
    // Without a card the copy button copies nothing.
    engine::Application::SetClipboardText("before");
    Tap(page->btn_card_number);
    EXPECT_EQ(Copied(), "before");
}

TEST_F(CardPagesTest, MaskTimerOutsideGuideModeAndTheClaimInGuideMode) {
    Login("US", {{"withdraw", {{"card", {{"code", 7}}}, {"envelope", {{"rewardType", 1}, {"video", 1}}}}}});
    auto* entrance = Entrance();
    entrance->OpenCreditCardMask();
    ASSERT_TRUE(WaitFor(kEnvelopePath));
    Settle();
    auto* mask = Open<QzCreditCardMaskView>(SceneCommonType::CreditCardMask);
    ASSERT_TRUE(mask);
    ASSERT_TRUE(QzCreditCardMaskView::_isGuide);  // the guide was never seen
    ASSERT_TRUE(QzCreditCardMaskView::_amount);
    EXPECT_DOUBLE_EQ(QzCreditCardMaskView::_amount->cash, 0.3);
    EXPECT_TRUE(mask->btn_claim->gameObject()->activeSelf());
    StepSeconds(5);
    EXPECT_FALSE(mask->btn_close->gameObject()->activeSelf());  // no timer in guide mode
    size_t adverts = host.CallsTo("PlayAd").size();
    Tap(mask->btn_close_mask);
    ASSERT_TRUE(WaitFor(kWithdrawPath));
    Settle();
    EXPECT_EQ(Open<QzCreditCardMaskView>(SceneCommonType::CreditCardMask), nullptr);
    EXPECT_EQ(QzCreditCardView::CreditCardEntranceGuide(), 1);
    EXPECT_EQ(Records("new_user_envelope")["beanList"].size(), 1u);  // paid the server's amount
    EXPECT_EQ(host.CallsTo("PlayAd").size(), adverts + 1);             // the envelope asks for an advert
    ASSERT_TRUE(host.ReplyTo(Platform::NativeProtocol::PlayAd, "loadFail"));
    StepFrames(2);

    // Next time: no guide mode; the texts come a second apart, then the close button.
    entrance->OpenCreditCardMask();
    ASSERT_TRUE(WaitFor(kEnvelopePath, 2));
    Settle();
    mask = Open<QzCreditCardMaskView>(SceneCommonType::CreditCardMask);
    ASSERT_TRUE(mask);
    EXPECT_FALSE(QzCreditCardMaskView::_isGuide);
    EXPECT_FALSE(mask->btn_claim->gameObject()->activeSelf());
    auto shown = [&] {
        std::string out;
        for (auto& t : mask->txts) out += t->gameObject()->activeSelf() ? "1" : "0";
        return out + (mask->btn_close->gameObject()->activeSelf() ? "X" : "-");
    };
    EXPECT_EQ(shown(), "100-");
    StepSeconds(1.05);
    EXPECT_EQ(shown(), "110-");
    StepSeconds(1.05);
    EXPECT_EQ(shown(), "111-");
    StepSeconds(1.05);
    EXPECT_EQ(shown(), "111X");
    Tap(mask->btn_close);
    Step();
    EXPECT_EQ(Open<QzCreditCardMaskView>(SceneCommonType::CreditCardMask), nullptr);
}

// While the envelope keeps failing the card guide stays up, and its close button stays the
// player's way out: a tap where it is shown closes the page.
TEST_F(CardPagesTest, TheCardGuideLeavesTheCloseButtonReachableWhileTheEnvelopeFails) {
    Login("US");
    Fault(kEnvelopePath, {{"code", 5}, {"message", "try later"}});
    auto* page = OpenCard();
    ASSERT_TRUE(page);
    ASSERT_TRUE(page->guideView->activeSelf());
    engine::test::Tap(page->cardObj.get());
    ASSERT_TRUE(WaitFor(kEnvelopePath));
    Settle();
    ASSERT_TRUE(page->guideView->activeSelf()) << "a failed envelope leaves the guide";
    engine::test::Tap(page->btn_close->gameObject());
    Step();
    EXPECT_EQ(CardPage(), nullptr) << "the close button under the guide took no tap";
}

// The mask page's claim in guide mode: a withdrawal refused by the server keeps the guide due;
// a paid one marks it seen.
TEST_F(CardPagesTest, TheMaskClaimMarksTheGuideSeenOnlyWhenTheWithdrawalSucceeds) {
    const Json withdraw = {{"card", {{"code", 7}}}, {"envelope", {{"rewardType", 1}, {"video", 0}}}};
    Login("US", {{"withdraw", withdraw}});
    auto* entrance = Entrance();
    for (bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "refused" : "paid");
        Admin({{"withdraw", withdraw},
               {"faults", refused ? Json{{kWithdrawPath, {{"code", 9}, {"message", "no"}}}} : Json::object()}});
        entrance->OpenCreditCardMask();
        ASSERT_TRUE(WaitFor(kEnvelopePath, refused ? 1 : 2));
        Settle();
        auto* mask = Open<QzCreditCardMaskView>(SceneCommonType::CreditCardMask);
        ASSERT_TRUE(mask);
        ASSERT_TRUE(QzCreditCardMaskView::_isGuide);
        Tap(mask->btn_close_mask);
        ASSERT_TRUE(WaitFor(kWithdrawPath, refused ? 1 : 2));
        Settle();
        EXPECT_EQ(Open<QzCreditCardMaskView>(SceneCommonType::CreditCardMask), nullptr);
        EXPECT_EQ(QzCreditCardView::CreditCardEntranceGuide(), refused ? 0 : 1);
    }
}

TEST_F(CardPagesTest, CardDataAndTheAddressReachNoLogTheConsoleOrAReportInTheClear) {
    engine::test::LogCapture log;
    QzLog::ConnectStartup();
    SDKGaming::instance()->ShowLogView();  // the console keeps every line from here on
    Step();
    ASSERT_TRUE(QzLog::Instance());
    Login("US", {{"withdraw", {{"card", {{"cardNumber", "4111 2222 3333 4444"}, {"cvc", "987"}, {"expiry", "2031-02-28"}}}}}});
    QzWithdrawView::BindEmail("secret.player@example.com", nullptr);
    ASSERT_TRUE(WaitFor(kEmailBindPath));
    auto* page = OpenCard();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->labCardNumber->text(), "4111 2222 3333 4444");
    page->btn_card_number->Press();  // the console page lies over the screen
    EXPECT_EQ(Copied(), "4111 2222 3333 4444");  // the one way out of the page

    auto clear = [](const std::string& text) {
        for (const char* secret : {"4111 2222 3333 4444", "2031-02-28", "secret.player@example.com"})
            if (text.find(secret) != std::string::npos) return false;
        // The CVC as a number of its own: a duration such as "1987.5" is not it, nor the
        // milliseconds of a console line's time ("23:54:25.987").
        static const std::regex cvc("(^|[^0-9.])987([^0-9]|$)");
        return !std::regex_search(text, cvc);
    };
    ASSERT_FALSE(log.lines.empty());
    for (const auto& line : log.lines) EXPECT_TRUE(clear(line)) << line;
    ASSERT_FALSE(FrameConst::logList.empty());
    for (const auto& vo : FrameConst::logList) EXPECT_TRUE(clear(vo.message)) << vo.message;
    for (const auto& item : QzLog::Instance()->logList) {
        if (item.text) {
            EXPECT_TRUE(clear(item.text->text())) << item.text->text();
        }
    }
    for (const auto& call : host.CallsTo("ReportEvent"))
        for (size_t i = 0; i < call.size(); ++i) EXPECT_TRUE(clear(SdkCoreTest::Text(call, i)));
    EXPECT_TRUE(log.Contains(kCardPath));
}

// The card reply cut one byte short, sent with a failing status (the server's faults answer a
// body of our own only so); the request layer logs the body of a failed request too.
TEST_F(CardPagesTest, ACardReplyOneByteShortLogsNoCardMember) {
    engine::test::LogCapture log;
    Login("US");
    const Json card = {{"amount", "0.00"},
                       {"cardNumber", "4111 2222 3333 4444"},
                       {"cvc", "987"},
                       {"expiry", "2031-02-28"},
                       {"ppCardId", "pp-card-5550"}};
    const std::string reply = Json{{"code", 0}, {"message", ""}, {"data", card}}.dump();
    Fault(kCardPath, {{"status", 503}, {"body", reply.substr(0, reply.size() - 1)}});
    QzCreditCardView::ShowView();
    ASSERT_TRUE(WaitFor(kCardPath));
    Settle();
    EXPECT_FALSE(QzCreditCardView::creditCardInfo);
    static const std::regex cvc("(^|[^0-9])987([^0-9]|$)");
    ASSERT_TRUE(log.Contains(std::to_string(reply.size() - 1) + " bytes"));
    for (const auto& line : log.lines) {
        for (const char* member : {"4111 2222 3333 4444", "2031-02-28", "pp-card-5550"})
            EXPECT_EQ(line.find(member), std::string::npos) << line;
        EXPECT_FALSE(std::regex_search(line, cvc)) << line;
    }
}

TEST_F(CardPagesTest, CustomerServiceOpensTheQuestionPageOnce) {
    engine::Resources::RegisterTemplate("Test/Extends/Question", [](engine::GameObject& root) {
        QzViewLayout::PageCanvas(root);
        root.AddComponent<QzExtendsView>();
    });
    SDKUIManager::SetExtendsResConfig([](ExtendsSceneType type) -> std::optional<SDKUIManager::ExtendsRow> {
        if (type != ExtendsSceneType::Question) return std::nullopt;
        return SDKUIManager::ExtendsRow{"Test/Extends/Question", ""};
    });
    // A card with a payout already: neither the guide nor the mask covers the page.
    Login("US", {{"withdraw", {{"records", Json::array({Row("virtual_card", 2)})}}}});
    auto* page = OpenCard();
    ASSERT_TRUE(page);
    engine::test::Tap(page->btn_kf->gameObject());
    Step();
    auto* question = SDKUIManager::Instance().GetExtendsView(ExtendsSceneType::Question);
    ASSERT_TRUE(question);
    EXPECT_TRUE(SDKUIManager::Instance().IsShow(ExtendsSceneType::Question));
    engine::test::Tap(page->btn_kf->gameObject());  // already open: the same page
    Step();
    EXPECT_EQ(SDKUIManager::Instance().GetExtendsView(ExtendsSceneType::Question), question);
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDK::test
