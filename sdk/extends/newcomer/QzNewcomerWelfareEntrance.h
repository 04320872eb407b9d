#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "sdk/extends/newcomer/QznewcomerTask.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace Zorvik::Marlo::QzSDKExtends {

// The newcomer programme's entrance on the game screen: shown while the programme runs, with
// its countdown, the withdrawal amount, a days-left tip near the end and a claimable-amount tip.
class QzNewcomerWelfareEntrance : public engine::Component {
public:
    // The programme state: 0 not started, 1 running, -1 over.
    static constexpr const char* kGuideKey = "qz_newcomer_welfare_guide";
    // Reward-text keys of the two tips: {0} the days left; {0} the symbol, {1} the amount.
    static constexpr const char* kDaysLeftKey = "newcomer_days_left";
    static constexpr const char* kClaimableKey = "newcomer_claimable";
    static constexpr const char* kClaimableSuffix = "!";
    static constexpr const char* kClickEvent = "newcomer_entrance_click";

    static int32_t NewcomerWelfareGuide();
    static void SetNewcomerWelfareGuide(int32_t state);
    // The entrance last created (or the first flushed while none was).
    static QzNewcomerWelfareEntrance* instance();

    engine::Ref<engine::GameObject> day, des;
    engine::Ref<engine::ui::Text> dayTxt, moneyTxt, desTxt;
    std::string moneyStr = "{0}{1}";
    int32_t tipsDay = 3;
    float _time = 0;
    float tragetTime = 0.5f;
    float updateTime = 0;
    int32_t dayCount = 0;
    std::optional<QznewcomerTask> task;

    void FlushUI();
    void CheckEntrance(const QznewcomerTask& record);
    void RefreshData(const QznewcomerTask& record);
    void CheckDayTips();
    void CheckTaskTips();
    void AddData(int32_t taskType, int32_t count);
    void OpenBonusPool();
    void Init() {}

    // The claimable sum on the programme day: unclaimed rows of days come whose kind's counter
    // reached the target.
    static double ClaimableSum(const QznewcomerTask& record, int64_t programmeDay);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void Show(bool on);

    bool flushing_ = false;
    int syncHandle_ = 0;
    int dataHandle_ = 0;
};

}  // namespace Zorvik::Marlo::QzSDKExtends
