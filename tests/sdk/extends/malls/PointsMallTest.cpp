/*
 * Drives the points mall's page and its side pages end to end: the fixture logs a device in at a
 * local reward server, seeds that user's mall and payout data through Admin, opens the page
 * through its model and then reads the view's own fields. Model singletons, stored preferences,
 * the coin record and the login info outlive a page, so a test that opens the mall repeatedly
 * resets what the next visit must not inherit. Settings have to be in place before Open, because
 * the page takes its items, balance and game level when it starts. After a click or a request the
 * tests step frames or wait on a condition before they check.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "foundation/LanguageManager.h"
#include "protocol/Malls.h"
#include "protocol/Withdraw.h"
#include "engine/ui/TestInput.h"
#include "engine/ui/Text.h"
#include "sdk/extends/malls/QzPointsMallModel.h"
#include "sdk/extends/malls/QzPointsMallPages.h"
#include "sdk/extends/malls/QzPointsMallView.h"
#include "sdk/extends/notices/QzAnnounceModel.h"
#include "sdk/extends/score/UserScoreInfo.h"
#include "tests/sdk/extends/ExtendsTest.h"
#include "tests/support/RewardServerFixture.h"
#include "tests/support/ScreenFrame.h"

namespace Zorvik::Marlo::QzSDKExtends::test {
namespace {

using Json = nlohmann::json;

// The title repeats the game code, so a row's text can be predicted: a "sign" task with one of two
// steps done reads "sign (1/2)". levels is the target and current the progress already made.
Json Task(const char* code, int levels, int current = 0) {
    return {{"gameCode", code}, {"title", code}, {"levels", levels}, {"currentLevel", current}};
}
// Type 1 items land in the page's moneyDatas and type 2 items in cardDatas. An item is used up
// once times reaches max, and it then gets no cell.
Json Item(int id, int type, double amount, int max, Json tasks = Json::array(), int times = 0, int resetType = 0) {
    return {{"id", id},       {"type", type},         {"amount", amount},   {"maxWithdrawTimes", max},
            {"withdrawTimes", times}, {"resetType", resetType}, {"tasks", std::move(tasks)}, {"title", "Item"}};
}

// The points mall against the local reward server: a logged-in player with the mall's switch
// on and the bonus pool's coin rate known.
class PointsMallTest : public ExtendsTest {
protected:
    // The login comes before SetSwitch and SetAdHeader, since both use its reply. The check on it
    // is an EXPECT because googletest's fatal assertions cannot be used in a constructor. With a
    // rate of 10000, an envelope of 10000 is worth 1.0 in the mall.
    PointsMallTest() {
        UseServer(server.url());
        login = server.LoginDevice("mall-device", "US");
        EXPECT_TRUE(login.ok);
        SetSwitch(1);
        QzSDK::FrameConst::SetAdHeader(login.adHeader);
        QzAdRebateCoinInfo coin;
        coin.rate = 10000;
        UserScoreInfo::coinInfo() = coin;
    }
    // Patches a fresh copy of the login reply each time, so switching off and on again leaves the
    // rest of the login info as the server sent it. The result replaces the global login info,
    // which takes effect without a new login.
    void SetSwitch(int on) {
        Json record = login.loginInfo;
        record["configDto"]["gameScenesMap"]["ad_rebate"] = on;
        QzSDK::FrameConst::loginInfo = QzSDK::LoginInfo::FromJson(record);
    }
    // Settings are keyed by the user id, so the device must be logged in before this is called.
    void Admin(const Json& setting) { server.SetAdminForUser(login.userId, setting); }

    // Opens the mall; whether the listener was told of a failure.
    bool Open() {
        // Open runs several times within one test; a "fail:" left from an earlier visit would end
        // the wait at once and be taken for this visit's result.
        journal.clear();
        QzPointsMallModel::Instance().Show(std::make_shared<Journal>(&journal));
        // The wait ends on either outcome. A timeout is recorded as a failure but does not stop
        // the test, and the result speaks only of a reported failure, so callers that go on to use
        // the page check Page() as well.
        EXPECT_TRUE(StepUntil([&] { return Page() || Failed(); }));
        Step();
        return !Failed();
    }
    bool Failed() const { return std::find(journal.begin(), journal.end(), "fail:") != journal.end(); }
    // A view that exists but is inactive counts as closed, so null means that no page is on
    // screen. The lookup is made afresh on each call, so the result reflects the present state.
    QzPointsMallView* Page() const {
        auto* go = QzSDK::SDKUIManager::Instance().GetExtendsView(ExtendsSceneType::PointsMall);
        return go && go->activeInHierarchy() ? go->GetComponent<QzPointsMallView>() : nullptr;
    }
    // Does nothing to a mall that is already closed, so it can follow a visit that was refused.
    // The frame afterwards lets the closing take effect before the next Open.
    void Close() {
        if (Page()) Page()->CloseView();
        Step();
    }
    // Shown cells in display order, by item id.
    std::vector<int> Cells() const {
        std::vector<int> out;
        // Null and inactive entries are skipped, so the result holds just what the player would
        // see, not the list's length.
        for (const auto& cell : Page()->GroupItemList)
            if (cell && cell->gameObject()->activeSelf()) out.push_back(cell->data.id);
        return out;
    }
    // p is the zero-based position in GroupItemList, not an item id: with items 2 to 6 shown,
    // Click(4) selects item 6. The cell's action is called directly, without pointer input.
    void Click(int p) {
        Page()->GroupItemList[static_cast<size_t>(p)]->clickAction();
        Step();
    }
    // Gives a hidden strip its own text, so that one comparison covers both visibility and
    // message, and old text left in a hidden strip is not mistaken for a shown one.
    std::string Strip() const {
        return Page()->toast->activeSelf() ? Page()->toastText->text() : std::string("(hidden)");
    }

    engine::test::RewardServerFixture server;
    engine::test::RewardServerFixture::Login login;
    // Listeners made in Open hold a pointer to this vector, so it has to live as long as they may
    // still write to it.
    std::vector<std::string> journal;
};

// How the mall decides its envelope block: the stored flag, the first record's status and the
// envelope divided by the bonus pool's rate.
TEST_F(PointsMallTest, TheEnvelopeBlockFollowsTheRecordsAndTheStoredFlag) {
    // One visit with its seeded rows and the expected result. An empty optional means that the
    // model must hold no such value, which is different from holding zero.
    struct Case {
        const char* name;
        Json records;  // seeded payout rows of the new-user envelope
        bool opens;
        int flag;                    // stored after the visit
        std::optional<int> status;   // the model's record row
        std::optional<double> cash;  // the block's envelope
    };
    // Returns an array with a single payout row; only the status varies, so differences between
    // the cases come from that alone.
    auto row = [](int status) {
        return Json::array({{{"type", "new_user_envelope"}, {"amount", 0.3}, {"withdrawType", "virtual_card"},
                             {"ctime", "2026-12-01 10:00:00"}, {"transferStatus", status}}});
    };
    // A pending row keeps the flag at 0 and shows the block, a failed row sets the flag to 1 and
    // hides it, and with no row the block offers 10000 / 10000 = 1.0.
    const std::vector<Case> cases = {
        {"pending record", row(0), true, 0, 0, std::nullopt},
        {"failed record", row(3), true, 1, 3, std::nullopt},
        {"no record: the envelope in mall units", Json::array(), true, 0, std::nullopt, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stored flag and the singleton's two values survive closing the page; without
        // clearing all three, the previous case could decide this one.
        engine::Prefs::DeleteKey(QzPointsMallModel::kEnvelopeSettledKey);
        QzPointsMallModel::Instance().newUserRecord.reset();
        QzPointsMallModel::Instance().newUserAmount.reset();
        // The envelope amount is seeded in all three cases, yet the first two expect no cash: once
        // a payout row exists, the row decides and the amount is not offered.
        Admin({{"withdraw", {{"records", c.records}, {"newUserAmount", 10000}}}});
        EXPECT_EQ(Open(), c.opens);
        ASSERT_EQ(Page() != nullptr, c.opens) << testing::PrintToString(journal);
        // The default of 0 makes a flag that was never written equal to one written as 0.
        EXPECT_EQ(engine::Prefs::GetInt(QzPointsMallModel::kEnvelopeSettledKey, 0), c.flag);
        const auto& record = QzPointsMallModel::Instance().newUserRecord;
        EXPECT_EQ(record ? std::optional<int>(record->transferStatus) : std::nullopt, c.status);
        const auto& amount = QzPointsMallModel::Instance().newUserAmount;
        EXPECT_EQ(amount ? std::optional<double>(amount->cash) : std::nullopt, c.cash);
        // c.cash is tested for presence, not for being above zero. So the block is due with an
        // envelope to offer or a row of status 0, and a row of status 3 gives neither.
        bool block = c.cash || (c.status && *c.status == 0);
        EXPECT_EQ(Page()->noviceObj->activeSelf(), block);
        // The list's top edge moves with the block: it starts lower while the block is shown and
        // takes over the space when it is hidden.
        EXPECT_FLOAT_EQ(Page()->pointMallRect->offsetMax().y,
                        block ? QzPointsMallView::kNoviceShownTop : QzPointsMallView::kNoviceHiddenTop);
        Close();
    }
    // Settled once: a later visit, also after a restart, asks for no records (a refused records
    // request would keep the page closed).
    Admin({{"withdraw", {{"records", row(3)}}}});
    // The flag is removed so that the first of the two visits really reads the failed row and
    // stores the flag itself; the second visit is the one under test.
    engine::Prefs::DeleteKey(QzPointsMallModel::kEnvelopeSettledKey);
    Open();
    Close();
    // What a restart keeps: the stored flag, not the model's rows.
    QzPointsMallModel::Instance().newUserRecord.reset();
    // The fault is set only after the first visit has stored the flag. From here a records request
    // would be refused, so an open page shows that none was needed.
    Admin({{"faults", {{"/pay/withdraw/records", {{"code", 7}}}}}});
    EXPECT_TRUE(Open());
    EXPECT_TRUE(Page());
}

// The envelope withdrawn from the block (a card-currency account pays it straight to the card):
// the block then shows the pending row, whose amount is kept as invariant decimal text.
TEST_F(PointsMallTest, AWithdrawnEnvelopeLeavesThePendingRow) {
    // 25000 at the fixture's rate of 10000 gives the 2.5 expected both as the offer and in the
    // pending row.
    Admin({{"withdraw", {{"records", Json::array()}, {"newUserAmount", 25000}}}});
    ASSERT_TRUE(Open());
    QzPointsMallView* page = Page();
    ASSERT_TRUE(QzPointsMallModel::Instance().newUserAmount);
    EXPECT_DOUBLE_EQ(QzPointsMallModel::Instance().newUserAmount->cash, 2.5);
    page->Withdraw();
    // The payout is a request to the server, so the row appears some frames after the call;
    // checking straight after Withdraw would still find the old state.
    ASSERT_TRUE(StepUntil([&] { return QzPointsMallModel::Instance().newUserRecord.has_value(); }));
    Step();
    EXPECT_EQ(QzPointsMallModel::Instance().newUserRecord->amount, "2.5");
    EXPECT_EQ(QzPointsMallModel::Instance().newUserRecord->transferStatus, 0);
    // The offer has to go when the row arrives. If both stayed, the block would have a pending
    // payout and an envelope to withdraw at the same time.
    EXPECT_FALSE(QzPointsMallModel::Instance().newUserAmount);
    EXPECT_TRUE(page->noviceObj->activeSelf());
    EXPECT_TRUE(page->tipsObj->activeSelf());
    EXPECT_EQ(page->noviceWithdrawBtnText->text(), ::LanguageManager::Ins().GetTextByKey(QzPointsMallView::kPendingKey));
    // Looks for the number within the text, because the label may carry more than the amount.
    EXPECT_NE(page->amountText->text().find("2.5"), std::string::npos) << page->amountText->text();
}

// Without the bonus pool's rate (no record yet, or 0) there are no mall units for the envelope:
// the page opens without its block.
TEST_F(PointsMallTest, WithoutACoinRateThePageOpensWithoutTheEnvelope) {
    Admin({{"withdraw", {{"records", Json::array()}}}});
    // An empty optional stands for no coin record at all and 0 for a record with an unusable rate;
    // zero matters on its own because the rate is the divisor.
    for (std::optional<int32_t> rate : {std::optional<int32_t>(), std::optional<int32_t>(0)}) {
        SCOPED_TRACE(rate ? "rate 0" : "no record");
        // Removes the 10000 set by the fixture, or the record of the previous round, so the first
        // round truly has none.
        UserScoreInfo::coinInfo().reset();
        if (rate) {
            QzAdRebateCoinInfo coin;
            coin.rate = *rate;
            UserScoreInfo::coinInfo() = coin;
        }
        ASSERT_TRUE(Open());
        EXPECT_FALSE(QzPointsMallModel::Instance().newUserAmount);
        EXPECT_FALSE(Page()->noviceObj->activeSelf());
        Close();
    }
}

// Three ways to be turned away, each reported as "fail:": the switch is off, the page is already
// open, or the records request is refused.
TEST_F(PointsMallTest, AClosedGateAnOpenPageOrAFailedRequestTellTheCaller) {
    SetSwitch(0);
    EXPECT_FALSE(Open());
    SetSwitch(1);
    Admin({{"withdraw", {{"records", Json::array()}}}});
    EXPECT_TRUE(Open());
    ASSERT_TRUE(Page());
    // A journal of its own keeps the second caller's answer apart from the first one's. No frame
    // is stepped before the check, so the refusal has to arrive within Show itself.
    std::vector<std::string> again;
    QzPointsMallModel::Instance().Show(std::make_shared<Journal>(&again));
    EXPECT_EQ(again, (std::vector<std::string>{"fail:"}));
    Close();
    // A refused records request: the caller hears of it, no page.
    engine::Prefs::DeleteKey(QzPointsMallModel::kEnvelopeSettledKey);
    // Drops the offer kept from the earlier visit. With the flag deleted as well, the model has to
    // ask for the records again and so meets the refusal.
    QzPointsMallModel::Instance().newUserAmount.reset();
    Admin({{"faults", {{"/pay/withdraw/records", {{"code", 7}}}}}});
    EXPECT_FALSE(Open());
    EXPECT_FALSE(Page());
}

// Used-up items leave no gap; the task panel sits right after the selected cell's row with the
// mark of its column; the selected cell again closes the panel, once more opens it.
TEST_F(PointsMallTest, CellsFillTheRowsAndThePanelFollowsTheSelection) {
    Json items = Json::array({Item(1, 1, 0.1, 1, Json::array({Task("other", 1)}), 1)});
    // Two redemptions allowed and none used, so these five stay visible, while item 1, with one of
    // one used, is left out.
    for (int id = 2; id <= 6; ++id) items.push_back(Item(id, 1, 0.1, 2, Json::array({Task("other", 1)})));
    // The envelope row has status 2, the success status, so the envelope is not pending and its
    // block is not part of this test.
    Admin({{"malls", {{"items", items}}}, {"withdraw", {{"records", Json::array({{{"type", "new_user_envelope"}, {"amount", 0.3}, {"transferStatus", 2}}})}}}});
    Open();
    ASSERT_TRUE(Page());
    EXPECT_EQ(Cells(), (std::vector<int>{2, 3, 4, 5, 6}));
    struct Case {
        int p;
        int sibling;
        int mark;
    };
    // Cells stand three to a row, so the mark is p % 3 and the panel's sibling index is p / 3 + 1.
    // Cell 4 is in the second row: index 4 / 3 + 1 = 2, mark 1. Cell 2 ends the first row: index
    // 1, mark 2.
    for (Case c : {Case{4, 2, 1}, Case{0, 1, 0}, Case{2, 1, 2}, Case{3, 2, 0}}) {
        SCOPED_TRACE(c.p);
        Click(c.p);
        EXPECT_TRUE(Page()->taskInfo->activeSelf());
        EXPECT_EQ(Page()->taskInfo->transform()->GetSiblingIndex(), c.sibling);
        // Checks all three marks, so the one from the previous selection must have been switched
        // off too.
        for (int k = 0; k < 3; ++k) EXPECT_EQ(Page()->arrows[k]->activeSelf(), k == c.mark) << k;
        EXPECT_TRUE(Page()->GroupItemList[static_cast<size_t>(c.p)]->select->activeSelf());
    }
    // Cell 3 was the loop's last selection, so this click is the repeated one that closes the
    // panel. Convert is disabled along with it, as nothing is selected for it to act on.
    Click(3);
    EXPECT_FALSE(Page()->taskInfo->activeSelf());
    EXPECT_FALSE(Page()->convertBtn->interactable());
    Click(3);
    EXPECT_TRUE(Page()->taskInfo->activeSelf());
    EXPECT_TRUE(Page()->convertBtn->interactable());
}

// Convert checks in order: balance, limit, adverts, tasks; the strip keeps the last message and
// goes 5 seconds after the first click.
TEST_F(PointsMallTest, ConvertSaysWhatIsMissingInTheStrip) {
    // Each item fails the check under test and, for the first two, a later one as well, which
    // proves the order. Item 1 costs 50, more than the balance, and has an open task; item 2 lacks
    // adverts and has an open task.
    Json items = Json::array({Item(1, 1, 50, 1, Json::array({Task("other", 1)})),
                              Item(2, 1, 1, 1, Json::array({Task("ad_num", 5, 3), Task("other", 1)})),
                              Item(3, 1, 1, 1, Json::array({Task("game_level", 3, 9)}))});
    Admin({{"malls", {{"items", items}}}});
    // Must be set before Open, because the page copies the level at its start. Level 1 is below
    // the 3 that the third item asks for.
    UserScoreInfo::SetGameLevel(1);
    Open();
    ASSERT_TRUE(Page());
    Page()->isLockView = false;
    auto text = [](const char* key) { return ::LanguageManager::Ins().GetTextByKey(key); };
    // Low balance: only the first task row, and the low-balance message first.
    Click(0);
    // Adds 1 for each row that exists and is active; null rows add nothing.
    int rows = 0;
    for (const auto& row : Page()->taskInfoItemList) rows += row && row->gameObject()->activeSelf();
    EXPECT_EQ(rows, 1);
    Page()->ConvertBtnClick();
    EXPECT_EQ(Strip(), text(QzPointsMallView::kLowBalanceKey));
    StepSeconds(2);
    // Adverts: two more needed, in the second message, which goes with the first one's wait.
    Click(1);
    Page()->ConvertBtnClick();
    // The task has 3 of 5 adverts, so the message must name the 2 still missing.
    EXPECT_NE(Strip().find('2'), std::string::npos) << Strip();
    // 2 + 3.2 = 5.2 seconds after the first click, but just 3.2 after the second. The strip is
    // gone, so a new message does not restart the wait.
    StepSeconds(3.2);
    EXPECT_EQ(Strip(), "(hidden)");
    // The game level is the one copied at the start, not the task's stored progress.
    Click(2);
    Page()->ConvertBtnClick();
    EXPECT_EQ(Strip(), text(QzPointsMallView::kTaskKey));
}

// A gift card redeemed through the payee form: the price comes off the page's balance, the
// item counts the redemption and the advert-count task keeps what it had beyond its target.
TEST_F(PointsMallTest, ARedeemedGiftCardIsDeductedOnThePage) {
    // The card costs 2, may be redeemed twice and has 7 of 5 adverts, so its task is met with 2 to
    // spare.
    Json items = Json::array({Item(1, 1, 1, 1), Item(5, 2, 2, 2, Json::array({Task("ad_num", 5, 7)}))});
    Admin({{"malls", {{"items", items}, {"rate", 100}}},
           {"withdraw", {{"records", Json::array({{{"type", "new_user_envelope"}, {"amount", 0.3}, {"transferStatus", 2}}})},
                         {"balances", {{"ad_rebate", 12.5}}}}}});
    UserScoreInfo::SetGameLevel(4);
    ASSERT_TRUE(Open());
    QzPointsMallView* page = Page();
    // No cell is clicked after the change of tab: the tab's first card has to be selected already
    // for convert to reach the form.
    page->TapsBtnClick(PointsMallEnum::GiftCard);
    Step();
    page->ConvertBtnClick();
    Step();
    auto* go = QzSDK::SDKUIManager::Instance().GetExtendsView(ExtendsSceneType::ConfirmInformation);
    ASSERT_TRUE(go) << "gift cards go through the payee form";
    auto* form = go->GetComponent<QzConfirmInformationView>();
    // The form submits nothing for text that is not a mail address, so a well-formed one is needed
    // to get as far as the server.
    form->mail->SetText("player@example.com");
    form->OKClick();
    // Waits for the page's own copy to change, which happens once the server has answered; the
    // checks below read what that same update wrote.
    ASSERT_TRUE(StepUntil([&] { return page->cardDatas[0].withdrawTimes == 1; }));
    // 7 watched minus the target of 5 leaves 2, which count towards the second redemption. The
    // page's daily advert count shows the same 2.
    EXPECT_EQ(page->cardDatas[0].tasks[0].currentLevel, 2);
    EXPECT_EQ(page->adNumDaily, 2);
    EXPECT_DOUBLE_EQ(page->Record()->amount, 10.5);
    // At 100 coins to the unit, the balance of 12.5 is 1250 coins and the price of 2 is 200,
    // leaving 1050 coins or 10.5.
    EXPECT_DOUBLE_EQ(page->Record()->coin, 1250 - 200);
    EXPECT_EQ(page->GameLevel, 4) << "copied when the page started";
    // The server counted it too.
    auto mall = server.Get(wire::kPointsMallPath, login.adHeader).json;
    for (const auto& item : mall["data"]["withdrawItems"]) {
        if (item["id"] == 5) {
            EXPECT_EQ(item["withdrawTimes"], 1);
        }
    }
}

// Sign-in is a watched advert, then the request: the sign-in tasks take the count and the row
// shows signed. An advert closed early signs nothing; a second sign-in the same day is refused.
TEST_F(PointsMallTest, SignInGoesThroughAWatchedAdvertOnceADay) {
    Json items = Json::array({Item(1, 1, 0.1, 1, Json::array({Task("sign", 2)}), 0, 3)});
    items[0]["unCheck"] = 1;
    Admin({{"malls", {{"items", items}}},
           {"withdraw", {{"records", Json::array({{{"type", "new_user_envelope"}, {"amount", 0.3}, {"transferStatus", 2}}})}}}});
    ASSERT_TRUE(Open());
    QzPointsMallView* page = Page();
    ASSERT_FALSE(page->taskInfoItemList.empty());
    // The row belongs to the page's list; this pointer is good only while the page keeps that row
    // object, and it is used again after both adverts.
    PointsMallTaskInfoItem* row = page->taskInfoItemList[0].get();
    // Taps the row's button and then plays the host's side by replying with the events in order. A
    // fatal assertion in here leaves just the lambda, not the test.
    auto advert = [&](std::vector<std::string> events) {
        row->taskBtn->onClick().Invoke();
        Step();
        auto calls = host.CallsTo(Platform::NativeProtocol::PlayAd);
        ASSERT_FALSE(calls.empty());
        for (const auto& e : events) ASSERT_TRUE(host.ReplyTo(Platform::NativeProtocol::PlayAd, e));
        StepFrames(2);
    };
    advert({"loadShow", "close"});  // closed before the reward
    // Gives a sign request sent by mistake the time to be answered, so the check after it means
    // more than "not yet".
    StepSeconds(0.5);
    EXPECT_FALSE(page->Record()->sign);
    advert({"loadShow", "rewardFinish", "close"});
    ASSERT_TRUE(StepUntil([&] { return page->Record()->sign; }));
    EXPECT_EQ(page->moneyDatas[0].tasks[0].currentLevel, 1);
    // Visibility and usability say different things: the button stays because the task has a step
    // left, and is disabled because today's sign-in is done.
    EXPECT_TRUE(row->taskBtn->gameObject()->activeSelf()) << "1 of 2: still to do";
    EXPECT_FALSE(row->taskBtn->interactable()) << "signed today";
    EXPECT_TRUE(row->taskBtn->transform()->Find(PointsMallTaskInfoItem::kSignedMark)->gameObject()->activeSelf());
    EXPECT_EQ(row->taskInfo->text(), std::string("sign (1/2)"));
    // The same day again, straight through the model: refused, nothing changes.
    bool heard = false;
    // The callback runs on success only, so silence is the sign of refusal. It writes to a local
    // variable, which therefore has to outlive the wait.
    QzPointsMallModel::Instance().Sign([&](int32_t, bool) { heard = true; });
    StepSeconds(0.5);
    EXPECT_FALSE(heard);
    EXPECT_EQ(page->moneyDatas[0].tasks[0].currentLevel, 1);
}

// A tab whose items are all used up shows no cells and no panel; convert then does nothing.
TEST_F(PointsMallTest, AUsedUpTabShowsNothingAndConvertDoesNothing) {
    // Item 2, the single gift card, has one of one redemptions used, so that tab is empty while
    // the money tab still has item 1.
    Json items = Json::array({Item(1, 1, 1, 1), Item(2, 2, 1, 1, Json::array(), 1)});
    Admin({{"malls", {{"items", items}}},
           {"withdraw", {{"records", Json::array({{{"type", "new_user_envelope"}, {"amount", 0.3}, {"transferStatus", 2}}})}}}});
    ASSERT_TRUE(Open());
    Page()->TapsBtnClick(PointsMallEnum::GiftCard);
    Step();
    EXPECT_TRUE(Cells().empty());
    EXPECT_FALSE(Page()->taskInfo->activeSelf());
    // Counted after the tab change, so that reports from opening and switching do not mix with the
    // one from convert.
    size_t reports = Reports().size();
    Page()->ConvertBtnClick();
    Step();
    EXPECT_EQ(Strip(), "(hidden)");
    EXPECT_FALSE(QzSDK::SDKUIManager::Instance().IsShow(ExtendsSceneType::ConfirmInformation));
    EXPECT_EQ(Reports().size(), reports + 1) << "only the click's report";
}

// showTime counts the visits and survives closing the page. The announcement belongs to exactly
// the second visit, so the third checks that it does not come back.
TEST_F(PointsMallTest, TheSecondStartOpensTheAnnouncement) {
    Admin({{"withdraw", {{"records", Json::array()}}}});
    for (int start = 1; start <= 3; ++start) {
        // The announcement model keeps its scene between visits; without this reset, the third
        // round would still see the value from the second.
        QzAnnounceModel::Instance().sceneType = ExtendsSceneType::None;
        Open();
        EXPECT_EQ(QzPointsMallModel::showTime(), start);
        EXPECT_EQ(QzAnnounceModel::Instance().sceneType == ExtendsSceneType::Announce, start == 2) << start;
        Close();
    }
}

// Statuses 0 and 1 are under review and 3 and 4 failed, whatever kind the table pairs them with.
// Status 5 has a text for gift cards and another for goods, and 2 one for gift cards beside the
// plain one. The unknown 7 falls back to an empty key and white.
TEST_F(PointsMallTest, TheRecordStatusFollowsTheKindAndTheStatus) {
    struct Case {
        int status;
        const char* kind;
        const char* key;
        const char* color;
    };
    using V = QzPointsMallRecordView;
    const std::vector<Case> cases = {
        {0, "paypal", "record_review", V::kPendingColor},
        {0, kGoodsKind, "record_review", V::kPendingColor},
        {1, "paypal", "record_review", V::kPendingColor},
        {5, kGiftCardKind, "points_mall_giftcard_processing", V::kPendingColor},
        {5, kGoodsKind, "points_mall_goods_processing", V::kPendingColor},
        {2, "paypal", "record_success", V::kSuccessColor},
        {2, kGiftCardKind, "points_mall_giftcard_success", V::kSuccessColor},
        {3, kGoodsKind, "record_failed", V::kFailedColor},
        {4, "paypal", "record_failed", V::kFailedColor},
        {7, kGiftCardKind, "", V::kWhite},
    };
    for (const Case& c : cases) {
        V::Status s = V::StatusOf(c.status, c.kind);
        EXPECT_EQ(s.key, c.key) << c.status << " " << c.kind;
        // The colours are C strings, so their contents are compared rather than their pointers.
        EXPECT_STREQ(s.color, c.color) << c.status << " " << c.kind;
    }
}

// The count is stored together with the day it belongs to, so the order of the steps matters: each
// one builds on what the step before left behind.
TEST_F(PointsMallTest, FiveMailsADayThenANewDayOrMonthStartsAgain) {
    // This local type hides the fixture's Step() inside the test, which needs no frames because
    // the limit is worked out without a page.
    struct Step {
        DateTime day;
        bool allowed;
        int countAfter;
    };
    const DateTime jan5 = DateTime::Civil(2027, 1, 5), feb5 = DateTime::Civil(2027, 2, 5), jan6 = DateTime::Civil(2027, 1, 6);
    std::vector<Step> steps;
    for (int i = 1; i <= 5; ++i) steps.push_back({jan5, true, i});
    // The sixth try on the same day is refused and must leave the count at 5.
    steps.push_back({jan5, false, 5});
    steps.push_back({jan6, true, 1});
    steps.push_back({feb5, true, 1});
    for (size_t i = 0; i < steps.size(); ++i) {
        // Asking is also what starts a new day: on 6 January the count goes from 5 to 1 after one
        // mail, so it must have been set back to 0 here.
        bool allowed = QzQuestionViewModel::CanSendMall(steps[i].day);
        EXPECT_EQ(allowed, steps[i].allowed) << i;
        // CanSendMall does not count the mail; the caller adds it after permission, so a refused
        // mail is never counted.
        if (allowed) QzQuestionViewModel::SetQuestionCount(QzQuestionViewModel::QuestionCount() + 1);
        EXPECT_EQ(QzQuestionViewModel::QuestionCount(), steps[i].countAfter) << i;
    }
}

TEST_F(PointsMallTest, TheQuestionAndAnswerPagesMailTheirAddresses) {
    QzQuestionViewModel::Instance().Show(nullptr);
    Step();
    auto* go = QzSDK::SDKUIManager::Instance().GetExtendsView(ExtendsSceneType::Question);
    ASSERT_TRUE(go);
    auto* question = go->GetComponent<QzQuestionView>();
    struct Case {
        int index;
        std::string address;
    };
    const SupportAddresses& a = SupportAddresses::Get();
    // Index 5 mails straight from the question page, while lower ones open an answer page that
    // shows the address and mails from there. Four rounds and the one tap after the loop make five
    // mails, the day's limit, so another round would leave that last check nothing to send.
    for (const Case& c : {Case{5, a.question}, Case{4, a.account}, Case{0, a.payout}, Case{3, a.payout}}) {
        SCOPED_TRACE(c.index);
        // The host's call log keeps growing, so each round compares with the length before it and
        // expects exactly one more.
        size_t before = host.CallsTo(Platform::NativeProtocol::SendEmail).size();
        question->OpenAnswer(c.index);
        Step();
        if (c.index < 5) {
            QzAnswerView* answer = QzAnswerView::Instance().get();
            ASSERT_TRUE(answer);
            EXPECT_EQ(answer->mailText->text(), c.address);
            answer->SendMall();
            answer->CloseView();
        }
        auto calls = host.CallsTo(Platform::NativeProtocol::SendEmail);
        ASSERT_EQ(calls.size(), before + 1);
        EXPECT_EQ(Text(calls.back(), 1), c.address);
        // Longer than the 3 seconds in which a further mail is held back; without the pause the
        // next round would send nothing.
        StepSeconds(3.5);
    }
    // A second tap within 3 seconds sends nothing and does not count.
    int count = QzQuestionViewModel::QuestionCount();
    question->OpenAnswer(5);
    question->OpenAnswer(5);
    EXPECT_EQ(QzQuestionViewModel::QuestionCount(), count + 1);
    // A closed gate after a new login: the answer is not opened, and nothing is filled.
    QzAnswerView::Instance() = {};
    SetSwitch(0);
    question->OpenAnswer(2);
    EXPECT_FALSE(QzAnswerView::Instance());
}

// The order of the two rounds matters: the gift card round enters and binds the address that the
// goods round then expects to find filled in.
TEST_F(PointsMallTest, ThePayeeFormBindsByKindAndIsPrefilledNextTime) {
    struct Case {
        PointsMallEnum tab;
        const char* kind;
        int id;
        double amount;
    };
    for (Case c : {Case{PointsMallEnum::GiftCard, kGiftCardKind, 5, 2}, Case{PointsMallEnum::Goods, kGoodsKind, 6, 3}}) {
        SCOPED_TRACE(c.kind);
        int succeeded = 0;
        QzSDK::QzWithdrawInfo info;
        info.amount = c.amount;
        info.type = QzSDK::QzWithdrawType::ad_rebate;
        info.id = c.id;
        // Has to come before Show, as it tells the form which kind to bind, what to withdraw and
        // whom to call on success. The callback refers to this round's counter, so the round waits
        // for it before ending.
        QzConfirmInformationModel::Instance().SetShowType(c.tab, info, [&] { ++succeeded; });
        QzConfirmInformationModel::Instance().Show(nullptr);
        Step();
        auto* go = QzSDK::SDKUIManager::Instance().GetExtendsView(ExtendsSceneType::ConfirmInformation);
        ASSERT_TRUE(go);
        auto* form = go->GetComponent<QzConfirmInformationView>();
        if (c.tab == PointsMallEnum::GiftCard) {
            EXPECT_EQ(form->mail->text(), "");
            // The gift card round first tries text that is no mail address: the success callback
            // must stay silent and the form must remain usable for the second try.
            form->mail->SetText("not an address");
            form->OKClick();
            Step();
            EXPECT_EQ(succeeded, 0);
            form->mail->SetText("player@example.com");
        } else {
            EXPECT_EQ(form->mail->text(), "player@example.com") << "prefilled";
        }
        form->OKClick();
        EXPECT_TRUE(StepUntil([&] { return succeeded == 1; }));
        // Asks the server for the bound accounts, so the binding is proved by what was stored and
        // not just by the form's callback.
        auto accounts = server.Post(wire::kPayAccountInfoPath, "{}", login.adHeader).json;
        bool bound = false;
        for (const auto& account : accounts["data"]) bound = bound || account["withdrawType"] == c.kind;
        EXPECT_TRUE(bound) << accounts.dump();
        StepSeconds(1);
    }
}

// Captures an image of each page after checking that the page is shown; the images themselves are
// not compared here.
TEST_F(PointsMallTest, ScreenshotsOfTheMallAndItsPages) {
    engine::test::ScreenFrame frame{*world};
    engine::Prefs::SetInt(QzPointsMallView::kEnvelopeGuideKey, 1);  // the block's first guide has been
    Admin({{"withdraw", {{"records", Json::array()}, {"newUserAmount", 10000}, {"balances", {{"ad_rebate", 12.5}}}}}});
    Open();
    ASSERT_TRUE(Page());
    Step();
    frame.Capture("points_mall_envelope.png");
    Click(1);
    Step();
    frame.Capture("points_mall_tasks.png");
    Close();
    QzInvitationAdWithdrawRecord record;
    record.symbol = "$";
    // One row for each look of the record list: under review, gift card success, goods processing
    // and failed.
    for (auto [status, kind] : std::vector<std::pair<int, std::string>>{{0, "paypal"}, {2, kGiftCardKind}, {5, kGoodsKind}, {3, "paypal"}}) {
        QzInvitationAdWithdrawRecord_beanList row;
        row.ctime = "2027-01-04 12:00";
        row.amount = "1.5";
        row.transferStatus = status;
        row.withdrawType = kind;
        record.beanList.push_back(row);
    }
    // The type serves twice, to check that the page is shown and to destroy it afterwards, so it
    // must match the page that open brings up.
    struct Shot {
        ExtendsSceneType type;
        std::function<void()> open;
        const char* file;
    };
    // The first entry refers to the local record instead of copying it, so the record has to stay
    // alive until the loop has run.
    const std::vector<Shot> shots = {
        {ExtendsSceneType::PointsMallRecord, [&] { QzPointsMallRecordModel::Instance().Show(record, nullptr); }, "points_mall_records.png"},
        {ExtendsSceneType::PointsMallRule, [] { QzPointsMallRuleViewModel::Instance().Show(nullptr); }, "points_mall_rules.png"},
        {ExtendsSceneType::Question, [] { QzQuestionViewModel::Instance().Show(nullptr); }, "points_mall_question.png"},
        {ExtendsSceneType::Answer, [] {
             // Show has to come first, since it creates the view that Instance() then returns.
             // Index 4 fills it with the answer that mails the account address.
             QzAnswerViewModel::Instance().Show(nullptr);
             if (auto* a = QzAnswerView::Instance().get()) a->Init(4);
         }, "points_mall_answer.png"},
        {ExtendsSceneType::ConfirmInformation, [] { QzConfirmInformationModel::Instance().Show(nullptr); }, "points_mall_payee.png"},
    };
    for (const Shot& s : shots) {
        s.open();
        Step();
        Step();
        ASSERT_TRUE(QzSDK::SDKUIManager::Instance().IsShow(s.type)) << s.file;
        frame.Capture(s.file);
        // Each page is removed before the next one opens, so that it cannot turn up in the
        // following picture.
        QzSDK::SDKUIManager::Instance().DestroyView(s.type);
        Step();
    }
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDKExtends::test
