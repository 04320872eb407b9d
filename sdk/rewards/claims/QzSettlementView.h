#pragma once
#include "engine/core/Object.h"
#include "engine/ui/Forward.h"
#include "sdk/core/pages/QzView.h"

class ButtonCustom;

namespace Zorvik::Marlo::QzSDK {

// The settlement page (core page Settlement): the award of SettlementModel's record and the new
// balance; a rewarded advert doubles the award when the record allows it, and an interstitial
// may play as the page closes. The page is locked while an advert or the doubling runs; a late
// answer for a page that is gone is dropped. It closes, and raises the model's closeCallback,
// once.
class QzSettlementView : public QzView {
public:
    static constexpr const char* kTemplatePath = "QzSDK/UI/Settlement";
    // Reward-text keys.
    static constexpr const char* kTitleKey = "settle_title";
    static constexpr const char* kGetKey = "settle_get";
    static constexpr const char* kNoThanksKey = "reward_no_thanks";
    static constexpr const char* kBalanceKey = "settle_balance";

    // Set in the page template.
    engine::Ref<engine::Transform> root;
    engine::Ref<ButtonCustom> getBtn;
    engine::Ref<engine::RectTransform> getLayout;
    engine::Ref<engine::GameObject> playIcon;
    engine::Ref<engine::GameObject> doubleIcon;
    engine::Ref<engine::RectTransform> awardLayout;
    engine::Ref<engine::ui::Image> awardIcon;
    engine::Ref<engine::ui::Text> awardTxt;
    engine::Ref<engine::RectTransform> balanceLayout;
    engine::Ref<engine::ui::Image> balanceIcon;
    engine::Ref<engine::ui::Text> balanceTxt;
    engine::Ref<engine::ui::Button> closeBtn;

    void GetAward();
    void CloseView();
    void DestroySelf();
    void Layout(bool success);
    void UpdatePlayBtn(bool isPlay, bool success);
    void DoubleReqSuccess();
    void DoubleReqFail();

    bool closed() const { return closed_; }

    static void RegisterTemplate();
    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;

private:
    bool closed_ = false;
};

}  // namespace Zorvik::Marlo::QzSDK
