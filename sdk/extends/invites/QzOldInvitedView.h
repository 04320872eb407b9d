#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/ui/Forward.h"
#include "sdk/core/pages/QzExtendsView.h"
#include "sdk/extends/invites/QzOldInvitedModel.h"

namespace Zorvik::Marlo::QzSDK {
class QzScrollRectControl;
}

namespace Zorvik::Marlo::QzSDKExtends {

// The old-user invitation page: the cash to withdraw, what one invitation is worth, the invite
// button and the invited friends.
class QzOldInvitedView : public QzSDK::QzExtendsView {
public:
    static constexpr const char* kTemplatePath = "QzSDK/UI/OldInvitedView";
    static constexpr const char* kTitleKey = "old_invited_title";
    static constexpr const char* kFriendCountKey = "old_invited_friends";
    static constexpr const char* kInvitationCountKey = "old_invited_rewarded";
    static constexpr const char* kTipsKey = "old_invited_tips";
    // The account currency that keeps its records on the virtual card page.
    static constexpr const char* kCardCurrency = "USD";

    OldInvitedConfig InvitedRebate;
    std::string color1 = "#7A3B00";
    std::string color2 = "#8A8A8A";
    engine::Ref<engine::ui::Text> MyIDTxt, FriendCountTxt, InvitationCountTxt, InvitationTipsTxt,
        InvitationSingleRewardTxt, Get, FriendRewardTxt;
    engine::Ref<engine::ui::Button> RuleBtn, CloseBtn, FriendBtn, InvitedBtn, RecordBtn;
    engine::Ref<engine::GameObject> ItemP;
    engine::TemplateBuilder Item;
    engine::Ref<QzSDK::QzScrollRectControl> ScrollRectControl;
    engine::Ref<engine::GameObject> topBlock;
    bool _hasNextPage = true;

    // Whether the amount can be withdrawn: at least the least amount, and more than nothing.
    static bool CanWithdraw(const OldInvitedConfig& config);

    void Init();
    void RefreshFriends();
    engine::GameObject* AddFriendItem(const OldInvitedAdRebates& info);
    void SetNextPage();
    void FriendBtnOnClick();
    void InvitedBtnOnClick();
    void RecordBtnOnClick();
    void RuleBtnOnClick();
    void CloseBtnOnClick();

    static void BuildTemplate(engine::GameObject& root);

protected:
    void Start() override;
};

class QzOldInvitedRuleView : public QzSDK::QzExtendsView {
public:
    static constexpr const char* kTemplatePath = "QzSDK/UI/OldInvitedRuleView";
    engine::Ref<engine::ui::Text> des0, des1;
    engine::Ref<engine::ui::Button> close;

    static void BuildTemplate(engine::GameObject& root);

protected:
    void Start() override;
};

// The old-user invitation's entrance on the game screen: shown while the feature is on, lit
// when the amount can be withdrawn, and it opens the page by itself once a run for a player
// who opened it before.
class QzOldInvitedEntrance : public engine::Component {
public:
    engine::Ref<engine::GameObject> light;
    engine::Ref<engine::GameObject> tips;
    bool isShowPage = false;

    // Answers whether the entrance is shown.
    bool FlushUI();
    void OpenView();

protected:
    void Awake() override;
};

}  // namespace Zorvik::Marlo::QzSDKExtends
