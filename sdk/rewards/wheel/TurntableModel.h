#pragma once
#include <memory>
#include <optional>

#include "sdk/core/pages/ViewModel.h"
#include "sdk/rewards/wheel/VyTurntableConfig.h"

namespace Zorvik::Marlo::QzSDK {

// The lucky wheel's model. The feature does not run: the wheel's scene switch is always off,
// and past it the request refuses at once; nothing fills the award list.
class TurntableModel : public ViewModel<TurntableModel> {
public:
    // The wheel's segments; nothing sets it, and an absent one reads as no segments.
    std::optional<VyTurntableConfig> config;

    void ReqStar(Callback success, Callback fail) override;
    void ReqFinished(Callback, Callback) override {}
    void Show(std::shared_ptr<SDKViewLifeListener> listener) override;

    // The award list, empty without a configuration.
    const std::vector<VyAward>& Awards() const;
};

}  // namespace Zorvik::Marlo::QzSDK
