#pragma once
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Task.h"
#include "engine/ui/Forward.h"
#include "sdk/core/pages/QzExtendsView.h"
#include "sdk/extends/newwheel/QzNewWheelModel.h"
#include "sdk/rewards/withdraw/QzInvitationAdWithdrawRecord.h"

class ButtonCustom;

namespace engine::physics {
class CircleCollider2D;
}

namespace Zorvik::Marlo::QzSDKExtends {

class QzNewWheelItem;

// The new lucky wheel's page: the ring of prize segments under a pointer, the spin button
// (an advert per spin, but the guided first one) and the records button. A spin locks the
// page until its prize is on the reward page.
class QzNewWheelView : public QzSDK::QzExtendsView {
public:
    static constexpr const char* kTemplatePath = "QzSDKExtends/UI/NewWheel";
    static constexpr const char* kPlacement = "NewLuckyWheel";
    static constexpr const char* kConfigIdKey = "config_id";
    static constexpr const char* kPrizeIdKey = "prize_id";
    static constexpr const char* kTypeKey = "type";
    static constexpr const char* kRateKey = "rate";
    static constexpr const char* kRecordGuideKey = "qz_new_wheel_record_guide";
    static constexpr const char* kPayoutChannel = "new_lucky_wheel";
    static constexpr const char* kSpinsKey = "new_wheel_spins";
    static constexpr const char* kSpinsSuffix = " {0}/{1}";
    static constexpr float kTurnSeconds = 4;
    static constexpr float kEndSeconds = 1.1f;

    engine::Ref<engine::ui::Button> backBtn;
    engine::Ref<ButtonCustom> playBtn;
    engine::Ref<engine::GameObject> videoObj;
    engine::TemplateBuilder itemOri;
    engine::Ref<engine::Transform> itemParent;
    engine::Ref<engine::Transform> textParent;
    engine::Ref<engine::physics::CircleCollider2D> pointer;
    engine::Ref<engine::ui::Image> light;
    engine::Ref<engine::ui::Button> recordBtn;
    std::vector<engine::Ref<QzNewWheelItem>> items;
    bool isHideAds = false;
    engine::Ref<engine::GameObject> isAdTips;
    engine::Ref<engine::ui::Text> currentText;
    int playTimes = 0;
    int levelMaxPerRound = -1;
    std::optional<QzInvitationAdWithdrawRecord> _withdrawRecord;
    engine::Ref<engine::GameObject> withdrawRecordGuideHand;

    void Layout();
    void UpdateBtn();
    void PlayClick();
    void GameStart();
    void Play(const QzNewWheelReward& rewardInfo);
    void CloseView(bool isClick);
    void OnRecordClick();
    void CheckShowRecordGuide();

    // The ring's target angle for segment k of n with the offset e: -1440 - c k + e.
    static float TargetAngle(int n, int k, int e);
    // The largest |e| that keeps the pointer inside the segment (0 when a segment is under 2
    // degrees wide).
    static int OffsetBound(int n);

    static void BuildTemplate(engine::GameObject& root);
    // The page's art and labels, a segment's with them, made ahead of its first opening.
    static void RegisterPreparations();

protected:
    void Start() override;

private:
    engine::Task GameEnd(QzNewWheelInfo info, QzNewWheelReward rewardInfo);
    void Unlock();
};

}  // namespace Zorvik::Marlo::QzSDKExtends
