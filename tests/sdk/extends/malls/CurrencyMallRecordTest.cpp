/*
 * Drives the withdrawal records page through its model against a local reward server and checks
 * the rows it draws. A test first plants records or a fault for the logged-in user, then opens the
 * page, since the rows come from the fetch that showing it starts. Helpers read the result back
 * from the live view tree by child name, so they need an open page. The login constants and the UI
 * manager are shared state outside the fixture.
 */
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageManager.h"
#include "protocol/Withdraw.h"
#include "sdk/extends/malls/QzCurrencyMallRecordModel.h"
#include "sdk/extends/malls/QzCurrencyMallRecordView.h"
#include "sdk/rewards/withdraw/QzWithdrawType.h"
#include "tests/sdk/extends/ExtendsTest.h"
#include "tests/support/RewardServerFixture.h"
#include "tests/support/ScreenFrame.h"

namespace Zorvik::Marlo::QzSDKExtends::test {
namespace {

using Json = nlohmann::json;
using QzSDK::SDKUIManager;

// The currency mall's records page against the local reward server.
class CurrencyMallRecordTest : public ExtendsTest {
protected:
    // Runs after the members are built, so the server already has its address. The login check is
    // an EXPECT because a constructor cannot use gtest's ASSERT macros.
    CurrencyMallRecordTest() {
        UseServer(server.url());
        login = server.LoginDevice("currency-records", "US");
        EXPECT_TRUE(login.ok);
        QzSDK::FrameConst::loginInfo = QzSDK::LoginInfo::FromJson(login.loginInfo);
        QzSDK::FrameConst::SetAdHeader(login.adHeader);
    }
    void Records(const Json& rows) { server.SetAdminForUser(login.userId, {{"withdraw", {{"records", rows}}}}); }
    // The type matches the one Open asks for; only the state and the amount vary between tests.
    static Json Row(int status, double amount = 1.5) {
        return {{"type", "custom_withdraw"}, {"amount", amount}, {"withdrawType", "paypal"},
                {"ctime", "2026-12-01 10:00:00"}, {"transferStatus", status}};
    }
    // Null both when the view does not exist and when it is inactive, so a non-null result means
    // the page is showing.
    QzCurrencyMallRecordView* Page() const {
        auto* go = SDKUIManager::Instance().GetExtendsView(ExtendsSceneType::CurrencyMallRecord);
        return go && go->activeInHierarchy() ? go->GetComponent<QzCurrencyMallRecordView>() : nullptr;
    }
    // The wait also ends once the loading view is gone, so a failed fetch gives false instead of
    // waiting for a page that never comes.
    bool Open() {
        QzCurrencyMallRecordModel::Instance().Show(static_cast<int32_t>(QzSDK::QzWithdrawType::custom_withdraw));
        StepUntil([&] { return Page() != nullptr || !SDKUIManager::Instance().IsShow(QzSDK::SceneType::Loading); });
        StepFrames(2);
        return Page() != nullptr;
    }
    // The rows' texts by child name (the first child, the column titles, left out).
    std::vector<std::string> Column(const char* child) const {
        std::vector<std::string> out;
        auto* content = Page()->RecordItemContent->transform();
        for (int i = 1; i < content->childCount(); ++i) {
            auto* row = content->GetChild(i);
            for (int j = 0; j < row->childCount(); ++j)
                if (row->GetChild(j)->gameObject()->name == child)
                    out.push_back(row->GetChild(j)->gameObject()->GetComponent<engine::ui::Text>()->text());
        }
        return out;
    }
    // Row 0 is the first record, at child 1, because the column titles take child 0. Without a
    // status child the result is a default colour.
    engine::Color StatusColor(int row) const {
        auto* r = Page()->RecordItemContent->transform()->GetChild(row + 1);
        for (int j = 0; j < r->childCount(); ++j)
            if (r->GetChild(j)->gameObject()->name == QzBonusPoolRecordView::kStatusChild)
                return r->GetChild(j)->gameObject()->GetComponent<engine::ui::Text>()->color();
        return {};
    }

    // Must stay declared before the server, whose initialiser takes its options; members are built
    // in declaration order.
    engine::test::ServerRequestLog requests;
    engine::test::RewardServerFixture server{requests.Options()};
    engine::test::RewardServerFixture::Login login;
};

TEST_F(CurrencyMallRecordTest, EachTransferStateHasItsTextAndColour) {
    struct Case {
        int status;
        const char* key;  // nullptr: the empty text
        const char* color;
    };
    const std::vector<Case> cases = {
        {0, QzBonusPoolRecordView::kReviewKey, QzBonusPoolRecordView::kReviewColor},
        {1, QzBonusPoolRecordView::kReviewKey, QzBonusPoolRecordView::kReviewColor},
        {5, QzBonusPoolRecordView::kReviewKey, QzBonusPoolRecordView::kReviewColor},
        {3, QzBonusPoolRecordView::kFailedKey, QzBonusPoolRecordView::kFailedColor},
        {4, QzBonusPoolRecordView::kFailedKey, QzBonusPoolRecordView::kFailedColor},
        {2, QzBonusPoolRecordView::kSuccessKey, QzBonusPoolRecordView::kSuccessColor},
        {6, nullptr, "#FFFFFF"},
        {99, nullptr, "#FFFFFF"},
    };
    // The server stores no state below 0; the page's table has no row for one either.
    EXPECT_FALSE(QzBonusPoolRecordView::StatusOf(-1).key);
    EXPECT_EQ(QzBonusPoolRecordView::StatusOf(-1).color, "#FFFFFF");
    Json rows = Json::array();
    for (const Case& c : cases) rows.push_back(Row(c.status));
    Records(rows);
    ASSERT_TRUE(Open());
    auto states = Column(QzBonusPoolRecordView::kStatusChild);
    // Stops the test on a missing row, before the loop indexes the texts by case.
    ASSERT_EQ(states.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].status);
        // A null key is compared with the empty text directly, without a language lookup.
        EXPECT_EQ(states[i], cases[i].key ? LanguageManager::Ins().GetTextByKey(cases[i].key) : "");
        EXPECT_EQ(StatusColor(static_cast<int>(i)), QzBonusPoolRecordView::String2Color(cases[i].color));
    }
    EXPECT_EQ(Column(QzBonusPoolRecordView::kTimeChild).front(), "2026-12-01 10:00:00");
    const std::string amount = Column(QzBonusPoolRecordView::kAmountChild).front();
    // Only the ending is compared, so text before the number is allowed: 1.5 must show two
    // decimals, 1.50.
    EXPECT_TRUE(amount.ends_with("1.50")) << amount;
}

TEST_F(CurrencyMallRecordTest, AnEmptyListOpensWithNoRowsAndAnOpenPageIsNotFetchedAgain) {
    Records(Json::array());
    ASSERT_TRUE(Open());
    EXPECT_TRUE(Column(QzBonusPoolRecordView::kTimeChild).empty());
    // The count is taken after the first opening, so the later comparison sees only requests made
    // by the second Show.
    size_t fetched = requests.Count(wire::kWithdrawRecordsPath);
    QzCurrencyMallRecordModel::Instance().Show(static_cast<int32_t>(QzSDK::QzWithdrawType::custom_withdraw));
    // Gives a wrongly sent request a few frames to reach the log before the count is compared.
    StepFrames(5);
    EXPECT_EQ(requests.Count(wire::kWithdrawRecordsPath), fetched);
    Page()->CloseView();
    Step();
    EXPECT_FALSE(Page());
}

TEST_F(CurrencyMallRecordTest, AFailedFetchOpensNothing) {
    server.SetAdminForUser(login.userId, {{"faults", {{wire::kWithdrawRecordsPath, {{"code", 9}}}}}});
    EXPECT_FALSE(Open());
    // Also catches a wait that ran out with the loading view still up, which Open alone would
    // report as a plain false.
    EXPECT_FALSE(SDKUIManager::Instance().IsShow(QzSDK::SceneType::Loading));
}

TEST_F(CurrencyMallRecordTest, Screen) {
    // One row each for success, review and failure, so the picture holds all three status colours.
    Records(Json::array({Row(2, 10), Row(0, 1), Row(3, 0.5)}));
    engine::test::ScreenFrame frame{*world};
    ASSERT_TRUE(Open());
    StepFrames(3);
    frame.Capture("currency_mall_records.png");
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDKExtends::test
