#pragma once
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

// The announcement pop-up: the text in a dialogue that grows to fit it, a tick that keeps
// this text from opening again once the page is closed with it set, and a close button.
class QzAnnounceView : public QzSDK::QzExtendsView {
public:
    static constexpr const char* kTemplatePath = "QzSDK/UI/AnnounceView";
    // Reward-text keys.
    static constexpr const char* kTitleKey = "announce_title";
    static constexpr const char* kHideKey = "announce_hide";

    engine::Ref<engine::ui::Button> close;
    engine::Ref<engine::ui::Button> btnHide;
    engine::Ref<engine::ui::Text> des;
    engine::Ref<engine::GameObject> tips;
    bool isHide = false;

    // The tick.
    void OnHide();
    void OnClose();

    static void BuildTemplate(engine::GameObject& root);

protected:
    void Start() override;
};

}  // namespace Zorvik::Marlo::QzSDKExtends
