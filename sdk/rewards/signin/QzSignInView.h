#pragma once
#include <array>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Forward.h"
#include "sdk/core/pages/QzView.h"

class ButtonCustom;

namespace Zorvik::Marlo::QzSDK {

// The seven-day sign-in page: one cell per day (claimed, today, coming) and a claim button.
// The claim request does nothing, so a claim click leaves the page locked until the UI
// manager destroys it.
class QzSignInView : public QzView {
public:
    static constexpr const char* kTemplatePath = "QzSDK/UI/SignIn";
    static constexpr int kDays = 7;
    // Names inside the template: the day cells ("Day1" … "Day7") and their children.
    static constexpr const char* kDayPrefix = "Day";
    static constexpr const char* kCoinIconName = "CoinIcon";
    static constexpr const char* kAmountName = "Amount";
    static constexpr const char* kMaskName = "Mask";
    static constexpr const char* kSignedName = "Signed";
    static constexpr const char* kEffectName = "Effect";
    static constexpr const char* kDayTextName = "DayText";
    static constexpr const char* kHiddenName = "Badge";
    static constexpr const char* kRuleTextName = "RuleText";
    static constexpr const char* kTitleTextName = "TitleText";
    // Localisation keys; the rule text's placeholder is replaced by the number of days.
    static constexpr const char* kDayKey = "signin_day";
    static constexpr const char* kRuleKey = "signin_rule";
    static constexpr const char* kRulePart = "{days}";
    static constexpr const char* kRuleReplacement = "7";
    static constexpr const char* kTitleKey = "signin_title";
    static constexpr const char* kClaimedToast = "Today's reward is already claimed";
    static constexpr float kToastSeconds = 2;

    struct SignItem {
        engine::Ref<engine::Transform> transform;
        engine::Ref<engine::ui::Image> coinIcon;
        engine::Ref<engine::ui::Text> amoutText;
        engine::Ref<engine::ui::Text> dayText;
        engine::Ref<engine::GameObject> mask;
        engine::Ref<engine::GameObject> signedIcon;
        engine::Ref<engine::GameObject> signEffect;
    };

    std::array<SignItem, kDays> items;
    engine::Ref<engine::ui::Button> closeBtn;
    engine::Ref<ButtonCustom> getBtn;
    engine::Ref<engine::GameObject> videoObj;

    void UpdateView();
    void GetReward();
    void CloseView();
    void reqFinishSuccess();
    void reqFinishFail();

    // The day pattern's "{0}" filled with the day.
    static std::string DayText(const std::string& pattern, int day);

    static void RegisterTemplate();
    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Zorvik::Marlo::QzSDK
