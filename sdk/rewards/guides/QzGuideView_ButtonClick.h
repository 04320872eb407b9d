#pragma once
#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "sdk/rewards/guides/QzGuideBaseView.h"

namespace Zorvik::Marlo::QzSDK {

// The button-click guide (common page GuideView_ButtonClick) that the extensions put over any
// button: it opens just above the button's canvas and points the hand at it. In forced mode a
// full-screen blocker leaves only the button tappable, and the button's tap ends the guide.
class QzGuideView_ButtonClick : public QzGuideBaseView {
public:
    static constexpr const char* kTemplatePath = "QzSDK/UI/GuideView_ButtonClick";
    static constexpr float kHandDelaySeconds = 0.1f;
    // The clear layer of the unforced guide: a tap on it ends the guide.
    static constexpr const char* kDismissName = "Dismiss";

    // Set in the page template.
    engine::Ref<engine::ui::Button> guideButton;
    engine::Ref<engine::GameObject> guideHand;
    engine::Ref<engine::GameObject> LockMask;
    bool isForce = false;

    // No guide for a button whose canvas is at order 0. Answers the page, or nullptr.
    static QzGuideView_ButtonClick* ShowView(engine::ui::Button* guideButton, bool isForce);
    engine::Task WaitToDo(std::function<void()> action, float time);
    void OnNextGuideClick();
    void CloseView();

    static void RegisterTemplate();
    static void BuildTemplate(engine::GameObject& root);

protected:
    void Start() override;

private:
    void PointAtButton();
};

}  // namespace Zorvik::Marlo::QzSDK
