#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "protocol/Invites.h"
#include "sdk/extends/invites/QzFriendRebateModel.h"
#include "sdk/extends/invites/QzFriendRebateSidePages.h"
#include "tests/sdk/extends/tasks/TasksTest.h"

namespace Zorvik::Marlo::QzSDKExtends::test {
namespace {

using Json = nlohmann::json;

class FriendRebateSidePagesTest : public TasksTest {
protected:
    FriendRebateSidePagesTest() { QzSDK::FrameConst::loginInfo->configDto.gameScenesMap.invitation_ad_rebate = 1; }
    void SetRebate(const Json& rebate) { server.SetAdminForUser(login.userId, {{"invites", {{"rebate", rebate}}}}); }
    size_t RankRequests() { return requests.Count(wire::kFriendRebateRankPath); }
    // The player rests at the bottom of the list for `seconds`.
    void RestAtBottom(QzFriendRebateRankView* page, int seconds) {
        for (int i = 0; i < seconds; ++i) {
            page->scroll->SetVerticalNormalizedPosition(0);
            StepSeconds(1.1);
            Settle();
        }
    }
    static int Rows(engine::GameObject* content) {
        int n = 0;
        for (int i = 1; i < content->transform()->childCount(); ++i) n += content->transform()->GetChild(i)->gameObject()->activeSelf();
        return n;
    }
};

TEST_F(FriendRebateSidePagesTest, TheLeaderboardLoadsPagesUpToFiftyRowsAndStopsAtAnEmptyPage) {
    struct Case {
        const char* name;
        int rows;           // on the server
        size_t listed;      // in the end
        size_t requests;    // pages asked, the first included
    };
    const Case cases[] = {
        {"a short first page", 12, 12, 1},
        {"two full pages, then a third", 60, 60, 3},
        {"a short third page lets one more be asked", 45, 45, 4},
        {"an empty second page ends it", 20, 20, 2},
        {"two full pages and an empty third", 40, 40, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetRebate({{"rankRows", c.rows}});
        size_t before = RankRequests();
        QzFriendRebateRankModel::Instance().Show(nullptr);
        Settle();
        auto* page = Open<QzFriendRebateRankView>(ExtendsSceneType::FriendRebateRank);
        ASSERT_TRUE(page);
        RestAtBottom(page, 7);
        EXPECT_EQ(page->inviteInfo.size(), c.listed);
        EXPECT_EQ(Rows(page->itemParent.get()), static_cast<int>(c.listed)) << "every row drawn once";
        EXPECT_EQ(RankRequests() - before, c.requests);
        page->CloseView();
        StepFrames(2);
    }
}

TEST_F(FriendRebateSidePagesTest, TheFirstThreeCarryBadgesAndTheRestTheirRank) {
    SetRebate({{"rankRows", 5}});
    QzFriendRebateRankModel::Instance().Show(nullptr);
    Settle();
    auto* page = Open<QzFriendRebateRankView>(ExtendsSceneType::FriendRebateRank);
    ASSERT_TRUE(page);
    engine::Transform* t = page->itemParent->transform();
    for (int i = 1; i <= 5; ++i) {
        engine::GameObject* row = t->GetChild(i)->gameObject();
        for (int b = 0; b < 3; ++b)
            EXPECT_EQ(row->FindChild(QzFriendRebateRankView::kBadgeNames[b])->activeSelf(), i - 1 == b) << i;
        auto* rank = row->FindChild(QzFriendRebateRankView::kRankChild);
        EXPECT_EQ(rank->activeSelf(), i > 3) << i;
        if (i > 3) {
            EXPECT_EQ(rank->GetComponent<engine::ui::Text>()->text(), std::to_string(i));
        }
    }
}

TEST_F(FriendRebateSidePagesTest, RecordsArePagedAndLabelledByKind) {
    SetRebate({{"records", 15}});
    QzFriendRebateRecordModel::Instance().Show(nullptr);
    Settle();
    auto* page = Open<QzFriendRebateRecordView>(ExtendsSceneType::FriendRebateRecord);
    ASSERT_TRUE(page);
    EXPECT_EQ(Rows(page->RecordItemContent.get()), 15);
    EXPECT_TRUE(page->_hasNextPage);
    page->SetNextPage();
    Settle();
    EXPECT_FALSE(page->_hasNextPage);
    EXPECT_EQ(Rows(page->RecordItemContent.get()), 15);
    struct Case {
        const char* operate;
        const char* key;
    };
    for (const Case& c : {Case{wire::invites::kAdCoinType, QzFriendRebateRecordView::kAdKindKey},
                          Case{wire::invites::kInviteCoinType, QzFriendRebateRecordView::kInviteKindKey},
                          Case{"", QzFriendRebateRecordView::kInviteKindKey}}) {
        engine::GameObject* row = page->AddFriendItem({"1", 12.5, "2027-01-01 10:00:00", c.operate});
        EXPECT_EQ(row->FindChild(QzFriendRebateRecordView::kKindChild)->GetComponent<engine::ui::Text>()->text(),
                  Text(c.key))
            << c.operate;
    }
}

TEST_F(FriendRebateSidePagesTest, TheRulesQuoteTheAdvertCountOrZero) {
    struct Case {
        bool data;
        const char* count;
    };
    for (const Case& c : {Case{false, "0"}, Case{true, "7"}}) {
        if (c.data) {
            FriendRebate rebate;
            rebate.needAdNum = 7;
            QzFriendRebateModel::Instance().commonData = rebate;
        }
        QzFriendRebateRuleModel::Instance().Show(nullptr);
        StepFrames(3);
        auto* page = Open<QzFriendRebateRuleView>(ExtendsSceneType::FriendRebateRule);
        ASSERT_TRUE(page);
        EXPECT_NE(page->des[2]->text().find(c.count), std::string::npos) << page->des[2]->text();
        Tap(page->close);
        StepFrames(2);
        EXPECT_FALSE(Open<QzFriendRebateRuleView>(ExtendsSceneType::FriendRebateRule));
    }
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDKExtends::test
