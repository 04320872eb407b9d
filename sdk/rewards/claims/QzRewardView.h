#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Forward.h"
#include "sdk/core/pages/QzCommonView.h"
#include "sdk/rewards/ads/AdRebateInfo.h"
#include "sdk/rewards/withdraw/QzWithdrawInfo.h"
#include "sdk/rewards/withdraw/WithdrawFeature.h"

namespace Zorvik::Marlo::QzSDK {

class QzLogDebugTap;

// The reward page (common page RewardView): the coins and bonus a reward brought, or a cash
// amount about to be withdrawn. It can play the rewarded advert and claim its rebate itself,
// opening only when coins were earned, and offers a second advert that doubles the reward. The
// page is locked from the double tap until that flow ends; an answer for a page that is gone
// changes nothing. Its state lives in statics so the entries can prepare it before the page
// exists; closing clears the amounts and the withdrawal.
class QzRewardView : public QzCommonView {
public:
    static constexpr const char* kTemplatePath = "QzSDK/UI/RewardView";
    static constexpr const char* kChristmasPlacement = "christmas_reward";
    // Reports.
    static constexpr const char* kRewardShowEvent = "sdk_reward_show";
    static constexpr const char* kRewardDoubleEvent = "sdk_reward_double";
    static constexpr const char* kPlacementKey = "placement";
    // The feature registry's way to the withdrawal entry (QzWithdrawView.ShowView).
    static constexpr auto kShowWithdraw = WithdrawFeature::kShowView;
    // Reward-text keys.
    static constexpr const char* kTitleKey = "reward_title";
    static constexpr const char* kClaimKey = "reward_claim";
    static constexpr const char* kDoubleKey = "reward_double";
    static constexpr const char* kNoThanksKey = "reward_no_thanks";

    static double rewardCoins;
    static double rewardBonus;
    static bool isCanDouble;
    static std::string adPlacement;
    static std::optional<QzWithdrawInfo> withdrawInfo;

    // Set in the page template.
    engine::Ref<engine::ui::Button> closeBtn;
    engine::Ref<engine::ui::Button> claimBtn;
    engine::Ref<engine::ui::Button> doubleBtn;
    engine::Ref<engine::GameObject> balanceContent;
    engine::Ref<engine::ui::Text> balanceTxt;
    engine::Ref<engine::GameObject> bonusContent;
    engine::Ref<engine::ui::Text> bonusTxt;
    engine::Ref<engine::GameObject> moneyContent;
    engine::Ref<engine::ui::Text> moneyTxt;
    engine::Ref<engine::ui::Button> debugBtn;

    static void ShowView(double coin, double bonus, bool doubles, const std::string& placement);
    static void ShowView(const AdRebateInfo& info, bool doubles);
    static void ShowView(const QzWithdrawInfo& info, bool doubles);
    // Plays the rewarded advert first when `isShowAd`, then claims the rebate; opens only when
    // coins were earned.
    static void ShowView(const std::string& placement, bool isShowAd, bool canDouble);
    // `rewardFinish` must be given; it runs once the holiday rebate answered.
    static void ShowChristmasReward(std::function<void()> rewardFinish);

    void CloseView();
    void DoublesClick();
    void OpenDebug();

    static void RegisterTemplate();
    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;

private:
    void Layout();
    static void Open();
};

}  // namespace Zorvik::Marlo::QzSDK
