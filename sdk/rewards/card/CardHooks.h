#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Seam.h"
#include "sdk/rewards/claims/QzNewUserAmount.h"

namespace Zorvik::Marlo::QzSDK {

// What the card pages need of the extensions (the layer above): that layer registers the hooks
// at start-up. An unset hook answers nothing or does nothing; the envelope request then fails.
// The reports and the clearing of the mall's envelope are NoviceRewardHooks'. Reset with the
// statics.
struct CardHooks : engine::Seam<CardHooks> {
    using EnvelopeSuccess = std::function<void(const QzNewUserAmount& amount)>;
    // The failure's server code (-2: no reply) and text.
    using EnvelopeFail = std::function<void(int code, const std::string& text)>;
    // NoviceTaskModel.ReqNewUserEnvelope: the new-user envelope, or the failure call.
    std::function<void(EnvelopeSuccess success, EnvelopeFail fail)> reqNewUserEnvelope;
    // QzQuestionViewModel.Show with no listener: customer service.
    std::function<void()> showQuestion;

};

}  // namespace Zorvik::Marlo::QzSDK
