#pragma once
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/ui/Forward.h"
#include "sdk/core/pages/QzView.h"

namespace Zorvik::Marlo::QzSDK {

// The bubble box's page: the bubble pops up at the model's position with a short bounce and a
// colour change, then idles with its sparkles; a tap after the bounce claims it.
class QzBubbleBoxView : public QzView {
public:
    static constexpr const char* kTemplatePath = "QzSDK/UI/BubbleBox";
    // The bubble's size, and where its stage (the origin of `root`'s spot) sits below the top.
    static constexpr float kBubbleSize = 190;
    static constexpr float kStageFromTop = -315 - 300;
    static constexpr const char* kStartColor = "A6E3FF33";
    static constexpr const char* kEndColor = "A6E3FFB3";
    static constexpr const char* kIdleClip = "bubble_idle";
    static constexpr float kShowSeconds = 0.5f;

    // Set in the page template.
    engine::Ref<engine::Transform> root;
    engine::Ref<engine::Transform> box;
    engine::Ref<engine::ui::Button> bubbleBtn;
    engine::Ref<engine::ui::Animation> ani;
    engine::Ref<engine::GameObject> lizi;

    static void RegisterTemplate();
    static void BuildTemplate(engine::GameObject& root);

protected:
    void Start() override;
    void OnDisable() override;

private:
    engine::Task Begin();
    void PlayShow();
    void OnClaim();
};

}  // namespace Zorvik::Marlo::QzSDK
