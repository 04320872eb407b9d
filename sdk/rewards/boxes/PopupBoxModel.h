#pragma once
#include "sdk/core/pages/ViewModel.h"

namespace Zorvik::Marlo::QzSDK {

// The pop-up box: a modal closed box that shakes open and leads to the reward page. While
// `isLoading` is set a refusal at the daily cap shows the limit toast. `source` names the
// advert placement of the claim.
class PopupBoxModel : public ViewModel<PopupBoxModel> {
public:
    bool isLoading = true;
    SceneType source = SceneType::PopupBox;

    PopupBoxModel() { sceneType = SceneType::PopupBox; }

    void ReqStar(Callback success, Callback fail) override;
    void ReqFinished(Callback, Callback) override {}
    void Show(std::shared_ptr<SDKViewLifeListener> listener) override;
    void ShowWithLoading(std::shared_ptr<SDKViewLifeListener> listener);
    void ShowWithoutLoading(std::shared_ptr<SDKViewLifeListener> listener);

protected:
    bool ShowsLimitTipsAtCap() const override { return isLoading; }
};

}  // namespace Zorvik::Marlo::QzSDK
