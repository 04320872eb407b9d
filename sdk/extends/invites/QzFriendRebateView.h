#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/ui/Forward.h"
#include "sdk/core/pages/QzExtendsView.h"
#include "sdk/extends/invites/QzFriendRebateModel.h"
#include "sdk/extends/invites/QzOldInvitedModel.h"

namespace Zorvik::Marlo::QzSDK {
class QzScrollRectControl;
}

namespace Zorvik::Marlo::QzSDKExtends {

// One invited friend's row: id, count and coins (an old-user invitation row has no coins).
class FriendRebateItem : public engine::Component {
public:
    engine::Ref<engine::ui::Text> Id;
    engine::Ref<engine::ui::Text> Number;
    engine::Ref<engine::ui::Text> CountTxt;

    void ShowContent(const InvitedAdRebates& info);
    void ShowContent(const OldInvitedAdRebates& info);
    static void BuildTemplate(engine::GameObject& root);
};

// The friend rebate page: the advert rebate and invite coins to claim, the countdown to the next
// period, the invited friends page by page and the way to the leaderboard, records and rules.
class QzFriendRebateView : public QzSDK::QzExtendsView {
public:
    static constexpr const char* kTemplatePath = "QzSDK/UI/FriendRebateView";
    static constexpr const char* kSeparator = ":";
    // Reward-text keys.
    static constexpr const char* kTitleKey = "friend_rebate_title";
    static constexpr const char* kTodayKey = "friend_rebate_today";
    static constexpr const char* kIdKey = "friend_rebate_id";
    static constexpr const char* kFriendCountKey = "friend_rebate_friends";
    static constexpr const char* kInvitationCountKey = "friend_rebate_yesterday";
    static constexpr const char* kGetKey = "friend_rebate_get";
    static constexpr const char* kNumberKey = "friend_rebate_number";
    static constexpr const char* kNoCoin = "--";

    FriendRebate _FriendRebate;
    std::string color1 = "#7A3B00";
    std::string color2 = "#8A8A8A";
    engine::Ref<engine::ui::Text> DiamondTxt, MyIDTxt, RewardTxt, FriendCountTxt, InvitationCountTxt, Get,
        FriendRewardTxt, TodayTxt, CountDown;
    engine::Ref<engine::ui::Button> RankBtn, RuleBtn, CloseBtn, AdBtn, FriendBtn, InvitedBtn, RecordBtn;
    engine::Ref<engine::GameObject> ItemP;
    engine::TemplateBuilder Item;
    engine::Ref<QzSDK::QzScrollRectControl> ScrollRectControl;
    engine::Ref<engine::GameObject> topBlock;
    int32_t _friendsPage = 2;
    bool _hasNextPage = true;
    float _oneTime = 0;
    int32_t timeLeft = 0;
    bool isLoading = false;

    // Hours (not wrapped), minutes and seconds; with `flag` minutes and seconds only.
    static std::string TimeText(int32_t time, bool flag);

    engine::GameObject* AddFriendItem(const InvitedAdRebates& info);
    void RefreshFriends();
    void Init();
    void RefreshLeftTime();
    void SetNextPage();
    void DiamondCurrencyUpdate(double amount, double);
    void AdBtnOnClick();
    void FriendBtnOnClick();
    void InvitedBtnOnClick();
    void RankBtnOnClick();
    void RuleBtnOnClick();
    void RecordBtnOnClick();
    void CloseBtnOnClick();
    // Whether the page still listens to score changes.
    bool listening() const { return scoreListenerId_ != 0; }

    static void BuildTemplate(engine::GameObject& root);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetClaimable(engine::ui::Button* button, bool on);
    void StopListening();
    int scoreListenerId_ = 0;
};

}  // namespace Zorvik::Marlo::QzSDKExtends
