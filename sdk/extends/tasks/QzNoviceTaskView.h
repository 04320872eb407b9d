#pragma once
#include <memory>

#include "engine/core/Object.h"
#include "sdk/core/pages/QzExtendsView.h"

namespace engine {
class GameObject;
class Transform;
namespace render {
class Sprite;
}
namespace ui {
class Animation;
class Button;
class Image;
}  // namespace ui
}  // namespace engine

namespace Zorvik::Marlo::QzSDKExtends {

// The novice task's reward box: a tap plays the opening (locked while it plays), then the
// novice reward page opens with the model's envelope.
class QzNoviceTaskView : public QzSDK::QzExtendsView {
public:
    static constexpr const char* kTemplatePath = "QzSDK/UI/NoviceTaskView";
    static constexpr const char* kIdleClip = "NoviceBoxIdle";
    static constexpr const char* kTitleKey = "novice_task_title";

    engine::Ref<engine::ui::Button> root, close;
    engine::Ref<engine::ui::Animation> boxAni;
    engine::Ref<engine::ui::Image> title;
    std::shared_ptr<engine::render::Sprite> titleImgEn, titleImgId;
    engine::Ref<engine::Transform> boxBtn, openBox;

    void OpenBox();
    void PlayScaleAni();
    void CloseView(bool isClickQuit);
    static void BuildTemplate(engine::GameObject& root);

protected:
    void Start() override;
};

}  // namespace Zorvik::Marlo::QzSDKExtends
