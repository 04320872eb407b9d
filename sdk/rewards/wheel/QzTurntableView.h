#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Task.h"
#include "engine/ui/Forward.h"
#include "sdk/core/pages/QzView.h"

class ButtonCustom;

namespace Zorvik::Marlo::QzSDK {

class QzTurntableItem;

// The lucky wheel's page: the wheel of award segments, a pointer and a spin button. It has no
// spin of its own; a rewarded spin click leaves it locked until the UI manager destroys it.
class QzTurntableView : public QzView {
public:
    static constexpr const char* kTemplatePath = "QzSDK/UI/Turntable";
    static constexpr const char* kPlacement = "Turntable";
    static constexpr float kEndSeconds = 1;

    engine::Ref<engine::ui::Button> backBtn;
    engine::Ref<engine::ui::Text> currentText;
    engine::Ref<ButtonCustom> playBtn;
    engine::Ref<engine::GameObject> videoObj;
    engine::TemplateBuilder itemOri;
    engine::Ref<engine::Transform> itemParent;
    std::shared_ptr<engine::ui::Material> grayMat;
    engine::Ref<engine::Transform> textParent;
    engine::Ref<engine::ui::Image> light;
    std::vector<engine::Ref<QzTurntableItem>> items;
    int playTimes = 0;
    int levelMaxPerRound = -1;
    engine::Ref<engine::ui::Animation> lightAni;

    void Layout();
    void PlayClick();
    void GameStart();
    void Play() {}
    void UpdateBtn() {}
    void CloseView();
    // Not started by anything here; offered for the end of a spin.
    engine::Task GameEnd();

    static void RegisterTemplate();
    static void BuildTemplate(engine::GameObject& root);

protected:
    void Start() override;
};

}  // namespace Zorvik::Marlo::QzSDK
