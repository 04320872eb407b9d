// The task centre's pages drawn by the software renderer at the window's size and saved for a
// person to look at: the daily tasks part way along their steps, the invite page with friends,
// the friend rebate with its leaderboard, records and rules, the old-user invitation.
#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "sdk/extends/invites/QzFriendRebateModel.h"
#include "sdk/extends/invites/QzFriendRebateView.h"
#include "sdk/extends/invites/QzFriendRebateSidePages.h"
#include "sdk/rewards/guides/QzGuideView_FriendRebate.h"
#include "sdk/rewards/guides/QzGuideView_OldInvited.h"
#include "sdk/extends/invites/QzOldInvitedView.h"
#include "sdk/extends/tasks/DailyTaskModel.h"
#include "sdk/extends/tasks/InviteTaskModel.h"
#include "sdk/extends/tasks/QzDailyTaskView.h"
#include "sdk/extends/tasks/QzInviteTaskView.h"
#include "tests/sdk/extends/tasks/TasksTest.h"
#include "tests/support/ScreenFrame.h"

namespace Zorvik::Marlo::QzSDKExtends::test {
namespace {

// Adds a captured frame to the task centre fixture. The screen size is set in the constructor,
// before a test opens its page, to the same width and height that the brightness checks use for
// their bounds.
class TasksScreenshotTest : public TasksTest {
protected:
    static constexpr int kWidth = engine::test::ScreenFrame::kWidth, kHeight = engine::test::ScreenFrame::kHeight;
    TasksScreenshotTest() { engine::Application::SetScreenSize(kWidth, kHeight); }
    // Lets 3.8 seconds pass in steps of 0.1, about 38 frames, so the picture shows the page well
    // after its opening and not in its first frame.
    void Shoot(const std::string& name) {
        StepSeconds(3.8, 0.1f);
        frame.Capture(name);
    }
    engine::test::ScreenFrame frame{*world};
};

TEST_F(TasksScreenshotTest, DailyTasks) {
    // The account's state must be on the server before the model asks for it. Just play_scratch
    // has a currentLevel here; the other two tasks get a title alone.
    SetTasks({{"daily",
               {{"baseScore", 3},
                {"remainDays", 5},
                {"tasks",
                 {{"sign_in", {{"title", "Sign in"}}},
                  {"play_level", {{"title", "Pass 5 levels"}}},
                  {"play_scratch", {{"title", "Scratch 3 cards"}, {"currentLevel", 1}}}}}}}});
    // Show starts the page and Settle waits out its requests and the loading cover. Open then
    // finds the finished page, or gives null if it isn't up.
    DailyTaskModel::Instance().Show(nullptr);
    Settle();
    auto* page = Open<QzDailyTaskView>(ExtendsSceneType::DailyTask);
    ASSERT_TRUE(page);
    Shoot("daily_tasks.png");
    EXPECT_EQ(page->remainDaysText->text(), "5");
    // A hidden label can hold the right text too, so its visibility is checked apart from the
    // text.
    EXPECT_TRUE(page->remainDaysText->gameObject()->activeInHierarchy());
    // A coarse check that rows were drawn at all: the band from half the height to 60 short of the
    // full height, inset by 40 at the sides, must hold enough bright pixels. What the rows say is
    // left to the person looking at the picture.
    EXPECT_GT(frame.BrightIn(kHeight / 2, kHeight - 60, 40, kWidth - 40, 0.8f), 2000) << "the task rows";
}

TEST_F(TasksScreenshotTest, InviteTaskWithFriends) {
    SetTasks({{"invite", {{"friends", 14}, {"games", 3}, {"inviteTarget", 5}, {"inviteCompleted", 3}}}});
    InviteTaskModel::Instance().Show(nullptr);
    Settle();
    ASSERT_TRUE(Open<QzInviteTaskView>(ExtendsSceneType::InviteTask));
    Shoot("invite_task_friends.png");
    EXPECT_GT(frame.BrightIn(kHeight / 2, kHeight - 60, 40, kWidth - 40, 0.8f), 2000) << "the friend rows";
}

TEST_F(TasksScreenshotTest, FriendRebate) {
    // The fixture has already filled the login data, so the entry for this scene can be set in it
    // directly, before the model is shown.
    QzSDK::FrameConst::loginInfo->configDto.gameScenesMap.invitation_ad_rebate = 1;
    // Marks the guide as seen before the page opens, so that the picture is of the page and not of
    // its guide.
    engine::Prefs::SetInt(QzSDK::QzGuideView_FriendRebate::kSeenKey, 1);
    server.SetAdminForUser(login.userId, {{"invites", {{"rebate", {{"friends", 12}, {"timeLeft", 3725}, {"yesterdayInviteNum", 2}}}}}});
    QzFriendRebateModel::Instance().Show(nullptr);
    Settle();
    ASSERT_TRUE(Open<QzFriendRebateView>(ExtendsSceneType::FriendRebate));
    Shoot("friend_rebate.png");
    // The band starts 150 lower than in the task tests, so that what is drawn above it doesn't
    // count towards the friend rows.
    EXPECT_GT(frame.BrightIn(kHeight / 2 + 150, kHeight - 60, 40, kWidth - 40, 0.8f), 2000) << "the friend rows";
}

TEST_F(TasksScreenshotTest, OldUserInvitation) {
    QzSDK::FrameConst::loginInfo->configDto.gameScenesMap.old_invited = 1;
    engine::Prefs::SetInt(QzSDK::QzGuideView_OldInvited::kSeenKey, 1);
    server.SetAdminForUser(login.userId, {{"invites", {{"old", {{"accrued", 2.5}, {"minAmount", 1}, {"friends", 5}}}}}});
    QzOldInvitedModel::Instance().Show(nullptr);
    Settle();
    ASSERT_TRUE(Open<QzOldInvitedView>(ExtendsSceneType::OldInvited));
    Shoot("old_invited.png");
    EXPECT_GT(frame.BrightIn(kHeight / 2 + 150, kHeight - 60, 40, kWidth - 40, 0.8f), 2000) << "the friend rows";
}

TEST_F(TasksScreenshotTest, FriendRebateSidePages) {
    QzSDK::FrameConst::loginInfo->configDto.gameScenesMap.invitation_ad_rebate = 1;
    server.SetAdminForUser(login.userId, {{"invites", {{"rebate", {{"rankRows", 12}, {"records", 12}, {"needAdNum", 10}}}}}});
    // The side pages are opened here without the main rebate page, so the shared data is filled in
    // by hand. Its needAdNum repeats the 10 given to the server to keep the two in agreement.
    QzFriendRebateModel::Instance().commonData = FriendRebate{};
    QzFriendRebateModel::Instance().commonData->needAdNum = 10;
    struct Case {
        const char* file;
        ExtendsSceneType type;
        std::function<void()> open;
    };
    // Each page has a model of its own type, so the rows hold a small function that shows the
    // right one, and the loop can treat them alike.
    const Case cases[] = {
        {"friend_rebate_rank.png", ExtendsSceneType::FriendRebateRank,
         [] { QzFriendRebateRankModel::Instance().Show(nullptr); }},
        {"friend_rebate_records.png", ExtendsSceneType::FriendRebateRecord,
         [] { QzFriendRebateRecordModel::Instance().Show(nullptr); }},
        {"friend_rebate_rules.png", ExtendsSceneType::FriendRebateRule,
         [] { QzFriendRebateRuleModel::Instance().Show(nullptr); }},
    };
    for (const auto& c : cases) {
        c.open();
        Settle();
        ASSERT_TRUE(QzSDK::SDKUIManager::Instance().IsShow(c.type)) << c.file;
        Shoot(c.file);
        EXPECT_GT(frame.BrightIn(kHeight / 4, kHeight * 3 / 4, 40, kWidth - 40, 0.8f), 2000) << c.file;
        // The page is taken down before the next opens, or its bright pixels could satisfy the
        // next check. The two frames give the removal time to take effect.
        QzSDK::SDKUIManager::Instance().DestroyView(c.type);
        StepFrames(2);
    }
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDKExtends::test
