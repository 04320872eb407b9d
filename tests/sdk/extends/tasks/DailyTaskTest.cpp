#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Prefs.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "protocol/Tasks.h"
#include "sdk/extends/tasks/DailyTaskModel.h"
#include "sdk/extends/tasks/InviteTaskModel.h"
#include "sdk/extends/tasks/QzDailyTaskView.h"
#include "sdk/extends/tasks/QzInviteTaskView.h"
#include "tests/sdk/extends/tasks/TasksTest.h"

namespace Zorvik::Marlo::QzSDKExtends::test {
namespace {

using Json = nlohmann::json;

class DailyTaskTest : public TasksTest {
protected:
    // Opens the daily tasks as a caller does and waits for the page.
    QzDailyTaskView* OpenPage(std::vector<std::string>* journal = nullptr) {
        DailyTaskModel::Instance().Show(journal ? std::make_shared<Journal>(journal) : nullptr);
        Settle();
        // The list is laid out a moment after the rows are made.
        StepSeconds(QzDailyTaskView::kRefreshSeconds + 0.1);
        return Open<QzDailyTaskView>(ExtendsSceneType::DailyTask);
    }

    static std::vector<LineItem*> Markers(QzDailyTaskView* page) {
        std::vector<LineItem*> out;
        engine::Transform* t = page->lineItemContent->transform();
        for (int i = 1; i < t->childCount(); ++i)
            if (auto* item = t->GetChild(i)->gameObject()->GetComponent<LineItem>();
                item && t->GetChild(i)->gameObject()->activeSelf())
                out.push_back(item);
        return out;
    }

    static TaskItem* Row(QzDailyTaskView* page, const std::string& code) {
        engine::Transform* t = page->taskItemContent->transform();
        for (int i = 1; i < t->childCount(); ++i) {
            auto* go = t->GetChild(i)->gameObject();
            auto* row = go->GetComponent<TaskItem>();
            if (row && go->activeSelf() && row->info() && row->info()->gameCode == code) return row;
        }
        return nullptr;
    }

    static Json Steps(std::vector<double> amounts) {
        Json steps = Json::array();
        for (size_t i = 0; i < amounts.size(); ++i) steps.push_back({{"id", i + 1}, {"amount", amounts[i]}});
        return steps;
    }
};

TEST(DailyTaskFill, EachStepOwnsAnEqualShareOfTheBar) {
    auto steps = [](std::vector<double> amounts) {
        std::vector<WithdrawAmount> out;
        for (double a : amounts) out.push_back({a, 0, 0});
        return out;
    };
    struct Case {
        const char* name;
        double score;
        std::vector<double> amounts;
        float fill;
    };
    const Case cases[] = {
        {"between the first and second step", 3, {1, 5, 10}, 0.5f},
        {"above the last step", 12, {1, 5, 10}, 1.0f},
        {"exactly on a step", 5, {1, 5, 10}, 2.0f / 3.0f},
        {"nothing yet", 0, {1, 5, 10}, 0.0f},
        {"no steps", 3, {}, 0.0f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(QzDailyTaskView::ProgressFill(c.score, steps(c.amounts)), c.fill, 1e-6) << c.name;
}

TEST_F(DailyTaskTest, TheBarAndItsMarkersFollowTheScore) {
    struct Case {
        const char* name;
        double baseScore;
        std::vector<double> amounts;
        float fill;
        std::vector<float> x;
        std::vector<int> status;
    };
    const Case cases[] = {
        {"three steps at score 3", 3, {1, 5, 10}, 0.5f, {550.0f / 3, 1100.0f / 3, 550}, {1, 0, 0}},
        {"four steps above the last", 20, {1, 5, 10, 15}, 1.0f, {137.5f, 275, 412.5f, 550}, {1, 1, 1, 1}},
        {"no steps", 3, {}, 0.0f, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetTasks({{"daily", {{"baseScore", c.baseScore}, {"steps", Steps(c.amounts)}, {"remainDays", 4}}}});
        QzDailyTaskView* page = OpenPage();
        ASSERT_TRUE(page);
        EXPECT_EQ(page->remainDaysText->text(), "4");
        EXPECT_NEAR(page->progress->fillAmount(), c.fill, 1e-5);
        auto markers = Markers(page);
        ASSERT_EQ(markers.size(), c.x.size());
        for (size_t i = 0; i < markers.size(); ++i) {
            EXPECT_NEAR(markers[i]->gameObject()->rectTransform()->anchoredPosition().x, c.x[i], 1e-3) << i;
            EXPECT_EQ(page->_taskInfo->withdrawAmounts[i].status, c.status[i]) << i;
            EXPECT_EQ(markers[i]->btn->gameObject()->activeSelf(), c.status[i] == 1) << i;
            EXPECT_EQ(markers[i]->icon->activeSelf(), c.status[i] != 1) << i;
            EXPECT_EQ(markers[i]->Line->enabled(), i + 1 < markers.size()) << i;
        }
        page->CloseView();
        StepFrames(2);
        EXPECT_FALSE(Open<QzDailyTaskView>(ExtendsSceneType::DailyTask));
    }
}

TEST_F(DailyTaskTest, EachTaskButtonFollowsItsState) {
    SetTasks({{"daily",
               {{"tasks",
                 {{"sign_in", {{"levels", 1}, {"currentLevel", 0}}},
                  {"play_level", {{"levels", 5}, {"currentLevel", 5}, {"title", "Pass levels"}}},
                  {"play_slot", {{"levels", 2}, {"currentLevel", 2}}}}}}}});
    ASSERT_EQ(server.Post(wire::kDailyTaskClaimPath, R"({"data":{"gameCode":"play_slot"}})", login.adHeader)
                  .json.value("code", -1),
              0);
    QzDailyTaskView* page = OpenPage();
    ASSERT_TRUE(page);
    ASSERT_EQ(page->_taskInfo->tasks.size(), wire::tasks::kTaskCodes.size());
    struct Case {
        const char* code;
        bool labelShown;
        std::string label;     // the button's label when shown
        std::string progress;  // the Go text
        bool clickable;
    };
    const Case cases[] = {
        {"sign_in", false, "", Text(QzDailyTaskView::kGoKey), true},
        {"play_level", true, Text(QzDailyTaskView::kClaimKey), "", true},
        {"play_slot", true, Text(QzDailyTaskView::kClaimedKey), "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        TaskItem* row = Row(page, c.code);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->taskBtnText->gameObject()->activeSelf(), c.labelShown);
        if (c.labelShown) {
            EXPECT_EQ(row->taskBtnText->text(), c.label);
        }
        EXPECT_EQ(row->taskProgress->text(), c.progress);
        EXPECT_EQ(row->claimBtn->onClick().listenerCount() > 0, c.clickable);
    }
    EXPECT_EQ(Row(page, "play_level")->taskTitle->text(), "Pass levels (5/5)");
}

TEST_F(DailyTaskTest, AClaimMarksTheRowAndRebuildsTheBarWithTheNewScore) {
    SetTasks({{"daily",
               {{"baseScore", 0.5},
                {"steps", Steps({1, 5})},
                {"tasks", {{"play_level", {{"levels", 5}, {"currentLevel", 5}, {"amount", 0.5}}}}}}}});
    QzDailyTaskView* page = OpenPage();
    ASSERT_TRUE(page);
    EXPECT_NEAR(page->progress->fillAmount(), 0.25f, 1e-5);
    EXPECT_EQ(page->_taskInfo->withdrawAmounts[0].status, 0);
    TaskItem* row = Row(page, "play_level");
    ASSERT_TRUE(row);
    Tap(row->claimBtn);
    Settle();
    EXPECT_EQ(Toast(), Text(QzDailyTaskView::kClaimSuccessKey));
    EXPECT_EQ(row->info()->taked, 1);
    EXPECT_EQ(row->taskBtnText->text(), Text(QzDailyTaskView::kClaimedKey));
    EXPECT_EQ(row->claimBtn->onClick().listenerCount(), 0);
    EXPECT_DOUBLE_EQ(page->_taskInfo->totalScore, 1.0);
    EXPECT_NEAR(page->progress->fillAmount(), 0.5f, 1e-5);
    auto markers = Markers(page);
    ASSERT_EQ(markers.size(), 2u);
    EXPECT_TRUE(markers[0]->btn->gameObject()->activeSelf()) << "the first step can be withdrawn now";
    EXPECT_EQ(Reports().back(), "daily_task_click_claim");
    EXPECT_EQ(LastValues("daily_task_click_claim"), (Json{{"task", "play_level"}, {"levels", "5"}}));

    // A reopening asks again: the server kept the claim.
    page->CloseView();
    StepFrames(2);
    page = OpenPage();
    ASSERT_TRUE(page);
    EXPECT_DOUBLE_EQ(page->_taskInfo->totalScore, 1.0);
    EXPECT_EQ(Row(page, "play_level")->info()->taked, 1);
}

TEST_F(DailyTaskTest, ARefusedClaimShowsTheNetworkErrorAndLeavesTheRowClaimable) {
    SetTasks({{"daily", {{"tasks", {{"play_level", {{"levels", 5}, {"currentLevel", 5}}}}}}}});
    QzDailyTaskView* page = OpenPage();
    ASSERT_TRUE(page);
    // Claimed meanwhile elsewhere: the server refuses the repeat.
    ASSERT_EQ(server.Post(wire::kDailyTaskClaimPath, R"({"data":{"gameCode":"play_level"}})", login.adHeader)
                  .json.value("code", -1),
              0);
    TaskItem* row = Row(page, "play_level");
    Tap(row->claimBtn);
    Settle();
    EXPECT_EQ(Toast(), Text(QzSDK::QzToastView::kNetworkErrorKey));
    EXPECT_EQ(row->info()->taked, 0);
    EXPECT_GT(row->claimBtn->onClick().listenerCount(), 0);
    EXPECT_DOUBLE_EQ(page->_taskInfo->totalScore, 0);
}

TEST(DailyTaskClaimBody, TheCodeIsWrittenAsJsonText) {
    struct Case {
        std::string code;
        std::string body;
    };
    const Case cases[] = {
        {"sign_in", R"({"data":{"gameCode":"sign_in"}})"},
        {"a\"b\\c", R"({"data":{"gameCode":"a\"b\\c"}})"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TaskItem::ClaimBody(c.code), c.body);
        EXPECT_EQ(Json::parse(TaskItem::ClaimBody(c.code))["data"]["gameCode"], c.code);
    }
}

TEST_F(DailyTaskTest, TheCardButtonShowsAfterAWithdrawalInTheCardCurrencyAndItsGuideOnce) {
    struct Case {
        const char* name;
        const char* currency;
        int status;
        bool button;
    };
    const Case cases[] = {
        {"withdrawn, card currency", "usd", 2, true},
        {"not withdrawn", "USD", 1, false},
        {"withdrawn, other currency", "IDR", 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QzSDK::FrameConst::loginInfo->accountDto.currency = c.currency;
        VyData_DailyTask record;
        record.totalScore = 2;
        record.withdrawAmounts = {{1, 1, c.status}, {5, 2, 0}};
        auto& model = DailyTaskModel::Instance();
        model.commonData = record;
        model.sceneType = ExtendsSceneType::DailyTask;
        model.ShowView();
        StepFrames(3);
        auto* page = Open<QzDailyTaskView>(ExtendsSceneType::DailyTask);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->btn_credit->gameObject()->activeSelf(), c.button);
        page->CloseView();
        StepFrames(2);
    }
    // The guide came with the first button only.
    EXPECT_EQ(engine::Prefs::GetInt(QzDailyTaskView::kCreditGuideKey, 0), 1);
    QzSDK::SDKUIManager::Instance().DestroyView(QzSDK::SceneCommonType::GuideView_ButtonClick);
    QzSDK::FrameConst::loginInfo->accountDto.currency = "USD";
    VyData_DailyTask record;
    record.withdrawAmounts = {{1, 1, 2}};
    DailyTaskModel::Instance().commonData = record;
    DailyTaskModel::Instance().ShowView();
    StepFrames(3);
    EXPECT_FALSE(QzSDK::SDKUIManager::Instance().GetCommonView(QzSDK::SceneCommonType::GuideView_ButtonClick));
}

TEST_F(DailyTaskTest, TheInviteTaskClosesThePageAndItsEndReopensItAskedAnew) {
    SetTasks({{"daily", {{"tasks", {{wire::tasks::kInvite, {{"levels", 3}, {"currentLevel", 1}}}}}}}});
    QzDailyTaskView* page = OpenPage();
    ASSERT_TRUE(page);
    size_t asked = requests.Count(wire::kDailyTaskPath);
    Tap(Row(page, wire::tasks::kInvite)->claimBtn);
    Settle();
    auto* invite = Open<QzInviteTaskView>(ExtendsSceneType::InviteTask);
    ASSERT_TRUE(invite);
    EXPECT_FALSE(Open<QzDailyTaskView>(ExtendsSceneType::DailyTask));
    invite->CloseView();
    Settle();
    EXPECT_TRUE(Open<QzDailyTaskView>(ExtendsSceneType::DailyTask));
    EXPECT_EQ(requests.Count(wire::kDailyTaskPath), asked + 1);
}

TEST_F(DailyTaskTest, AFailedOpeningTellsTheCallerAndOpensNothing) {
    struct Case {
        const char* name;
        Json fault;
    };
    const Case cases[] = {
        {"refused", {{"code", 7}, {"message", "no tasks"}}},
        {"unreadable", {{"malformed", true}}},
        {"server error", {{"status", 503}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.SetAdminForUser(login.userId, {{"faults", {{wire::kDailyTaskPath, c.fault}}}});
        std::vector<std::string> journal;
        EXPECT_FALSE(OpenPage(&journal));
        EXPECT_EQ(journal, (std::vector<std::string>{"fail:"}));
        EXPECT_FALSE(QzSDK::SDKUIManager::Instance().IsShow(QzSDK::SceneType::Loading));
    }
}

// The guide's gate is always closed: it never opens, and says so to the caller.
TEST_F(DailyTaskTest, TheGuideStaysShut) {
    LogIn(1);
    std::vector<std::string> journal;
    DailyTaskModel::Instance().ShowGuideView(std::make_shared<Journal>(&journal));
    StepFrames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"fail:"}));
    EXPECT_FALSE(Open<QzDailyTaskGuideView>(ExtendsSceneType::DailyTaskGuide));
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDKExtends::test
