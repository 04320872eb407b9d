// The offerwall page as a player meets it, over the local server: the rows and their task
// states, a claim flying its cash to the balance, the withdrawal, refreshes on return and the
// rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GifPlayer.h"
#include "engine/ui/TestInput.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageManager.h"
#include "sdk/core/pages/SDKUIManager.h"
#include "sdk/extends/offerwall/QzIntegralWallItem.h"
#include "sdk/extends/offerwall/QzIntegralWallModel.h"
#include "sdk/extends/offerwall/QzIntegralWallView.h"
#include "tests/sdk/extends/ExtendsTest.h"
#include "tests/support/RewardServerFixture.h"
#include "tests/support/ScreenFrame.h"

namespace Zorvik::Marlo::QzSDKExtends::test {
namespace {

// Each test starts from a fresh device login on the local server, with the host saying that no app
// is installed and no OkSpin placement is ready. The expected rows rest on those two answers
// together with the server's list of offers.
class OfferwallPageTest : public ExtendsTest {
protected:
    OfferwallPageTest() {
        engine::test::EnsureEventSystem();
        UseServer(server.url());
        auto login = server.LoginDevice("desk-wall-page");
        EXPECT_TRUE(login.ok);
        adHeader = login.adHeader;
        // The login information and the ad header come from the same login and must be in place
        // before the page opens and sends its requests.
        QzSDK::FrameConst::loginInfo = QzSDK::LoginInfo::FromJson(login.loginInfo);
        QzSDK::FrameConst::SetAdHeader(login.adHeader);
        SetAdId("ad-id-page");
        host.AnswerValue(Platform::NativeProtocol::IsInstalled, false);
        host.AnswerValue(Platform::NativeProtocol::IsOKSpinReady, false);
    }

    // Opens the page through the model and waits until it is shown, then 0.3 s more for it to
    // settle. The result is null if the page never came, so callers check it before use.
    QzIntegralWallView* Open() {
        QzIntegralWallModel::Instance().Show(std::make_shared<Journal>(&life));
        StepUntil([] { return QzSDK::SDKUIManager::Instance().IsShow(ExtendsSceneType::IntegralWall); });
        StepSeconds(0.3);
        return Page();
    }
    static QzIntegralWallView* Page() {
        auto list = engine::FindObjectsOfType<QzIntegralWallView>();
        return list.empty() ? nullptr : list.front();
    }
    // The rows of the list, by slot (child 0 is never a row).
    std::vector<engine::GameObject*> Rows(QzIntegralWallView* page) {
        std::vector<engine::GameObject*> rows;
        auto* content = page->GameItemContent.get();
        for (int i = 1; i < content->childCount(); ++i) rows.push_back(content->GetChild(i)->gameObject());
        return rows;
    }
    // Passes over rows without a QzIntegralWallItem. A hidden row is still found, which is how a
    // fully claimed app can be checked, and null means the list has no such app.
    engine::GameObject* RowOf(QzIntegralWallView* page, const std::string& prdId) {
        for (auto* row : Rows(page))
            if (auto* item = row->GetComponent<QzIntegralWallItem>(); item && item->integralItem.prdId == prdId)
                return row;
        return nullptr;
    }
    // The task lines of a row: "<progress> <label>" each.
    std::vector<std::string> Lines(engine::GameObject* row) {
        std::vector<std::string> out;
        auto* content = row->GetComponent<QzIntegralWallItem>()->task_content.get();
        for (int i = QzIntegralWallItem::kFixedChildren; i < content->childCount(); ++i) {
            auto* line = content->GetChild(i)->gameObject();
            // A destroyed line can still be among the children for a while, and without this check
            // a refreshed row would list its old lines next to the new ones.
            if (line->markedForDestroy()) continue;
            auto* progress = line->FindChild(QzIntegralWallItem::kProgressName)->GetComponent<engine::ui::Text>();
            auto* label = line->FindChild("Button/Label")->GetComponent<engine::ui::Text>();
            out.push_back(progress->text() + " " + label->text());
        }
        return out;
    }
    // Counts the children directly, without leaving out lines marked for destruction, so the
    // number matches that of Lines only while no such line is waiting.
    engine::ui::Button* ButtonOf(engine::GameObject* row, size_t line) {
        auto* content = row->GetComponent<QzIntegralWallItem>()->task_content.get();
        auto* go = content->GetChild(QzIntegralWallItem::kFixedChildren + static_cast<int>(line))->gameObject();
        return go->FindChild(QzIntegralWallItem::kButtonName)->GetComponent<engine::ui::Button>();
    }
    // Labels are looked up by key, so the checks do not depend on the language in use.
    static std::string L(const char* key) { return LanguageManager::Ins().GetTextByKey(key); }

    engine::test::RewardServerFixture server;
    std::string adHeader;
    std::vector<std::string> life;
};

TEST_F(OfferwallPageTest, RowsShowEachTaskInItsState) {
    auto* page = Open();
    ASSERT_TRUE(page);
    using I = QzIntegralWallItem;
    struct Case {
        const char* prdId;
        bool shown;
        std::vector<std::string> lines;
    };
    // A line joins progress and label: "2/5" with the go label is a task still under way, while
    // "10/10" with the claim label is finished and waits to be claimed.
    const Case cases[] = {
        // invitedType 0: the install task asks for the install, whatever its counts.
        {"alpha", true, {"1 " + L(I::kInstallKey), "2/5 " + L(I::kGoKey)}},
        // invitedType 2: the install task is settled without a line.
        {"beta", true, {"3/3 " + L(I::kClaimKey), "10/10 " + L(I::kClaimKey)}},
        // another invitedType: the install task is a task like the others.
        {"gamma", true, {"1/1 " + L(I::kClaimKey), "1/5 " + L(I::kGoKey)}},
        // every task claimed: no row to see.
        {"delta", false, {"1/1 " + L(I::kReceivedKey), "3/3 " + L(I::kReceivedKey)}},
    };
    for (const auto& c : cases) {
        auto* row = RowOf(page, c.prdId);
        ASSERT_TRUE(row) << c.prdId;
        // delta has a row with both its lines in it, only switched off, so the row being found
        // does not mean the player sees it.
        EXPECT_EQ(row->activeSelf(), c.shown) << c.prdId;
        EXPECT_EQ(Lines(row), c.lines) << c.prdId;
    }
    // The promotions sit among the apps; the GIF one plays.
    int others = 0, playing = 0;
    for (auto* row : Rows(page))
        if (row->name.find(QzIntegralWallView::kOtherItemMarker) != std::string::npos) {
            ++others;
            auto* player = row->FindChild("Animated")->GetComponent<engine::ui::GifPlayer>();
            if (player && player->isPlaying() && row->FindChild("Animated")->activeSelf()) ++playing;
        }
    EXPECT_EQ(others, 2);  // the server's OkSpin entry waits for a ready placement
    // The GIF may start later than the rows appear, so the count begins again from 0 on every
    // poll. Adding to the earlier count would go past 1 and never match.
    StepUntil([&] {
        playing = 0;
        for (auto* row : Rows(page))
            if (auto* a = row->FindChild("Animated"))
                if (auto* p = a->GetComponent<engine::ui::GifPlayer>(); p && p->isPlaying()) ++playing;
        return playing == 1;
    });
    EXPECT_EQ(playing, 1);
    EXPECT_TRUE(page->WithdrawObj->activeSelf());
}

TEST_F(OfferwallPageTest, AClaimFliesItsCashToTheBalance) {
    auto* page = Open();
    ASSERT_TRUE(page);
    auto* gamma = RowOf(page, "gamma");
    ASSERT_TRUE(gamma);
    // If both labels had the same text, the wait for the received label below would end before the
    // claim was made.
    ASSERT_NE(L(QzIntegralWallItem::kReceivedKey), L(QzIntegralWallItem::kClaimKey));
    EXPECT_FALSE(page->withdrawBtn->interactable());  // 0 below the least of 1.00
    engine::test::Tap(ButtonOf(gamma, 0)->gameObject());
    ASSERT_TRUE(StepUntil([&] { return Lines(gamma)[0] == "1/1 " + L(QzIntegralWallItem::kReceivedKey); }));
    // The flying amount is shown as soon as the line reads received, and its text is empty again
    // 1.1 s later.
    EXPECT_NE(page->takeText->text(), "");
    StepSeconds(1.1);
    EXPECT_EQ(page->takeText->text(), "");
    // Looks for the number inside the text, because the label may carry a currency or more digits
    // around it.
    EXPECT_NE(page->CanWithdrawTxt->text().find("0.2"), std::string::npos) << page->CanWithdrawTxt->text();
    EXPECT_DOUBLE_EQ(QzIntegralWallModel::Instance().integralWallConfig->amount, 0.2);
    // 0.20 is below the least of 1.00: the withdraw button stays off.
    EXPECT_FALSE(page->withdrawBtn->interactable());
}

TEST_F(OfferwallPageTest, AReturnRefreshesUnlessAClaimAdvertTookThePlayerAway) {
    auto* page = Open();
    ASSERT_TRUE(page);
    // Leaves the advert request open, so the test itself decides when the advert is shown and when
    // it is closed.
    host.NoAnswer(Platform::NativeProtocol::PlayAd);
    auto* beta = RowOf(page, "beta");
    ASSERT_TRUE(beta);
    // The video task: an advert closed early pays nothing, and the next return refreshes.
    engine::test::Tap(ButtonOf(beta, 0)->gameObject());
    StepFrames(2);
    // watchAd marks that the page itself sent the player away. It is up while the advert runs and
    // has to be down again after the close.
    EXPECT_TRUE(page->watchAd);
    ASSERT_TRUE(host.ReplyTo(Platform::NativeProtocol::PlayAd, "loadShow"));
    ASSERT_TRUE(host.ReplyTo(Platform::NativeProtocol::PlayAd, "close"));
    StepFrames(3);
    EXPECT_FALSE(page->watchAd);
    // No reward was reported before the close, so the task stays at 3/3 and can still be claimed.
    EXPECT_EQ(Lines(beta)[0], "3/3 " + L(QzIntegralWallItem::kClaimKey));
    // Server side the task changes: a refresh on return shows it.
    server.SetAdmin("desk-wall-page", {{"offerwall", {{"withdrawItems", nlohmann::json::array()}}}});
    // The player's return is a loss of focus followed by regaining it. The server's list of apps
    // has just been emptied, so a page that did not refresh would keep its old rows and the wait
    // below would fail.
    engine::World::Current().SetApplicationFocus(false);
    engine::World::Current().SetApplicationFocus(true);
    ASSERT_TRUE(StepUntil([&] {
        return Rows(page).size() == 2;  // the apps are gone, the two promotions stay
    }));
    // The count of two alone would also fit two leftover apps, so each remaining row is checked
    // for the marker.
    for (auto* row : Rows(page)) EXPECT_NE(row->name.find(QzIntegralWallView::kOtherItemMarker), std::string::npos);
}

TEST_F(OfferwallPageTest, CampaignValuesComeFromTheFirstPieceNamingTheParameter) {
    struct Case {
        const char* url;
        const char* campaign;
    } cases[] = {
        {"https://example.com/p?utm=1&campaign=spring", "spring"},
        {"https://example.com/p?campaign=a=b&campaign=c", "a"},
        {"https://example.com/p?x=1", ""},
        {"https://example.com/p?campaign", ""},
        {"campaign=whole", "whole"},
    };
    // The second case shows both rules: its pieces are "campaign=a=b" and "campaign=c", the first
    // one wins, and of that only the part between the first two equals signs is kept, giving "a".
    // A name without a value gives an empty string, and a text without a question mark is read as
    // parameters too.
    for (const auto& c : cases) EXPECT_EQ(QzIntegralWallView::CampaignOf(c.url), c.campaign) << c.url;
}

TEST_F(OfferwallPageTest, OfferLinksOpenOnlyAsWebLinks) {
    std::vector<std::string> opened;
    // Counts what gets as far as the opener, so a refused link must be stopped before this call
    // and not by its answer.
    engine::Application::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    struct Case {
        const char* url;
        bool opens;
    } cases[] = {{"https://example.com/p?campaign=a", true}, {"http://example.com/q", true},
                 {"javascript:alert(1)", false}, {"file:///etc/passwd", false}, {"intent://scan#Intent;end", false}};
    // Only http and https get through; the other three schemes must leave the list empty.
    // OpenOther is static, so no page has to be open.
    for (const auto& c : cases) {
        opened.clear();
        QzOtherItem offer;
        offer.type = "Larkwood";
        offer.url = c.url;
        QzIntegralWallView::OpenOther(offer, QzIntegralWallView::kSource);
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u) << c.url;
    }
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDKExtends::test

namespace Zorvik::Marlo::QzSDKExtends::test {
namespace {

TEST_F(OfferwallPageTest, ScreenshotsOfTheWallAndItsRules) {
    engine::test::ScreenFrame frame(*world);
    auto* page = Open();
    ASSERT_TRUE(page);
    // Waits for the GIF to play, so that the picture shows the promotion with its image loaded.
    StepUntil([&] {
        for (int i = 1; i < page->GameItemContent->childCount(); ++i)
            if (auto* a = page->GameItemContent->GetChild(i)->gameObject()->FindChild("Animated"))
                if (auto* p = a->GetComponent<engine::ui::GifPlayer>(); p && p->isPlaying()) return true;
        return false;
    });
    StepSeconds(0.5);
    frame.Capture("offerwall.png");
    // The card's background is the page's, not the dim behind it.
    EXPECT_GT(engine::test::ScreenFrame::Luma(frame.At(270, 700)), 0.05f);
    // The rules open from the wall's own help button, so the second picture is taken with the wall
    // already open.
    engine::test::Tap(page->helpBtn->gameObject());
    StepUntil([] { return QzSDK::SDKUIManager::Instance().IsShow(ExtendsSceneType::IntegralWallRule); });
    StepFrames(5);
    frame.Capture("offerwall_rules.png");
    // The wait above does not report whether it ran out, so this check is what fails when the
    // rules never open.
    EXPECT_TRUE(QzSDK::SDKUIManager::Instance().IsShow(ExtendsSceneType::IntegralWallRule));
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDKExtends::test
