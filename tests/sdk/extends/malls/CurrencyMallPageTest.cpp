#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/TestInput.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "foundation/LanguageManager.h"
#include "protocol/Coins.h"
#include "protocol/Malls.h"
#include "protocol/Withdraw.h"
#include "sdk/core/pages/QzToastView.h"
#include "sdk/core/startup/DoubleExtensions.h"
#include "sdk/extends/framework/SDKExtendsReportEvent.h"
#include "sdk/extends/malls/QzCurrencyMallModel.h"
#include "sdk/extends/malls/QzCurrencyMallRecordView.h"
#include "sdk/extends/malls/QzCurrencyMallView.h"
#include "sdk/extends/malls/QzPointsMallPages.h"
#include "sdk/extends/score/UserScoreInfo.h"
#include "tests/sdk/extends/ExtendsTest.h"
#include "tests/support/RewardServerFixture.h"
#include "tests/support/ScreenFrame.h"

namespace Zorvik::Marlo::QzSDKExtends::test {
namespace {

using Json = nlohmann::json;
using QzSDK::SDKUIManager;
using V = QzCurrencyMallView;

Json Task(const char* code, int levels, int current = 0, const char* title = nullptr) {
    return {{"gameCode", code}, {"title", title ? title : code}, {"levels", levels}, {"currentLevel", current}};
}
Json Offer(int id, int type, double amount, int max, Json tasks = Json::array(), int unCheck = 0) {
    return {{"id", id},     {"type", type},       {"amount", amount},         {"maxWithdrawTimes", max},
            {"resetType", 0}, {"unCheck", unCheck}, {"tasks", std::move(tasks)}, {"title", "Offer"}};
}
std::string Localised(const char* key) { return ::LanguageManager::Ins().GetTextByKey(key); }

// The currency mall's page against the local reward server, played by a US player (the card
// currency: cash redemptions are sent at once) with the mall's switch on.
class CurrencyMallPageTest : public ExtendsTest {
protected:
    CurrencyMallPageTest() {
        engine::test::EnsureEventSystem();
        UseServer(server.url());
        login = server.LoginDevice("currency-page", "US");
        EXPECT_TRUE(login.ok);
        Json record = login.loginInfo;
        record["configDto"]["gameScenesMap"]["custom_withdraw"] = 1;
        QzSDK::FrameConst::loginInfo = QzSDK::LoginInfo::FromJson(record);
        QzSDK::FrameConst::SetAdHeader(login.adHeader);
    }
    void Mall(const Json& offers, double exchange) {
        server.SetAdminForUser(login.userId, {{wire::currency::kAdminMember, {{"items", offers}, {"exchange", exchange}}}});
    }
    bool Open() {
        bool failed = false;
        journal.clear();
        QzCurrencyMallModel::Instance().Show(std::make_shared<Journal>(&journal));
        auto failedNow = [&] { return std::find(journal.begin(), journal.end(), "fail:") != journal.end(); };
        EXPECT_TRUE(StepUntil([&] { return Page() || failedNow(); }));
        failed = failedNow();
        StepFrames(3);
        return !failed && Page();
    }
    V* Page() const {
        auto* go = SDKUIManager::Instance().GetExtendsView(ExtendsSceneType::CurrencyMall);
        return go && go->activeInHierarchy() ? go->GetComponent<V>() : nullptr;
    }
    void Close() {
        SDKUIManager::Instance().DestroyView(ExtendsSceneType::CurrencyMall);
        Step();
    }
    std::vector<int> Cells() const {
        std::vector<int> out;
        for (const auto& cell : Page()->GroupItemList)
            if (cell && cell->gameObject()->activeSelf()) out.push_back(cell->data.id);
        return out;
    }
    // A tap on the cell at display position p; the panel settles over the next frames.
    void Click(int p) {
        engine::test::Tap(Page()->GroupItemList[static_cast<size_t>(p)]->bg->gameObject());
        StepFrames(3);
    }
    void Convert() {
        engine::test::Tap(Page()->convertBtn->gameObject());
        Step();
    }
    int ShownRows() const {
        int rows = 0;
        for (const auto& row : Page()->taskInfoItemList) rows += row && row->gameObject()->activeSelf();
        return rows;
    }
    std::string Strip() const { return Page()->toast->activeSelf() ? Page()->toastText->text() : std::string("(hidden)"); }
    // Converts the selected cash offer and waits for its payout.
    void Redeem() {
        auto& list = Page()->moneyDatas;
        size_t index = static_cast<size_t>(Page()->infoIndex);
        int before = list[index].withdrawTimes;
        Convert();
        ASSERT_TRUE(StepUntil([&] { return Page() && Page()->moneyDatas[index].withdrawTimes == before + 1; }, std::chrono::seconds(10)))
            << Strip();
        StepFrames(3);
    }
    double ServerCoins() {
        return server.Post(wire::kGameCoinTotalPath, "", login.adHeader).json["data"]["coins"].get<double>();
    }

    engine::test::RewardServerFixture server;
    engine::test::RewardServerFixture::Login login;
    std::vector<std::string> journal;
};

// Convert checks the tasks first, then the balance (skipped with unCheck 1, never without a
// positive exchange), then the limit; the first message stops it.
TEST_F(CurrencyMallPageTest, ConvertChecksTasksThenBalanceThenLimit) {
    struct Case {
        const char* name;
        Json tasks;
        double coins;
        int unCheck;
        double exchange;
        const char* key;  // nullptr: the payout is sent
    };
    const std::vector<Case> cases = {
        {"unfinished task before a low balance", Json::array({Task("game_level", 3)}), 10, 0, 0.01, V::kTaskKey},
        {"tasks done, low balance", Json::array({Task("game_level", 2)}), 10, 0, 0.01, V::kLowBalanceKey},
        {"no tasks, low balance", Json::array(), 10, 0, 0.01, V::kLowBalanceKey},
        {"low balance skipped by unCheck", Json::array({Task("game_level", 2)}), 10, 1, 0.01, nullptr},
        {"covered", Json::array(), 200, 0, 0.01, nullptr},
        {"no exchange: low even with unCheck", Json::array(), 1e6, 1, 0, V::kLowBalanceKey},
        {"negative exchange", Json::array(), 1e6, 0, -1, V::kLowBalanceKey},
    };
    int id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mall(Json::array({Offer(id, 1, 1, 1, c.tasks, c.unCheck)}), c.exchange);
        QzCurrencyMallModel::SetGameCoin(c.coins);
        UserScoreInfo::SetGameLevel(2);
        ASSERT_TRUE(Open());
        if (c.exchange <= 0) {
            EXPECT_EQ(Page()->cash->text(), "$0");
        }
        if (c.key) {
            Convert();
            EXPECT_EQ(Strip(), Localised(c.key));
            StepSeconds(0.5);
            EXPECT_EQ(Page()->moneyDatas[0].withdrawTimes, 0);
        } else {
            Redeem();
            EXPECT_EQ(Strip(), "(hidden)");
            // Spent up to its limit: the same offer again answers the limit message.
            Convert();
            EXPECT_EQ(Strip(), Localised(V::kLimitKey));
        }
        Close();
        ++id;
    }
}

// 1000 game coins at 0.5 a coin: a price of 20 spends 40 of them; the head, the record and the
// balance's listener follow, and the server counts the redemption and lowers its total.
TEST_F(CurrencyMallPageTest, ARedemptionSpendsThePriceInGameCoins) {
    Mall(Json::array({Offer(1, 1, 20, 2), Offer(2, 1, 600, 1, Json::array(), 1)}), 0.5);
    ASSERT_TRUE(server.Post(wire::kGameCoinAddPath, "", login.adHeader).status == 200);
    QzCurrencyMallModel::SetGameCoin(1000);
    std::vector<double> heard;
    QzCurrencyMallModel::scoreSyncListener().AddListener([&](double v) { heard.push_back(v); });
    ASSERT_TRUE(Open());
    EXPECT_EQ(Page()->cash->text(), "$500.00");
    EXPECT_EQ(Page()->money->text(), Localised(V::kMoneyKey) + QzSDK::DoubleExtensions::ToCurrencyString(1000, true));
    Redeem();
    EXPECT_EQ(QzCurrencyMallModel::GameCoin(), 960);
    EXPECT_EQ(Page()->Record()->coin, 960);
    EXPECT_EQ(Page()->Record()->amount, 480);
    EXPECT_EQ(heard, (std::vector<double>{960}));
    EXPECT_EQ(Page()->cash->text(), "$480.00");
    EXPECT_EQ(Page()->money->text(), Localised(V::kMoneyKey) + "960.00");
    EXPECT_EQ(Page()->moneyDatas[0].withdrawTimes, 1);
    // An offer that skips the balance check and costs more than is left is paid all the same:
    // its coins are spent down to none, with no error toast, and it cannot be bought again.
    Click(1);
    Redeem();
    EXPECT_EQ(QzCurrencyMallModel::GameCoin(), 0);
    EXPECT_EQ(Page()->Record()->amount, 0);
    ASSERT_TRUE(QzSDK::QzToastView::Instance());
    EXPECT_NE(QzSDK::QzToastView::Instance()->contentText->text(), Localised(QzSDK::QzToastView::kNetworkErrorKey));
    EXPECT_EQ(ServerCoins(), 0) << "the server's total stops at 0 too";
    auto page = server.Post(wire::kCurrencyMallPath, Json{{"gameCoin", 0}, {"gameLevel", 0}}.dump(), login.adHeader).json;
    EXPECT_EQ(page["data"]["withdrawItems"][0]["withdrawTimes"], 1);
    EXPECT_EQ(page["data"]["withdrawItems"][1]["withdrawTimes"], 1);
}

// Spent offers leave no gap; the panel follows the selection to the row under the cell with
// its column's mark; the selected cell again closes it; after a redemption that reaches the
// limit the first open offer is selected.
TEST_F(CurrencyMallPageTest, CellsFillTheRowsAndThePanelFollowsTheSelection) {
    Json offers = Json::array();
    for (int id = 1; id <= 6; ++id) offers.push_back(Offer(id, 1, 1, id == 1 ? 1 : 2, Json::array({Task("other", 0)})));
    Mall(offers, 0.01);
    QzCurrencyMallModel::SetGameCoin(10000);
    ASSERT_TRUE(Open());
    EXPECT_EQ(Cells(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    Redeem();
    EXPECT_EQ(Cells(), (std::vector<int>{2, 3, 4, 5, 6}));
    EXPECT_EQ(Page()->infoIndex, 1) << "the first still-open offer";
    EXPECT_EQ(Page()->showIndex, 0);
    EXPECT_TRUE(Page()->GroupItemList[0]->select->activeSelf());
    struct Case {
        int p, sibling, mark;
    };
    for (Case c : {Case{4, 2, 1}, Case{0, 1, 0}, Case{2, 1, 2}, Case{3, 2, 0}}) {
        SCOPED_TRACE(c.p);
        Click(c.p);
        EXPECT_TRUE(Page()->taskInfo->activeSelf());
        EXPECT_EQ(Page()->taskInfo->transform()->GetSiblingIndex(), c.sibling);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(Page()->arrows[k]->activeSelf(), k == c.mark) << k;
    }
    Click(3);
    EXPECT_FALSE(Page()->taskInfo->activeSelf());
    EXPECT_FALSE(Page()->convertBtn->interactable());
    Click(3);
    EXPECT_TRUE(Page()->taskInfo->activeSelf());
    EXPECT_TRUE(Page()->convertBtn->interactable());
}

// The panel lists tasks up to the first unfinished one (all of them only while the balance
// covers the price); the level task is judged by the level copied when the page started; the
// rows' layout group is off for one frame after the panel is fitted.
TEST_F(CurrencyMallPageTest, TheTaskPanelAndTheCopiedLevel) {
    Json tasks = Json::array({Task("game_level", 3), Task("other", 1, 1), Task("invite", 1), Task("other", 1)});
    Mall(Json::array({Offer(1, 1, 1, 1, tasks), Offer(2, 1, 50, 1, tasks), Offer(3, 1, 50, 1, tasks, 1)}), 0.01);
    QzCurrencyMallModel::SetGameCoin(1000);  // $10
    UserScoreInfo::SetGameLevel(5);
    ASSERT_TRUE(Open());
    EXPECT_EQ(ShownRows(), 3) << "up to the unfinished invitation";
    Click(1);
    EXPECT_EQ(ShownRows(), 1) << "a low balance shows the first task only";
    engine::test::Tap(Page()->GroupItemList[2]->bg->gameObject());
    Step();
    EXPECT_FALSE(Page()->taskGroupContentVL->enabled()) << "the fix-up's frame";
    Step();
    EXPECT_TRUE(Page()->taskGroupContentVL->enabled());
    Step();
    EXPECT_EQ(ShownRows(), 3) << "unCheck: up to the first unfinished task";
    // The level passed since does not count; the copy does.
    QzCurrencyMallModel::SetGameLevel(0);
    Click(0);
    Convert();
    EXPECT_EQ(Strip(), Localised(V::kTaskKey)) << "the invitation is still to do";
    EXPECT_EQ(Page()->moneyDatas[0].tasks[0].currentLevel, 5);
}

// Two quick failed converts: the strip shows the second message and goes 5 seconds after the
// first.
TEST_F(CurrencyMallPageTest, TheStripGoesFiveSecondsAfterTheFirstClick) {
    Mall(Json::array({Offer(1, 1, 50, 1), Offer(2, 1, 1, 1, Json::array({Task("game_level", 9)}))}), 0.01);
    QzCurrencyMallModel::SetGameCoin(100);
    ASSERT_TRUE(Open());
    Convert();
    EXPECT_EQ(Strip(), Localised(V::kLowBalanceKey));
    StepSeconds(2);
    Click(1);
    Convert();
    EXPECT_EQ(Strip(), Localised(V::kTaskKey));
    StepSeconds(2.6);
    EXPECT_EQ(Strip(), Localised(V::kTaskKey));
    StepSeconds(0.5);
    EXPECT_EQ(Strip(), "(hidden)");
}

// Sign-in is a watched advert at the points mall's placement, then the shared sign-in: the
// sign-in tasks take the count. An advert closed early signs nothing.
TEST_F(CurrencyMallPageTest, SignInGoesThroughAWatchedAdvert) {
    Mall(Json::array({Offer(1, 1, 1, 1, Json::array({Task("sign", 2)}))}), 0.01);
    QzCurrencyMallModel::SetGameCoin(1000);
    ASSERT_TRUE(Open());
    PointsMallTaskInfoItem* row = Page()->taskInfoItemList[0].get();
    auto advert = [&](std::vector<std::string> events) {
        engine::test::Tap(row->taskBtn->gameObject());
        Step();
        auto calls = host.CallsTo(Platform::NativeProtocol::PlayAd);
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(Text(calls.back(), 1), QzCurrencyMallView::kAdPlacement);
        for (const auto& e : events) ASSERT_TRUE(host.ReplyTo(Platform::NativeProtocol::PlayAd, e));
        StepFrames(2);
    };
    advert({"loadShow", "close"});
    StepSeconds(0.5);
    EXPECT_FALSE(Page()->Record()->sign);
    advert({"loadShow", "rewardFinish", "close"});
    ASSERT_TRUE(StepUntil([&] { return Page()->Record()->sign; }));
    StepFrames(3);
    EXPECT_EQ(Page()->moneyDatas[0].tasks[0].currentLevel, 1);
    EXPECT_FALSE(row->taskBtn->interactable()) << "signed today";
    EXPECT_EQ(row->taskInfo->text(), std::string("sign (1/2)"));
    auto reports = Reports();
    EXPECT_NE(std::find(reports.begin(), reports.end(), SDKExtendsReportEvent::Current_Mall_clockin_click), reports.end());
}

// The mall as a player sees it: the cash tab with the panel under row 2, the gift cards and
// the records, at the window's size, at 420x700 and in the language with the longest texts.
TEST_F(CurrencyMallPageTest, ScreenshotsOfTheMall) {
    engine::test::ScreenFrame frame{*world};
    Json offers = Json::array({Offer(1, 1, 0.5, 3, Json::array({Task("sign", 3, 1, "Sign in"), Task("game_level", 5, 0, "Pass levels")})),
                               Offer(2, 1, 1, 3, Json::array({Task("game_level", 5, 0, "Pass levels")})), Offer(3, 1, 2, 2),
                               Offer(4, 1, 5, 1, Json::array({Task("game_level", 2, 0, "Pass levels"), Task("invite", 1, 0, "Invite a friend")})),
                               Offer(5, 1, 10, 1), Offer(6, 2, 5, 2), Offer(7, 2, 10, 1), Offer(8, 3, 20, 1)});
    Mall(offers, 0.001);
    QzCurrencyMallModel::SetGameCoin(8000);
    UserScoreInfo::SetGameLevel(3);
    ASSERT_TRUE(Open());
    Click(3);
    frame.Capture("currency_mall_cash.png");
    // The panel sits right under the second row, the left mark showing.
    EXPECT_EQ(Page()->taskInfo->transform()->GetSiblingIndex(), 2);
    EXPECT_EQ(ShownRows(), 2);
    engine::test::Tap(Page()->GiftBtn->gameObject());
    StepFrames(3);
    ASSERT_EQ(Page()->pointsMallEnum, PointsMallEnum::GiftCard);
    frame.Capture("currency_mall_giftcard.png");
    Close();
    // One cash redemption, then its row in the records.
    ASSERT_TRUE(Open());
    Click(2);
    Redeem();
    engine::test::Tap(Page()->GiftBtn->gameObject());
    StepFrames(2);
    engine::test::Tap(Page()->recordBtn->gameObject());
    ASSERT_TRUE(StepUntil([] { return SDKUIManager::Instance().IsShow(ExtendsSceneType::CurrencyMallRecord); }));
    StepFrames(2);
    frame.Capture("currency_mall_records_after_redeeming.png");
    SDKUIManager::Instance().DestroyView(ExtendsSceneType::CurrencyMallRecord);
    Close();

    // Every text of the page is drawn whole in each of the mall's languages; Russian has the
    // longest.
    for (auto [name, code] : {std::pair{"indonesian", ECountryCode::ID}, std::pair{"filipino", ECountryCode::PH},
                              std::pair{"russian", ECountryCode::RU}}) {
        SCOPED_TRACE(name);
        ::LanguageManager::Ins().ChangeLanguages(static_cast<int>(code));
        ASSERT_TRUE(Open());
        Click(3);
        int checked = 0;
        for (auto* text : Page()->gameObject()->GetComponentsInChildren<engine::ui::Text>()) {
            if (!text->gameObject()->activeInHierarchy() || text->text().empty()) continue;
            ++checked;
            EXPECT_LE(text->preferredHeight(), text->rectTransform()->rect().height + 0.5f) << "'" << text->text() << "' is cut";
        }
        EXPECT_GE(checked, 20);
        if (code == ECountryCode::RU) frame.Capture("currency_mall_cash_russian.png");
        Close();
    }
    ::LanguageManager::Ins().ChangeLanguages(static_cast<int>(ECountryCode::EN));
    engine::Application::SetScreenSize(420, 700);
    auto small = std::make_unique<engine::render::SoftwareRenderer>(420, 700);
    engine::render::SoftwareRenderer* renderer = small.get();
    world->Service<engine::render::RenderSystem>().SetRenderer(std::move(small));
    ASSERT_TRUE(Open());
    Click(3);
    StepFrames(2);
    EXPECT_TRUE(renderer->SavePNG(engine::test::ScreenshotPath("currency_mall_cash_420x700.png")));
    // The convert button and the head's close button are on the screen at this size.
    for (engine::GameObject* go : {Page()->convertBtn->gameObject(), Page()->close->gameObject()}) {
        engine::Vector2 at = engine::test::ScreenCenterOf(go);
        EXPECT_TRUE(at.x > 0 && at.x < 420 && at.y > 0 && at.y < 700) << go->name;
    }
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDKExtends::test
