#pragma once
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "sdk/core/pages/QzExtendsView.h"
#include "sdk/extends/score/QzAdRebateCoinInfo.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace Zorvik::Marlo::QzSDKExtends {

// The bonus pool's page: yesterday's bonus and its cash (withdrawable today, once), today's
// bonus and its cash (tomorrow's), the withdraw button, a tip, and the rule and record pages.
// It shows the model's record itself: a withdrawal marks that one object taken.
class QzBonusPoolView : public QzSDK::QzExtendsView {
public:
    static constexpr const char* kTemplatePath = "QzSDK/UI/BonusPoolView";
    // Reward-text keys; the least-amount tip's {0} is the currency symbol, {1} the amount.
    static constexpr const char* kTitleKey = "bonus_pool_title";
    static constexpr const char* kYesterdayKey = "bonus_pool_yesterday";
    static constexpr const char* kTodayKey = "bonus_pool_today";
    static constexpr const char* kWithdrawKey = "bonus_pool_withdraw";
    static constexpr const char* kRuleKey = "bonus_pool_rule_title";
    static constexpr const char* kRecordKey = "bonus_pool_record";
    static constexpr const char* kTakenTipKey = "bonus_pool_taken_tip";
    static constexpr const char* kMinTipKey = "bonus_pool_min_tip";
    // What a taken bonus shows, and the withdraw click's report values.
    static constexpr const char* kTakenText = "--";
    static constexpr const char* kYes = "1";
    static constexpr const char* kNo = "0";
    static constexpr const char* kCanWithdrawKey = "can_withdraw";

    engine::Ref<engine::ui::Button> closeBtn, helpBtn, withdrawBtn, tipBtn, recordBtn;
    engine::Ref<engine::ui::Text> todayCoin, todayAmount, tomorrowCoin, tomorrowAmount;
    std::shared_ptr<QzAdRebateCoinInfo> _adRebateCoinInfo;
    bool isCanWithdraw = false;

    void OnTipsClick();
    void OnWithdrawClick();
    void OnHelpClick();
    void OnRecordClick();
    void CloseView();

    static void BuildTemplate(engine::GameObject& root);

protected:
    void Start() override;

private:
    void ShowTaken();
};

}  // namespace Zorvik::Marlo::QzSDKExtends
