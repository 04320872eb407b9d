#pragma once
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "sdk/core/pages/ViewModel.h"

namespace Zorvik::Marlo::QzSDK {

// The floating box: flies once across the screen; a tap claims it. `paths`, when set, replaces
// the page template's flight path (points relative to the UI camera) until the next such call.
class FloatModel : public ViewModel<FloatModel> {
public:
    std::optional<std::vector<engine::Vector3>> paths;

    FloatModel() { sceneType = SceneType::FloatBox; }

    void ReqStar(Callback success, Callback fail) override;
    void ReqFinished(Callback, Callback) override {}
    void Show(std::shared_ptr<SDKViewLifeListener> listener) override;
    void Show(std::vector<engine::Vector3> path, std::shared_ptr<SDKViewLifeListener> listener);
    void Remove() { DestroyView(); }
};

}  // namespace Zorvik::Marlo::QzSDK
