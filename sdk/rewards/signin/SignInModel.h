#pragma once
#include <memory>
#include <optional>
#include <string>

#include "sdk/core/pages/ViewModel.h"
#include "sdk/rewards/signin/VySignConfig.h"

namespace Zorvik::Marlo::QzSDK {

// The seven-day sign-in's model. The feature does not run: its scene switch is always off and
// past it the request refuses at once; nothing fills the sign-in state. An absent state reads
// as an empty one (day 0, not claimed, no awards).
class SignInModel : public ViewModel<SignInModel> {
public:
    static constexpr int kLastDay = 6;

    std::optional<VySignConfig> config;
    bool isAutoShow = false;

    void ReqStar(Callback success, Callback fail) override;
    std::optional<std::string> GetSignCheckDay() const override;
    void ReqFinished(Callback, Callback) override {}
    bool IsUpLimit() const override;
    void Show(std::shared_ptr<SDKViewLifeListener> listener) override;

    void Show(bool isLimitShow, std::shared_ptr<SDKViewLifeListener> listener);
    void AutoShow(std::shared_ptr<SDKViewLifeListener> listener) { Show(true, std::move(listener)); }

    // The state as read: the configuration, or the empty one.
    const VySignConfig& State() const;
};

}  // namespace Zorvik::Marlo::QzSDK
