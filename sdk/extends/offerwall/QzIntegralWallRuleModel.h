#pragma once
#include "sdk/core/pages/QzExtendsView.h"
#include "sdk/extends/framework/ViewModel.h"
#include "engine/core/Object.h"
#include "engine/ui/Forward.h"

namespace Zorvik::Marlo::QzSDKExtends {

// The offerwall's rules: the page opens at once, behind the wall's gate.
class QzIntegralWallRuleModel : public ViewModel<QzIntegralWallRuleModel> {
public:
    void Show(Listener listener) override;
    void ReqStar(Callback success, Callback fail) override;
};

// The rules page (extension page IntegralWallRule): two localized paragraphs.
class QzIntegralWallRuleView : public QzSDK::QzExtendsView {
public:
    static constexpr const char* kTemplatePath = "QzSDK/UI/IntegralWallRule";
    static constexpr const char* kRule0Key = "offerwall_rule_0";
    static constexpr const char* kRule1Key = "offerwall_rule_1";
    static constexpr const char* kTitleKey = "offerwall_rule_title";
    static constexpr const char* kPrefix0 = "1. ";
    static constexpr const char* kPrefix1 = "2. ";

    engine::Ref<engine::ui::Text> des0;
    engine::Ref<engine::ui::Text> des1;
    engine::Ref<engine::ui::Button> close;

    static void BuildTemplate(engine::GameObject& root);

protected:
    void Start() override;
};

}  // namespace Zorvik::Marlo::QzSDKExtends
