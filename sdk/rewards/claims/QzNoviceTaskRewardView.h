#pragma once
#include <optional>

#include "engine/core/Object.h"
#include "engine/ui/Forward.h"
#include "sdk/core/pages/QzExtendsView.h"
#include "sdk/rewards/claims/QzNewUserAmount.h"

namespace Zorvik::Marlo::QzSDK {

// The novice task's reward, the new-user envelope (extension page NoviceTaskReward): a cash
// reward is withdrawn through the cash-out entry, any other reward leads to the points mall;
// a rewarded advert may follow. A failed or abandoned withdrawal leaves the page open.
class QzNoviceTaskRewardView : public QzExtendsView {
public:
    static constexpr const char* kTemplatePath = "QzSDK/UI/NoviceTaskReward";
    // Reports (extension channel; the novice withdrawal also on the attribution channel).
    static constexpr const char* kShowEvent = "novice_reward_show";
    static constexpr const char* kWithdrawClickEvent = "novice_reward_withdraw_click";
    static constexpr const char* kNoviceWithdrawEvent = "novice_withdraw";
    static constexpr const char* kNoThanksEvent = "novice_reward_no_thanks";
    // Reward-text keys.
    static constexpr const char* kTitleKey = "novice_reward_title";
    static constexpr const char* kWithdrawKey = "novice_reward_withdraw";
    static constexpr const char* kNoThanksKey = "reward_no_thanks";
    static constexpr float kLightTurnSeconds = 2;

    static std::optional<QzNewUserAmount> withdrawAmount;

    // Set in the page template.
    engine::Ref<engine::ui::Text> amountText;
    engine::Ref<engine::Transform> light;
    engine::Ref<engine::ui::Button> noThanksBtn;

    static void Show(const QzNewUserAmount& amount);
    void OnWithdrawClick();
    void OnNoThanksBtnClick();
    void CloseView();
    void Withdraw();

    // The amount shown for a cash reward: divided by the bonus pool's coin rate only when that
    // rate is above 0.
    static double ShownCash(double cash, std::optional<int32_t> rate);

    static void RegisterTemplate();
    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;

private:
    void DestroyUnlessLocked();
    static void PlayAdvert();
};

}  // namespace Zorvik::Marlo::QzSDK
