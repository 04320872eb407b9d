#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Prefs.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "protocol/Tasks.h"
#include "sdk/core/pages/QzScrollGridVertical.h"
#include "sdk/extends/framework/QzExtendsEntrance.h"
#include "sdk/rewards/guides/QzGuideView_FriendRebate.h"
#include "sdk/rewards/guides/QzGuideView_OldInvited.h"
#include "sdk/extends/tasks/InviteTaskModel.h"
#include "sdk/extends/tasks/QzInviteTaskView.h"
#include "tests/sdk/extends/tasks/TasksTest.h"

namespace Zorvik::Marlo::QzSDKExtends::test {
namespace {

using Json = nlohmann::json;

class InviteTaskTest : public TasksTest {
protected:
    QzInviteTaskView* OpenPage(const Json& invite) {
        SetTasks({{"invite", invite}});
        InviteTaskModel::Instance().Show(nullptr);
        Settle();
        return Open<QzInviteTaskView>(ExtendsSceneType::InviteTask);
    }
    // The player reaches the bottom of the list; the answer is waited for.
    void Bottom(QzInviteTaskView* page) {
        page->SetNextPage();
        Settle();
    }
    size_t PageRequests() { return requests.Count(wire::kInviteTaskPath); }
};

TEST(InviteTaskProgress, FriendsBeyondTheAwardsTakenCountTowardsTheNext) {
    struct Case {
        int target, completed, taked;
        float progress;
    };
    for (const Case& c : {Case{5, 12, 2, 0.4f}, Case{5, 12, 1, 1.4f}, Case{5, 0, 0, 0.0f}, Case{0, 0, 0, 0.0f},
                          Case{-3, 2, 0, 2.0f}}) {
        VyData_Invite record;
        record.inviteTarget = c.target;
        record.inviteCompleted = c.completed;
        record.taked = c.taked;
        EXPECT_NEAR(QzInviteTaskView::Progress(record), c.progress, 1e-6) << c.target << " " << c.completed;
    }
}

TEST_F(InviteTaskTest, TheWithdrawalIsOfferedOnlyWhenTheTargetIsReached) {
    struct Case {
        const char* name;
        Json invite;
        bool can;
    };
    const Case cases[] = {
        {"two friends short", {{"inviteTarget", 5}, {"inviteCompleted", 12}, {"taked", 2}}, false},
        {"one award waiting", {{"inviteTarget", 5}, {"inviteCompleted", 12}, {"taked", 1}}, true},
        {"a target of 0 reads as 1", {{"inviteTarget", 0}, {"inviteCompleted", 0}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QzInviteTaskView* page = OpenPage(c.invite);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->isCanWithDraw, c.can);
        EXPECT_EQ(page->withdrawImg->color(), c.can ? page->sprite_withdraw : page->sprite_withdraw_grey);
        // Withdraw pressed short of the target: nothing opens.
        if (!c.can) {
            Tap(page->withdraw);
            StepFrames(3);
            EXPECT_FALSE(QzSDK::SDKUIManager::Instance().GetCommonView(QzSDK::SceneCommonType::Withdraw));
        }
        page->CloseView();
        StepFrames(2);
    }
}

TEST_F(InviteTaskTest, FriendsArePagedTenAtATimeUntilAShortOrEmptyPage) {
    struct Case {
        const char* name;
        int friends;
        std::vector<size_t> listed;  // after opening, then after each bottom reached
        std::vector<bool> more;
    };
    const Case cases[] = {
        {"25 friends", 25, {10, 20, 25, 25}, {true, true, false, false}},
        {"9 friends", 9, {9, 9}, {false, false}},
        {"20 friends: the third page is empty", 20, {10, 20, 20}, {true, true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QzInviteTaskView* page = OpenPage({{"friends", c.friends}});
        ASSERT_TRUE(page);
        for (size_t i = 0; i < c.listed.size(); ++i) {
            if (i > 0) Bottom(page);
            EXPECT_EQ(page->inviteds.size(), c.listed[i]) << i;
            EXPECT_EQ(page->_hasNextPage, c.more[i]) << i;
        }
        // Friends are distinct: no page was appended twice.
        EXPECT_EQ(page->inviteds.back().userId, std::to_string(100000 + c.listed.back() - 1));
        page->CloseView();
        StepFrames(2);
    }
}

TEST_F(InviteTaskTest, OnePageRequestAtATime) {
    QzInviteTaskView* page = OpenPage({{"friends", 40}});
    ASSERT_TRUE(page);
    size_t before = PageRequests();
    page->SetNextPage();
    page->SetNextPage();  // a second bottom while the first page is on its way
    Settle();
    EXPECT_EQ(PageRequests(), before + 1);
    EXPECT_EQ(page->inviteds.size(), 20u);
    EXPECT_EQ(page->_invitePage, 3);
}

TEST_F(InviteTaskTest, AFriendWithManyGamesSetsTheCellHeightThroughAMeasuringRow) {
    struct Case {
        int games;
        bool measured;
    };
    for (const Case& c : {Case{2, false}, Case{6, true}}) {
        SCOPED_TRACE(c.games);
        QzInviteTaskView* page = OpenPage({{"friends", 3}, {"games", c.games}});
        ASSERT_TRUE(page);
        auto* grid = page->scrollGridVertical.get();
        ASSERT_TRUE(grid);
        EXPECT_EQ(static_cast<bool>(page->measureRow), c.measured);
        if (c.measured) {
            EXPECT_EQ(page->measureRow->rectTransform()->anchoredPosition(), (engine::Vector2{10000, 10000}));
            EXPECT_EQ(grid->cellCount(), 0) << "the grid waits for the measurement";
            StepSeconds(0.25);
        }
        EXPECT_EQ(grid->cellCount(), 3);
        EXPECT_FLOAT_EQ(grid->cellHeight() - grid->spacing, InviteItem::HeightFor(static_cast<size_t>(c.games)));
        page->CloseView();
        StepFrames(2);
    }
}

TEST_F(InviteTaskTest, TheCloseButtonAppearsAfterThreeSeconds) {
    QzInviteTaskView* page = OpenPage({{"friends", 1}});
    ASSERT_TRUE(page);
    engine::Transform* close = page->closeBtn->transform();
    EXPECT_EQ(close->localScale().x, 0);
    StepSeconds(2.9);
    EXPECT_EQ(close->localScale().x, 0);
    StepSeconds(0.7);
    EXPECT_FLOAT_EQ(close->localScale().x, 1);
    Tap(page->closeBtn);
    StepFrames(2);
    EXPECT_FALSE(Open<QzInviteTaskView>(ExtendsSceneType::InviteTask));
}

TEST_F(InviteTaskTest, AFriendsAvatarShowsItsId) {
    QzInviteTaskView* page = OpenPage({{"friends", 2}});
    ASSERT_TRUE(page);
    StepFrames(2);
    page->ShowUserId(page->inviteds[1].userId);
    EXPECT_TRUE(page->userIdBg->activeSelf());
    EXPECT_EQ(page->userIdText->text(), "100001");
    Tap(page->userId_btn_ok);
    EXPECT_FALSE(page->userIdBg->activeSelf());
    EXPECT_EQ(page->userIdContent->transform()->localScale().x, 0);
}

TEST_F(InviteTaskTest, TheInviteButtonHandsTheShareToTheNativeLayer) {
    QzInviteTaskView* page = OpenPage({{"friends", 0}});
    ASSERT_TRUE(page);
    Tap(page->inviteBtn);
    StepFrames(3);
    EXPECT_EQ(host.CallsTo(Platform::NativeProtocol::Invite).size(), 1u);
}

// The entrance registry's rows of the task centre and the invitations open their pages.
TEST_F(InviteTaskTest, TheEntranceRowsOpenTheirPages) {
    auto& map = QzSDK::FrameConst::loginInfo->configDto.gameScenesMap;
    map.invitation_ad_rebate = 1;
    map.old_invited = 1;
    engine::Prefs::SetInt(QzSDK::QzGuideView_FriendRebate::kSeenKey, 1);
    engine::Prefs::SetInt(QzSDK::QzGuideView_OldInvited::kSeenKey, 1);
    for (ExtendsSceneType type : {ExtendsSceneType::InviteTask, ExtendsSceneType::DailyTask,
                                  ExtendsSceneType::FriendRebate, ExtendsSceneType::OldInvited}) {
        SCOPED_TRACE(QzSDK::ExtendsSceneTypeName(type));
        EXPECT_TRUE(QzExtendsEntrance::Open(type));
        Settle();
        EXPECT_TRUE(QzSDK::SDKUIManager::Instance().IsShow(type));
        QzSDK::SDKUIManager::Instance().DestroyView(type);
        StepFrames(2);
    }
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDKExtends::test
