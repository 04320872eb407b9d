#pragma once
#include <memory>

#include "sdk/core/pages/ViewModel.h"

namespace Zorvik::Marlo::QzSDK {

// Whether the scratch-card page may open now (scene switch, entrance configuration and the
// show gating of the LuckyScratch configuration); the daily count of finished cards.
class ScratchCardModel : public ViewModel<ScratchCardModel> {
public:
    ScratchCardModel() { sceneType = SceneType::ScratchCard; }

    void ReqStar(Callback success, Callback fail) override;
    void ReqFinished(Callback, Callback) override {}
    void Show(std::shared_ptr<SDKViewLifeListener> listener) override;
};

}  // namespace Zorvik::Marlo::QzSDK
