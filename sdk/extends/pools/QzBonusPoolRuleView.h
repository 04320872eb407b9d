#pragma once
#include <string>

#include "engine/core/Object.h"
#include "sdk/core/pages/QzExtendsView.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace Zorvik::Marlo::QzSDKExtends {

// The bonus pool's rules: a localised text naming the least withdrawable amount.
class QzBonusPoolRuleView : public QzSDK::QzExtendsView {
public:
    static constexpr const char* kTemplatePath = "QzSDK/UI/BonusPoolRuleView";
    // Reward-text keys; the rule text's {0} is the currency symbol, {1} the amount.
    static constexpr const char* kTitleKey = "bonus_pool_rule_title";
    static constexpr const char* kRuleKey = "bonus_pool_rule2";

    engine::Ref<engine::ui::Button> close;
    engine::Ref<engine::ui::Text> bonusPoolRule2;

    // The rule text with its two values filled in.
    static std::string RuleText(const std::string& format, const std::string& symbol, double minAmount);

    void OnClose();
    static void BuildTemplate(engine::GameObject& root);

protected:
    void Start() override;
};

}  // namespace Zorvik::Marlo::QzSDKExtends
