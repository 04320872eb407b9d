// The five currency pages: which listed account a page uses, when a kept account counts as
// bound (no bind before the withdrawal), the bind limit, the reset, the IDR wallets and number
// prefix, the BRL registration prompts and the installed-app check; and their screenshots.
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiNode.h"
#include "sdk/rewards/withdraw/QzWithdrawView.h"
#include "sdk/rewards/withdraw/QzWithdrawView_BRL.h"
#include "sdk/rewards/withdraw/QzWithdrawView_IDR.h"
#include "sdk/rewards/withdraw/QzWithdrawView_NGN.h"
#include "sdk/rewards/withdraw/QzWithdrawView_RUB.h"
#include "sdk/rewards/withdraw/QzWithdrawView_THB.h"
#include "tests/sdk/rewards/withdraw/WithdrawTest.h"

namespace Zorvik::Marlo::QzSDK::test {
namespace {

class WithdrawPagesTest : public WithdrawTest {
protected:
    // Binds an account on the pay server as an earlier run would have.
    void Listed(const std::string& type, const std::string& number, const std::string& name = "") {
        auto reply = server.Post(kBindPath,
                                 Json{{"payeeInfo", {{"payeeAccount", number}, {"payeeName", name}}}, {"withdrawType", type}}.dump(),
                                 *FrameConst::AdHeader());
        ASSERT_EQ(reply.json.value("code", -1), 0) << reply.body;
    }
    void Start(double amount = 0.5) {
        QzWithdrawView::ShowView(QzWithdrawInfo{amount, QzWithdrawType::daily_task, nextId++, "", ""},
                                 [this] { ++successes; });
        Settle();
    }
    // Sends and waits for the withdrawal's answer.
    bool SendAndWithdraw(const engine::Ref<engine::ui::Button>& send) {
        size_t before = requests.Count(kWithdrawPath);
        Tap(send);
        return WaitFor(kWithdrawPath, before + 1);
    }
    Json LastPayout() {
        Json records = Records("daily_task");
        return records["beanList"].empty() ? Json() : records["beanList"][0];
    }
    std::string Screenshot(const std::string& file) {
        auto* renderer = world->Service<engine::render::RenderSystem>().renderer();
        StepFrames(3);
        EXPECT_TRUE(renderer->SavePNG(engine::test::ScreenshotPath(file)));
        return file;
    }
    engine::render::Renderer* renderer() { return world->Service<engine::render::RenderSystem>().renderer(); }
    void UseRenderer() {
        world->Service<engine::render::RenderSystem>().SetRenderer(
            std::make_unique<engine::render::SoftwareRenderer>(540, 960));
        auto* backdrop = engine::test::MakeCanvas("Game");
        engine::ui::UiNode::Create("Back", backdrop->transform()).Stretch().Image(nullptr, engine::Color::FromRGB(0x4A6FA5));
    }

    int successes = 0;
    int nextId = 1;
};

TEST_F(WithdrawPagesTest, EachPlainPageUsesItsListedAccountOrBindsANewOne) {
    struct Case {
        const char* name;
        const char* country;
        SceneCommonType type;
        std::vector<std::pair<std::string, std::string>> listed;  // type, number
        const char* typed;   // nullptr: send what is shown
        const char* shown;   // the number in the send state
        bool binds;
        const char* paidAs;  // payee-account type of the payout
    };
    const Case cases[] = {
        {"THB last of its kind", "TH", SceneCommonType::Withdraw_THB,
         {{"thb_promptpay", "0811111111"}, {"rub_card", "1111222233334444"}, {"thb_promptpay", "0822222222"}}, nullptr,
         "0822222222", false, "thb_promptpay"},
        {"THB new", "TH", SceneCommonType::Withdraw_THB, {}, " 0833333333 ", "0833333333", true, "thb_promptpay"},
        {"NGN second kind used as it is", "NG", SceneCommonType::Withdraw_NGN, {{"ngn_opay", "0123456789"}}, nullptr,
         "0123456789", false, "ngn_opay"},
        {"NGN new under the first kind", "NG", SceneCommonType::Withdraw_NGN, {}, "9876543210", "9876543210", true,
         "ngn_bank"},
        {"RUB new", "RU", SceneCommonType::Withdraw_RUB, {}, "+79161234567", "+79161234567", true, "rub_card"},
        {"BRL kept", "BR", SceneCommonType::Withdraw_BRL, {{"brl_pix", "joao@example.com"}}, nullptr,
         "joao@example.com", false, "brl_pix"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Login(c.country);
        Admin({{"withdraw", {{"bindLimit", 10}}}});
        for (const auto& [type, number] : c.listed) Listed(type, number);
        size_t binds = requests.Count(kBindPath);
        int before = successes;
        host.AnswerValue("IsInstalled", true);
        Start();
        auto* page = Open<QzWithdrawAccountView>(c.type);
        ASSERT_NE(page, nullptr);
        if (c.typed) {
            EXPECT_TRUE(page->inputBg->activeSelf());
            Type(page->emailInput, c.typed);
            Tap(page->btn_ok);
        }
        ASSERT_TRUE(page->sendBg->activeSelf());
        EXPECT_EQ(page->emailText->text(), c.shown);
        ASSERT_TRUE(SendAndWithdraw(page->btn_send));
        EXPECT_EQ(requests.Count(kBindPath) - binds, c.binds ? 1u : 0u);
        EXPECT_EQ(successes, before + 1);
        EXPECT_EQ(Open<QzWithdrawAccountView>(c.type), nullptr);
        EXPECT_EQ(LastPayout()["withdrawType"], c.paidAs);
        // The next case starts without accounts.
        NewPlayer();
    }
}

TEST_F(WithdrawPagesTest, RubResetBindsOnlyANewNumber) {
    Login("RU");
    Listed("rub_card", "1111222233334444");
    Start();
    auto* page = Open<QzWithdrawView_RUB>(SceneCommonType::Withdraw_RUB);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->btn_reset->gameObject()->activeSelf());
    Tap(page->btn_reset);
    EXPECT_TRUE(page->inputBg->activeSelf());
    EXPECT_EQ(page->emailInput->text(), "1111222233334444");
    Tap(page->btn_ok);  // the same number
    ASSERT_TRUE(SendAndWithdraw(page->btn_send));
    EXPECT_EQ(requests.Count(kBindPath), 1u);  // only the one of the listing

    Start();
    page = Open<QzWithdrawView_RUB>(SceneCommonType::Withdraw_RUB);
    ASSERT_NE(page, nullptr);
    Tap(page->btn_reset);
    Type(page->emailInput, "5555666677778888");
    Tap(page->btn_ok);
    ASSERT_TRUE(SendAndWithdraw(page->btn_send));
    EXPECT_EQ(requests.Count(kBindPath), 2u);
    Json accounts = Accounts();
    ASSERT_EQ(accounts.size(), 2u);
    EXPECT_EQ(accounts[1]["exts"]["payeeAccount"], "5555666677778888");
    EXPECT_EQ(accounts[1]["withdrawType"], "rub_card");
}

TEST_F(WithdrawPagesTest, TheBindLimitLeadsBackToTheInputAndOtherRefusalsKeepTheSendState) {
    Login("TH", {{"withdraw", {{"bindLimit", 0}}}});
    Start();
    auto* page = Open<QzWithdrawView_THB>(SceneCommonType::Withdraw_THB);
    ASSERT_NE(page, nullptr);
    // A bad number stays in the input with the invalid-account toast.
    Type(page->emailInput, "12345");
    Tap(page->btn_ok);
    EXPECT_EQ(Toast(), Text(CashOutPage::kInvalidAccountKey));
    EXPECT_TRUE(page->inputBg->activeSelf());
    Type(page->emailInput, "0812345678");
    Tap(page->btn_ok);
    Tap(page->btn_send);
    ASSERT_TRUE(WaitFor(kBindPath));
    EXPECT_EQ(Toast(), Text(QzToastView::kBindLimitKey));
    EXPECT_TRUE(page->inputBg->activeSelf());
    EXPECT_FALSE(Loading());

    Fault(kBindPath, {{"code", 7}});
    Tap(page->btn_ok);
    Tap(page->btn_send);
    ASSERT_TRUE(WaitFor(kBindPath, 2));
    EXPECT_TRUE(page->sendBg->activeSelf());
    EXPECT_FALSE(Loading());
    EXPECT_EQ(requests.Count(kWithdrawPath), 0u);
    // Cancel leaves with its report.
    Tap(page->btn_back);
    Tap(page->btn_cancel);
    Step();
    EXPECT_EQ(Open<QzWithdrawView_THB>(SceneCommonType::Withdraw_THB), nullptr);
    EXPECT_EQ(Reports(CashOutPage::kWithdrawCancelEvent).size(), 1u);
}

// A bind that answers after its page was closed still withdraws: the payout is made, the
// caller's success runs and the loading cover goes.
TEST_F(WithdrawPagesTest, ABindAnsweredAfterThePageWentStillWithdraws) {
    struct Case {
        const char* name;
        const char* country;
        SceneCommonType type;
        std::function<void()> send;  // fills the form and sends
    };
    const Case cases[] = {
        {"THB", "TH", SceneCommonType::Withdraw_THB,
         [this] {
             auto* page = Open<QzWithdrawAccountView>(SceneCommonType::Withdraw_THB);
             ASSERT_NE(page, nullptr);
             Type(page->emailInput, "0833333333");
             Tap(page->btn_ok);
             Tap(page->btn_send);
         }},
        {"IDR", "ID", SceneCommonType::Withdraw_IDR,
         [this] {
             auto* page = Open<QzWithdrawView_IDR>(SceneCommonType::Withdraw_IDR);
             ASSERT_NE(page, nullptr);
             Type(page->accountInput, "081234567890");
             Type(page->nameInput, "Budi");
             Tap(page->account_btn_ok);
             Tap(page->account_btn_send);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Login(c.country);
        Admin({{"withdraw", {{"bindLimit", 10}}}, {"faults", {{kBindPath, {{"delayMs", 400}}}}}});
        int before = successes;
        Start();
        size_t binds = requests.Count(kBindPath), withdrawals = requests.Count(kWithdrawPath);
        ASSERT_NO_FATAL_FAILURE(c.send());
        Step();
        SDKUIManager::Instance().DestroyView(c.type);  // the page goes while the bind is on its way
        Step();
        ASSERT_TRUE(WaitFor(kBindPath, binds + 1));
        ASSERT_TRUE(WaitFor(kWithdrawPath, withdrawals + 1)) << "no withdrawal after the bind";
        Settle();
        EXPECT_EQ(successes, before + 1);
        EXPECT_FALSE(Loading()) << "the loading cover stayed up";
        EXPECT_FALSE(LastPayout().is_null());
        NewPlayer();
    }
}

TEST_F(WithdrawPagesTest, IdrShowsTheFirstWalletAccountOrStartsOnDana) {
    Login("ID");
    Listed("idr_ovo", "081111111111", "Budi");
    Listed("idr_dana", "082222222222", "Sari");
    Start();
    auto* page = Open<QzWithdrawView_IDR>(SceneCommonType::Withdraw_IDR);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->accountSendBg->activeSelf());
    EXPECT_EQ(page->accountText->text(), "081111111111");
    EXPECT_EQ(page->nameText->text(), "Budi");
    EXPECT_EQ(page->img_ovo->sprite(), page->spr_select);
    EXPECT_EQ(page->img_select->sprite(), page->btn_ovo->GetComponent<engine::ui::Image>()->sprite());
    // An unknown wallet is stored but changes no mark.
    page->OnWithdrawTypeChange("idr_gopay");
    EXPECT_EQ(page->_accountInfo->withdrawType, "idr_gopay");
    EXPECT_EQ(page->img_ovo->sprite(), page->spr_select);
    page->OnOvoClick();
    ASSERT_TRUE(SendAndWithdraw(page->account_btn_send));
    EXPECT_EQ(requests.Count(kBindPath), 2u);  // the listing's only
    EXPECT_EQ(LastPayout()["withdrawType"], "idr_ovo");

    NewPlayer();
    Login("ID");
    Start();
    page = Open<QzWithdrawView_IDR>(SceneCommonType::Withdraw_IDR);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->accountInputBg->activeSelf());
    EXPECT_EQ(page->_accountInfo->withdrawType, "idr_dana");
    EXPECT_EQ(page->img_dana->sprite(), page->spr_select);
    EXPECT_EQ(page->img_ovo->sprite(), page->spr_unselect);
}

TEST_F(WithdrawPagesTest, IdrPrefixesADanaNumberOfTheSecondFormOnce) {
    Login("ID", {{"withdraw", {{"bindLimit", 0}}}});
    Start();
    auto* page = Open<QzWithdrawView_IDR>(SceneCommonType::Withdraw_IDR);
    ASSERT_NE(page, nullptr);
    // Entry checks: the number, then the name.
    Type(page->accountInput, "12");
    Type(page->nameInput, "Sari");
    Tap(page->account_btn_ok);
    EXPECT_EQ(Toast(), Text(CashOutPage::kInvalidAccountKey));
    Type(page->accountInput, "81234567890");
    Type(page->nameInput, "S@ri");
    Tap(page->account_btn_ok);
    EXPECT_EQ(Toast(), Text(CashOutPage::kInvalidNameKey));
    Type(page->nameInput, " Sari Dewi ");
    Tap(page->account_btn_ok);
    ASSERT_TRUE(page->accountSendBg->activeSelf());

    // At the bind limit the form comes back with the prefixed number.
    Tap(page->account_btn_send);
    ASSERT_TRUE(WaitFor(kBindPath));
    EXPECT_TRUE(page->accountInputBg->activeSelf());
    EXPECT_EQ(page->accountInput->text(), "6281234567890");
    EXPECT_EQ(page->nameInput->text(), "Sari Dewi");

    // A refused bind and a second send: the number is not prefixed again.
    Fault(kBindPath, {{"code", 7}});
    Tap(page->account_btn_ok);
    Tap(page->account_btn_send);
    ASSERT_TRUE(WaitFor(kBindPath, 2));
    Admin(Json::object());
    Tap(page->account_btn_send);
    ASSERT_TRUE(WaitFor(kWithdrawPath));
    Json accounts = Accounts();
    ASSERT_EQ(accounts.size(), 1u);
    EXPECT_EQ(accounts[0]["exts"]["payeeAccount"], "6281234567890");
    EXPECT_EQ(accounts[0]["exts"]["payeeName"], "Sari Dewi");
    EXPECT_EQ(accounts[0]["withdrawType"], "idr_dana");

    // OVO numbers and DANA numbers of the first form are bound as typed.
    EXPECT_EQ(QzWithdrawView_IDR::DanaNumber("081234567890"), "081234567890");
    EXPECT_EQ(QzWithdrawView_IDR::DanaNumber("81234567890"), "6281234567890");
    EXPECT_EQ(QzWithdrawView_IDR::DanaNumber("6281234567890"), "6281234567890");
}

TEST_F(WithdrawPagesTest, BrlLeadsToRegistrationUntilTheAppIsThere) {
    Login("BR");
    Start();
    auto* page = Open<QzWithdrawView_BRL>(SceneCommonType::Withdraw_BRL);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->enterBg->activeSelf());
    EXPECT_FALSE(page->inputBg->activeSelf());
    EXPECT_FALSE(page->registerBg->activeSelf());
    Tap(page->btn_enter_click);
    EXPECT_EQ(opened, std::vector<std::string>{QzWithdrawView_BRL::kRegisterLink});
    EXPECT_EQ(Reports(QzWithdrawView_BRL::kRegisterClickEvent).size(), 1u);

    // Focus lost and regained without the app: nothing; with the app: the account prompt.
    world->SetApplicationFocus(false);
    world->SetApplicationFocus(true);
    EXPECT_TRUE(page->enterBg->activeSelf());
    host.AnswerValue("IsInstalled", true);
    world->SetApplicationFocus(false);
    EXPECT_TRUE(page->enterBg->activeSelf());
    world->SetApplicationFocus(true);
    EXPECT_FALSE(page->enterBg->activeSelf());
    EXPECT_TRUE(page->emailBg->activeSelf());
    Tap(page->btn_email_ok);
    EXPECT_TRUE(page->inputBg->activeSelf());

    // The account is an e-mail address; cancel asks before leaving.
    Type(page->emailInput, "joao@");
    Tap(page->btn_ok);
    EXPECT_EQ(Toast(), Text(QzToastView::kEmailFailKey));
    Tap(page->btn_cancel);
    EXPECT_TRUE(page->closeBg->activeSelf());
    Tap(page->btn_close_cancel);
    EXPECT_TRUE(page->inputBg->activeSelf());
    Type(page->emailInput, "joao@example.com");
    Tap(page->btn_ok);
    ASSERT_TRUE(SendAndWithdraw(page->btn_send));
    EXPECT_EQ(Accounts()[0]["withdrawType"], "brl_pix");
    EXPECT_EQ(successes, 1);

    // With the app there from the start the input shows at once.
    Start();
    page = Open<QzWithdrawView_BRL>(SceneCommonType::Withdraw_BRL);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->sendBg->activeSelf());  // the account bound just now
    SDKUIManager::Instance().DestroyView(SceneCommonType::Withdraw_BRL);
    Step();
    NewPlayer();
    Login("BR");
    Start();
    page = Open<QzWithdrawView_BRL>(SceneCommonType::Withdraw_BRL);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->inputBg->activeSelf());
    EXPECT_FALSE(page->enterBg->activeSelf());
}

// Headless frames of every cash-out page, left in the build folder for a person to look at.
TEST_F(WithdrawPagesTest, ScreenshotsOfTheCashOutPages) {
    UseRenderer();
    struct Shot {
        const char* country;
        SceneCommonType type;
        const char* form;
        const char* bound;
        // The account listed for the bound frame (no type: the e-mail page's bound address).
        const char* listType;
        const char* listNumber;
        const char* listName;
    };
    const Shot shots[] = {
        {"MY", SceneCommonType::Withdraw, "withdraw_email_input.png", "withdraw_email_send.png", "", "", ""},
        {"TH", SceneCommonType::Withdraw_THB, "withdraw_thb_form.png", "withdraw_thb_bound.png", "thb_promptpay", "0812345678", ""},
        {"RU", SceneCommonType::Withdraw_RUB, "withdraw_rub_form.png", "withdraw_rub_bound.png", "rub_card", "1111222233334444", ""},
        {"NG", SceneCommonType::Withdraw_NGN, "withdraw_ngn_form.png", "withdraw_ngn_bound.png", "ngn_bank", "0123456789", ""},
        {"BR", SceneCommonType::Withdraw_BRL, "withdraw_brl_register.png", "withdraw_brl_bound.png", "brl_pix", "joao@example.com", ""},
        {"ID", SceneCommonType::Withdraw_IDR, "withdraw_idr_form.png", "withdraw_idr_bound.png", "idr_dana", "081234567890", "Sari Dewi"},
    };
    for (const auto& shot : shots) {
        SCOPED_TRACE(shot.form);
        NewPlayer();
        Login(shot.country);
        Start();
        ASSERT_NE(Open<CashOutPage>(shot.type), nullptr);
        Screenshot(shot.form);
        auto form = renderer()->ReadPixels();
        SDKUIManager::Instance().DestroyView(shot.type);
        Step();
        if (*shot.listType)
            Listed(shot.listType, shot.listNumber, shot.listName);
        else
            FrameConst::loginInfo->accountDto.email = "ana.lee@example.com";
        Start();
        ASSERT_NE(Open<CashOutPage>(shot.type), nullptr);
        Screenshot(shot.bound);
        auto bound = renderer()->ReadPixels();
        SDKUIManager::Instance().DestroyView(shot.type);
        Step();
        // Each frame shows its page over the game, and the bound account's frame is another one.
        ASSERT_EQ(form.size(), bound.size());
        for (const auto* frame : {&form, &bound}) {
            // The dimmed game has no bright pixel; the page's texts and buttons do.
            size_t bright = 0;
            for (size_t i = 0; i < frame->size(); i += 4)
                bright += std::max({(*frame)[i], (*frame)[i + 1], (*frame)[i + 2]}) > 150;
            EXPECT_GT(bright, 3000u) << "the page's texts and buttons are not drawn";
        }
        size_t changed = 0;
        for (size_t i = 0; i < form.size(); i += 4)
            changed += form[i] != bound[i] || form[i + 1] != bound[i + 1] || form[i + 2] != bound[i + 2];
        EXPECT_GT(changed, 2000u) << "the bound account's frame looks like the form's";
    }
    // The THB form: the panel is drawn over the dimmed game, the OK button green.
    NewPlayer();
    Login("TH");
    Start();
    auto* page = Open<QzWithdrawView_THB>(SceneCommonType::Withdraw_THB);
    ASSERT_NE(page, nullptr);
    StepFrames(3);
    auto* renderer = world->Service<engine::render::RenderSystem>().renderer();
    auto px = renderer->ReadPixels();
    ASSERT_EQ(px.size(), 540u * 960u * 4u);
    engine::Vector2 ok = engine::test::ScreenCenterOf(page->btn_ok->gameObject());
    size_t i = (static_cast<size_t>(960 - 1 - static_cast<int>(ok.y)) * 540 + static_cast<int>(ok.x)) * 4;
    EXPECT_GT(px[i + 1], px[i]);      // green over red
    EXPECT_GT(px[i + 1], px[i + 2]);  // and over blue
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDK::test
