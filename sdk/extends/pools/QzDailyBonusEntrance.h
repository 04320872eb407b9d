#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "sdk/extends/pools/QzDailyBonusConfigModel.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace Zorvik::Marlo::QzSDKExtends {

// The daily bonus's entrance on a button: a badge while something can be claimed, a countdown
// to the next midnight otherwise, and the page opened by itself once a calendar day.
class QzDailyBonusEntrance : public engine::Component {
public:
    // The whole local date of the last automatic opening (DateTime::DayNumber).
    static constexpr const char* kAutoShowDayKey = "qz_daily_bonus_auto_show_day";

    std::shared_ptr<QzDailyBonusConfigModel> _info;
    engine::Ref<engine::ui::Text> timeTex;
    engine::Ref<engine::GameObject> tips;
    float _time = 0;
    float targetTime = 0.8f;
    double _updateTime = 0;

    void FlushUI();
    void ResetTime();
    void AutoShow();
    void UpdateInfo(const std::shared_ptr<QzDailyBonusConfigModel>& info);
    void OpenView();

    // Nothing left to claim today: the envelope taken or not offered, and the share taken or none.
    static bool NothingToClaim(const QzDailyBonusConfigModel& info);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationFocus(bool focus) override;

private:
    // At the countdown's end: a fresh record first, then the automatic opening with it.
    void FetchAndAutoShow();

    bool flushing_ = false;
    int syncHandle_ = 0;
};

}  // namespace Zorvik::Marlo::QzSDKExtends
