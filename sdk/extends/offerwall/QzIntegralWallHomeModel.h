#pragma once
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "engine/ui/Forward.h"
#include "sdk/core/pages/QzExtendsView.h"
#include "sdk/extends/framework/QzExtendsEntrance.h"
#include "sdk/extends/framework/ViewModel.h"
#include "sdk/extends/offerwall/QzIntegralWallConfig.h"

namespace Zorvik::Marlo::QzSDKExtends {

// The offerwall's home pop-up: one partner app's own picture, whose open button leads to the
// wall scrolled to that app. The entrance decides when (once a run).
class QzIntegralWallHomeModel : public ViewModel<QzIntegralWallHomeModel> {
public:
    ExtendsEntrances::WallOffer integralItem;
    bool isShow = false;

    void Show(Listener listener) override;
    // Only an app with a home picture gets the pop-up.
    void Show(const ExtendsEntrances::WallOffer& item, Listener listener);
    void ReqStar(Callback success, Callback fail) override;
};

class QzIntegralWallHomeView : public QzSDK::QzExtendsView {
public:
    static constexpr const char* kTemplatePath = "QzSDK/UI/IntegralWallHome";
    static constexpr const char* kProductKey = "prdId";

    engine::Ref<engine::ui::Button> close;
    engine::Ref<engine::ui::Button> open;
    engine::Ref<engine::ui::Image> img;
    engine::Ref<engine::ui::Image> title_text;
    std::shared_ptr<engine::render::Sprite> title_en, title_id, title_br, title_ru;

    void OnClose();
    void OnOpen();
    // The title picture of a reward-text language.
    std::shared_ptr<engine::render::Sprite> TitleFor(int languageCode) const;

    static void BuildTemplate(engine::GameObject& root);

protected:
    void Start() override;
};

}  // namespace Zorvik::Marlo::QzSDKExtends
