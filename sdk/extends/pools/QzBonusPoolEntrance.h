#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "sdk/extends/score/QzAdRebateCoinInfo.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace Zorvik::Marlo::QzSDKExtends {

// The bonus pool's entrance on the game screens: shown and clickable by the login record's
// balance switch, it counts up to the total bonus, counts down to the next midnight while
// nothing can be withdrawn, and opens the page by itself once a calendar day.
class QzBonusPoolEntrance : public engine::Component {
public:
    // The whole local date of the last automatic opening (DateTime::DayNumber).
    static constexpr const char* kAutoShowDayKey = "qz_bonus_pool_auto_show_day";
    static constexpr float kCountUpSeconds = 1.5f;

    engine::Ref<engine::ui::Text> bonusTxt;
    engine::Ref<engine::ui::Text> timeTex;  // its parent is shown or hidden as a whole
    std::shared_ptr<QzAdRebateCoinInfo> _info;
    float _time = 0;
    float targetTime = 0.8f;
    double _updateTime = 0;
    double bonus = 0;
    double bonusOrig = 0;

    void FlushUI();
    void ResetTime();
    void AutoShow();
    void UpdateInfo(const std::shared_ptr<QzAdRebateCoinInfo>& info);
    void DiamondCurrencyUpdate(double coin, double bonus);
    void OpenBonusPool();

    // "HH:MM:SS" of whole seconds left (hours past a day keep counting).
    static std::string TimeSpanText(double seconds);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationFocus(bool focus) override;

private:
    void ShowCountdown(bool on);
    // At the countdown's end: a fresh record first, then the automatic opening with it.
    void FetchAndAutoShow();

    bool flushing_ = false;
    int scoreHandle_ = 0;
    int syncHandle_ = 0;
    // The count-up in flight.
    bool counting_ = false;
    double countFrom_ = 0;
    double countTo_ = 0;
    float countElapsed_ = 0;
};

}  // namespace Zorvik::Marlo::QzSDKExtends
