#pragma once
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Forward.h"
#include "sdk/core/pages/QzExtendsView.h"
#include "sdk/extends/framework/ViewModel.h"

namespace engine::render {
class Sprite;
}

namespace Zorvik::Marlo::QzSDKExtends {

// Opens the holiday reward box (no request).
class QzChristmasBoxModel : public ViewModel<QzChristmasBoxModel> {
public:
    QzChristmasBoxModel() { sceneType = ExtendsSceneType::ChristmasReward; }
    void Show(Listener listener) override;
    void ReqStar(Callback, Callback) override {}
};

// The box after a shake: a tap squashes it, then a rewarded advert pays the holiday rebate.
// The no-thanks button grows in after 3.5 s.
class QzChristmasBoxView : public QzSDK::QzExtendsView {
public:
    static constexpr const char* kTemplatePath = "QzSDKExtends/UI/ChristmasBox";

    engine::Ref<engine::ui::Button> boxBtn;
    engine::Ref<engine::ui::Button> noThanksBtn;
    engine::Ref<engine::GameObject> boxAni;
    std::vector<std::shared_ptr<engine::render::Sprite>> Sprites;
    engine::Ref<engine::ui::Image> image;
    engine::Ref<engine::ui::Image> mask;

    void OpenBox();
    void PlayScaleAni();
    void CloseView(bool isClickQuit);

    static void BuildTemplate(engine::GameObject& root);

protected:
    void Start() override;
};

}  // namespace Zorvik::Marlo::QzSDKExtends
