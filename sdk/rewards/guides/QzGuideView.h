#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "sdk/rewards/guides/QzGuideBaseView.h"

namespace Zorvik::Marlo::QzSDK {

// The plain one-button guide (common page GuideView): the hand points at a button of the page
// below and the button's next tap, after its own handlers, closes the guide.
class QzGuideView : public QzGuideBaseView {
public:
    static constexpr const char* kTemplatePath = "QzSDK/UI/GuideView";

    // Set in the page template.
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> hand;

    // Opens the page at `sortingOrder`; nullptr when it could not open.
    static QzGuideView* ShowView(int sortingOrder);
    void ShowButton(engine::ui::Button* btn);
    engine::Task ShowHand(engine::Vector3 position, int canvasLayer);
    void CloseView();

    static void RegisterTemplate();
    static void BuildTemplate(engine::GameObject& root);
};

}  // namespace Zorvik::Marlo::QzSDK
