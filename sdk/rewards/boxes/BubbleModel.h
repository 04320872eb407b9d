#pragma once
#include "engine/core/Math.h"
#include "sdk/core/pages/ViewModel.h"

namespace Zorvik::Marlo::QzSDK {

// The bubble box: pops up at `showPos` (local to its page) with a short bounce; a tap claims it.
class BubbleModel : public ViewModel<BubbleModel> {
public:
    engine::Vector3 showPos{};

    BubbleModel() { sceneType = SceneType::BubbleBox; }

    void ReqStar(Callback success, Callback fail) override;
    void ReqFinished(Callback, Callback) override {}
    void Show(std::shared_ptr<SDKViewLifeListener> listener) override;
    void Show(engine::Vector3 pos, std::shared_ptr<SDKViewLifeListener> listener);
    void Remove() { DestroyView(); }
};

}  // namespace Zorvik::Marlo::QzSDK
