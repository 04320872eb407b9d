#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TestInput.h"
#include "sdk/core/pages/SDKUIManager.h"
#include "sdk/core/startup/DoubleExtensions.h"
#include "sdk/extends/pools/QzBonusPoolRecordModel.h"
#include "sdk/extends/pools/QzBonusPoolRecordView.h"
#include "sdk/extends/pools/QzBonusPoolRuleModel.h"
#include "sdk/extends/pools/QzBonusPoolRuleView.h"
#include "tests/sdk/extends/ExtendsTest.h"
#include "tests/support/RewardServerFixture.h"
#include "tests/support/ScreenFrame.h"

namespace Zorvik::Marlo::QzSDKExtends::test {
namespace {

using QzSDK::QzWithdrawType;
using Row = QzInvitationAdWithdrawRecord_beanList;

// One row of each status the server sends.
QzInvitationAdWithdrawRecord EveryStatus(const std::string& symbol) {
    QzInvitationAdWithdrawRecord record;
    record.symbol = symbol;
    const int statuses[] = {0, 1, 2, 3, 4, 5, 6, -1};
    int i = 0;
    for (int status : statuses) {
        Row row;
        row.amount = std::to_string(1 + i) + ".50";
        row.ctime = "2026-12-0" + std::to_string(1 + i % 9) + " 10:0" + std::to_string(i) + ":00";
        row.transferStatus = status;
        record.beanList.push_back(row);
        ++i;
    }
    return record;
}

// The record and rule pages against the local reward server, logged in as one of its devices.
class RecordPagesTest : public ExtendsTest {
protected:
    RecordPagesTest() {
        engine::test::EnsureEventSystem();
        UseServer(server.url());
        login = server.LoginDevice("record-device", "ID");
        EXPECT_TRUE(login.ok);
        QzSDK::FrameConst::loginInfo = QzSDK::LoginInfo::FromJson(login.loginInfo);
        QzSDK::FrameConst::SetAdHeader(login.adHeader);
    }

    QzBonusPoolRecordView* Page(ExtendsSceneType type) {
        auto* go = QzSDK::SDKUIManager::Instance().GetExtendsView(type);
        return go && go->activeInHierarchy() ? go->GetComponent<QzBonusPoolRecordView>() : nullptr;
    }
    // The texts of the rows under the column titles: time, amount, status (and its colour).
    struct Shown {
        std::string time, amount, status;
        engine::Color color;
    };
    static std::vector<Shown> Rows(QzBonusPoolRecordView* page) {
        std::vector<Shown> out;
        engine::Transform* content = page->RecordItemContent->transform();
        for (int i = 1; i < content->childCount(); ++i) {
            engine::GameObject* row = content->GetChild(i)->gameObject();
            if (!row->activeSelf()) continue;
            Shown s;
            for (int c = 0; c < row->transform()->childCount(); ++c) {
                engine::GameObject* cell = row->transform()->GetChild(c)->gameObject();
                auto* text = cell->GetComponent<engine::ui::Text>();
                if (!text) continue;
                if (cell->name == QzBonusPoolRecordView::kTimeChild) s.time = text->text();
                if (cell->name == QzBonusPoolRecordView::kAmountChild) s.amount = text->text();
                if (cell->name == QzBonusPoolRecordView::kStatusChild) {
                    s.status = text->text();
                    s.color = text->color();
                }
            }
            out.push_back(s);
        }
        return out;
    }
    void SeedRecords(const nlohmann::json& rows) { server.SetAdminForUser(login.userId, {{"withdraw", {{"records", rows}}}}); }

    engine::test::RewardServerFixture server;
    engine::test::RewardServerFixture::Login login;
    std::vector<std::string> journal;
};

TEST(RecordStatusTest, TransferStatusGroups) {
    struct Case {
        int status;
        std::optional<std::string> key;
        std::string color;
    };
    const Case cases[] = {
        {0, "record_review", "#F39C12"}, {1, "record_review", "#F39C12"}, {5, "record_review", "#F39C12"},
        {2, "record_success", "#27AE60"}, {3, "record_failed", "#E74C3C"}, {4, "record_failed", "#E74C3C"},
        {6, std::nullopt, "#FFFFFF"},     {-1, std::nullopt, "#FFFFFF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        auto s = QzBonusPoolRecordView::StatusOf(c.status);
        EXPECT_EQ(s.key, c.key);
        EXPECT_EQ(s.color, c.color);
    }
    // Colour texts that do not read leave transparent black.
    for (const char* bad : {"", "27AE60", "#27AE6", "#27AE6G", "#27AE600", "not a colour"}) {
        engine::Color c = QzBonusPoolRecordView::String2Color(bad);
        EXPECT_EQ(c.a, 0) << bad;
        EXPECT_EQ(c.r + c.g + c.b, 0) << bad;
    }
    engine::Color green = QzBonusPoolRecordView::String2Color("#27ae60");
    EXPECT_NEAR(green.g, 0xAE / 255.0f, 1e-6);
    EXPECT_EQ(green.a, 1);
}

TEST_F(RecordPagesTest, EachRowShowsItsTimeAmountInTheRecordsSymbolAndStatus) {
    // The account's symbol is Rp; the rows use the record's own.
    QzBonusPoolRecordModel::Instance().Show(EveryStatus("R$"));
    Step();
    QzBonusPoolRecordView* page = Page(ExtendsSceneType::DailyBonusRecord);
    ASSERT_TRUE(page);
    auto rows = Rows(page);
    ASSERT_EQ(rows.size(), 8u);
    const char* statuses[] = {"Under review", "Under review", "Transferred", "Failed", "Failed", "Under review", "", ""};
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].amount, "+R$" + QzSDK::DoubleExtensions::ToCurrencyString(1.5 + double(i), true));
        EXPECT_EQ(rows[i].status, statuses[i]);
    }
    EXPECT_EQ(rows[0].time, "2026-12-01 10:00:00");
    EXPECT_GT(rows[0].color.r, rows[0].color.b);  // orange
    EXPECT_GT(rows[2].color.g, rows[2].color.r);  // green
    EXPECT_GT(rows[3].color.r, rows[3].color.g);  // red
    EXPECT_EQ(rows[6].color.r + rows[6].color.g + rows[6].color.b, 3);  // white

    // A refresh keeps the column titles and does not add to the rows.
    engine::GameObject* header = page->RecordItemContent->transform()->GetChild(0)->gameObject();
    page->RefreshView();
    page->RefreshView();
    Step();
    EXPECT_EQ(page->RecordItemContent->transform()->GetChild(0)->gameObject(), header);
    EXPECT_EQ(Rows(page).size(), 8u);
    EXPECT_EQ(page->RecordItemContent->transform()->childCount(), 9);
}

TEST_F(RecordPagesTest, TheBonusPoolsRecordsComeFromThePayServerBehindItsSwitch) {
    SeedRecords({{{"type", "bonus_pool"}, {"amount", 0.3}, {"ctime", "2026-12-02 08:00:00"}, {"transferStatus", 0}},
                 {{"type", "daily_bonus"}, {"amount", 1.0}, {"ctime", "2026-12-01 08:00:00"}, {"transferStatus", 2}}});
    // Switched off: refused at once.
    QzSDK::FrameConst::loginInfo->configDto.gameScenesMap.bonus_pool = 0;
    QzBonusPoolRecordModel::Instance().Show(std::make_shared<Journal>(&journal));
    EXPECT_EQ(journal, std::vector<std::string>{"fail:"});
    journal.clear();
    QzSDK::FrameConst::loginInfo->configDto.gameScenesMap.bonus_pool = 1;
    QzBonusPoolRecordModel::Instance().Show(std::make_shared<Journal>(&journal));
    ASSERT_TRUE(StepUntil([&] { return Page(ExtendsSceneType::BonusPoolRecord) != nullptr; }));
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"show", "open"}));
    auto rows = Rows(Page(ExtendsSceneType::BonusPoolRecord));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].amount, "+Rp" + QzSDK::DoubleExtensions::ToCurrencyString(0.3, true));
    EXPECT_EQ(rows[0].status, "Under review");
}

// The two scene types are separate pages, and a request answers with the page it was made for,
// whatever another entry opened while it was on its way.
TEST_F(RecordPagesTest, ScenesTwentyOneAndTwentyNineApart) {
    SeedRecords({{{"type", "bonus_pool"}, {"amount", 0.3}, {"ctime", "2026-12-02 08:00:00"}, {"transferStatus", 2}}});
    QzSDK::FrameConst::loginInfo->configDto.gameScenesMap.bonus_pool = 1;
    QzBonusPoolRecordModel::Instance().Show(std::make_shared<Journal>(&journal));  // request on its way
    QzBonusPoolRecordModel::Instance().Show(EveryStatus("Rp"));                    // opens 29 at once
    ASSERT_TRUE(Page(ExtendsSceneType::DailyBonusRecord));
    ASSERT_TRUE(StepUntil([&] { return Page(ExtendsSceneType::BonusPoolRecord) != nullptr; }));
    Step();
    EXPECT_TRUE(Page(ExtendsSceneType::DailyBonusRecord));
    EXPECT_EQ(Rows(Page(ExtendsSceneType::BonusPoolRecord)).size(), 1u);
    EXPECT_EQ(Page(ExtendsSceneType::BonusPoolRecord)->sceneType, ExtendsSceneType::BonusPoolRecord);
    EXPECT_EQ(Page(ExtendsSceneType::DailyBonusRecord)->sceneType, ExtendsSceneType::DailyBonusRecord);

    // 29 open: its entries are refused to the held listener; 21 stays.
    journal.clear();
    QzBonusPoolRecordModel::Instance().Show(QzWithdrawType::old_invited);
    QzBonusPoolRecordModel::Instance().Show(EveryStatus("Rp"));
    EXPECT_EQ(journal, (std::vector<std::string>{"fail:", "fail:"}));
    // The page opened last lies on top: the first tap closes 21, the second 29.
    engine::test::Tap(Page(ExtendsSceneType::DailyBonusRecord)->close->gameObject());
    Step();
    EXPECT_FALSE(Page(ExtendsSceneType::BonusPoolRecord));
    ASSERT_TRUE(Page(ExtendsSceneType::DailyBonusRecord));
    engine::test::Tap(Page(ExtendsSceneType::DailyBonusRecord)->close->gameObject());
    Step();
    EXPECT_FALSE(Page(ExtendsSceneType::DailyBonusRecord));
    // Closed, 29 opens again: the daily bonus's two sources in one request.
    QzSDK::FrameConst::loginInfo->configDto.gameScenesMap.daily_bonus = 1;
    QzBonusPoolRecordModel::Instance().ShowDailyBonus();
    ASSERT_TRUE(StepUntil([&] { return Page(ExtendsSceneType::DailyBonusRecord) != nullptr; }));
    Step();
    EXPECT_TRUE(Rows(Page(ExtendsSceneType::DailyBonusRecord)).empty());
}

TEST_F(RecordPagesTest, AFailedRequestReachesOnlyTheHeldListener) {
    server.SetAdminForUser(login.userId, {{"faults", {{"*", {{"code", 7}}}}}});
    // A fresh model holds no listener: nothing is reported.
    QzBonusPoolRecordModel::Instance().Show(QzWithdrawType::new_lucky_wheel);
    StepFrames(30);
    StepUntil([] { return !QzSDK::SDKUIManager::Instance().IsShow(QzSDK::SceneType::Loading); });
    EXPECT_FALSE(Page(ExtendsSceneType::DailyBonusRecord));
    QzSDK::FrameConst::loginInfo->configDto.gameScenesMap.bonus_pool = 1;
    QzBonusPoolRecordModel::Instance().Show(std::make_shared<Journal>(&journal));
    ASSERT_TRUE(StepUntil([&] { return !journal.empty(); }));
    EXPECT_EQ(journal, std::vector<std::string>{"fail:"});
    journal.clear();
    QzBonusPoolRecordModel::Instance().Show(QzWithdrawType::new_lucky_wheel);
    ASSERT_TRUE(StepUntil([&] { return !journal.empty(); }));
    EXPECT_EQ(journal, std::vector<std::string>{"fail:"});
    EXPECT_FALSE(Page(ExtendsSceneType::BonusPoolRecord));
    EXPECT_FALSE(QzSDK::SDKUIManager::Instance().IsShow(QzSDK::SceneType::Loading));
}

TEST_F(RecordPagesTest, TheRulePageNamesTheLeastAmountBehindTheBonusPoolSwitch) {
    QzSDK::FrameConst::loginInfo->configDto.gameScenesMap.bonus_pool = 0;
    QzBonusPoolRuleModel::Instance().Show(0.3, std::make_shared<Journal>(&journal));
    EXPECT_EQ(journal, std::vector<std::string>{"fail:"});
    journal.clear();
    QzSDK::FrameConst::loginInfo->configDto.gameScenesMap.bonus_pool = 1;
    QzBonusPoolRuleModel::Instance().Show(0.3, std::make_shared<Journal>(&journal));
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"show", "open"}));
    auto* go = QzSDK::SDKUIManager::Instance().GetExtendsView(ExtendsSceneType::BonusPoolRule);
    ASSERT_TRUE(go);
    auto* page = go->GetComponent<QzBonusPoolRuleView>();
    EXPECT_NE(page->bonusPoolRule2->text().find("from Rp0.3 up"), std::string::npos) << page->bonusPoolRule2->text();
    engine::test::Tap(page->close->gameObject());
    Step();
    EXPECT_FALSE(QzSDK::SDKUIManager::Instance().IsShow(ExtendsSceneType::BonusPoolRule));
    EXPECT_EQ(QzBonusPoolRuleView::RuleText("{0}{1} / {1}", "$", 12.75), "$12.75 / 12.75");
}

TEST_F(RecordPagesTest, ScreenshotsOfTheRecordAndRulePages) {
    engine::test::ScreenFrame frame{*world};
    QzBonusPoolRecordModel::Instance().Show(EveryStatus("Rp"));
    StepFrames(2);
    frame.Capture("pools_record_every_status.png");
    EXPECT_GT(frame.BrightIn(200, 800, 40, 500, 0.9f), 20000) << "the cream card";
    QzSDK::SDKUIManager::Instance().DestroyView(ExtendsSceneType::DailyBonusRecord);
    QzSDK::FrameConst::loginInfo->configDto.gameScenesMap.bonus_pool = 1;
    QzBonusPoolRuleModel::Instance().Show(0.3, nullptr);
    StepFrames(2);
    frame.Capture("pools_rule.png");
    EXPECT_GT(frame.BrightIn(300, 700, 40, 500, 0.9f), 20000) << "the cream card";
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDKExtends::test
