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

// The newcomer programme's intro pop-up: the starting balance and one button that brings up
// the entrance. Starting it starts the programme.
class QzNewcomerWelfareView : public QzSDK::QzExtendsView {
public:
    static constexpr const char* kTemplatePath = "QzSDK/UI/NewcomerWelfareView";
    static constexpr const char* kTitleKey = "newcomer_intro_title";
    static constexpr const char* kButtonKey = "newcomer_intro_button";

    engine::Ref<engine::GameObject> bg, hand, mask, icon;
    engine::Ref<engine::ui::Text> moneyTxt;
    engine::Ref<engine::ui::Button> withDrawBtn;
    std::string moneyStr = "{0}{1}";

    void Init();
    void OnButton();
    void CloseView();
    static void BuildTemplate(engine::GameObject& root);

protected:
    void Start() override;
};

}  // namespace Zorvik::Marlo::QzSDKExtends
