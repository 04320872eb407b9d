#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/ui/Forward.h"
#include "sdk/core/pages/QzExtendsView.h"
#include "sdk/extends/tasks/TaskRecords.h"

namespace Zorvik::Marlo::QzSDK {
class QzScrollGridVertical;
class QzScrollGridCell;
}  // namespace Zorvik::Marlo::QzSDK

namespace Zorvik::Marlo::QzSDKExtends {

class QzInviteTaskView;

// One invited friend: the avatar (tap: the friend's id) and a line per game with its progress.
class InviteItem : public engine::Component {
public:
    // Children of a game line.
    static constexpr const char* kTitleChild = "Title";
    static constexpr const char* kProgressChild = "Progress";
    static constexpr float kBaseHeight = 70;
    static constexpr float kLineHeight = 56;
    // Rows are made for at least this many games.
    static constexpr int kLeastGames = 3;

    engine::Ref<engine::ui::Button> avatar_btn;
    engine::Ref<engine::GameObject> task_content;
    engine::TemplateBuilder taskItem;

    void ShowContent(QzInviteTaskView* page, const InviteFriendInfo* info);
    // The height of a row showing `games` games.
    static float HeightFor(size_t games);

protected:
    void Awake() override;

private:
    engine::Ref<QzInviteTaskView> page_;
    const InviteFriendInfo* info_ = nullptr;
};

// The invite-task page: progress to the next award, the invite button, the withdrawal and the
// invited friends, ten a page as the player scrolls to the bottom.
class QzInviteTaskView : public QzSDK::QzExtendsView {
public:
    static constexpr const char* kTemplatePath = "QzSDK/UI/InviteTaskView";
    static constexpr int pageSize = 10;
    static constexpr float kCloseDelaySeconds = 3;
    // A friend with this many games or more gets a measuring row.
    static constexpr int kMeasureGames = 4;
    static constexpr float kMeasureSeconds = 0.1f;
    static constexpr const char* kCreditGuideKey = "qz_invite_task_credit_guide";
    // Reward-text keys; the target text's {0} is the number of friends.
    static constexpr const char* kTitleKey = "invite_task_title";
    static constexpr const char* kTargetKey = "invite_task_target";
    static constexpr const char* kInviteKey = "invite_task_invite";
    static constexpr const char* kWithdrawKey = "invite_task_withdraw";
    static constexpr const char* kUserIdKey = "invite_task_user_id";

    engine::Ref<engine::ui::Button> closeBtn;
    engine::Ref<engine::ui::Button> inviteBtn;
    engine::Ref<engine::ui::Button> creditCardBtn;
    engine::Ref<engine::ui::Button> withdraw;
    engine::Ref<engine::ui::Image> slider;
    engine::Ref<engine::ui::Image> withdrawImg;
    engine::Ref<engine::ui::Text> inviteTargetText;
    engine::Ref<engine::ui::Text> inviteReward;
    engine::Color sprite_withdraw;
    engine::Color sprite_withdraw_grey;
    engine::TemplateBuilder InviteItem;
    engine::Ref<engine::GameObject> InviteItemContent;
    bool isCanWithDraw = false;
    std::vector<InviteFriendInfo> inviteds;
    engine::Ref<QzSDK::QzScrollGridVertical> scrollGridVertical;
    engine::Ref<engine::GameObject> guideView;
    engine::Ref<engine::GameObject> guideHand;
    int _invitePage = 2;
    bool _hasNextPage = false;
    bool isGuideing = false;
    engine::Ref<engine::GameObject> userIdContent;
    engine::Ref<engine::GameObject> userIdBg;
    engine::Ref<engine::ui::Button> userId_btn_ok;
    engine::Ref<engine::ui::Text> userIdText;
    // The off-screen row that sets the cell height for friends with many games.
    engine::Ref<engine::GameObject> measureRow;

    // The progress towards the next award; a target below 1 counts as 1.
    static float Progress(const VyData_Invite& record);

    void UpdateView(VyData_Invite& record);
    void OnWithDraw();
    void Invite();
    void SetNextPage();
    void GetInviteTaskInfo(int page, std::function<void(const VyData_Invite&)> finish);
    void UpdateScrollGridVertical();
    void UpdateInviteInfo();
    void OnCellUpdate(QzSDK::QzScrollGridCell& cell);
    void StartGuide();
    void NextGuide();
    void ShowUserId(const std::string& userId);
    void CloseUserIdBg();
    void OnCreditClick();
    void CloseView();
    // Whether a page request is on its way.
    bool pageRequestRunning() const { return pageRequestRunning_; }

    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;
    void Start() override;

private:
    bool pageRequestRunning_ = false;
};

}  // namespace Zorvik::Marlo::QzSDKExtends
