#pragma once
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "protocol/Withdraw.h"

#include "sdk/rewards/claims/QzNewUserAmount.h"

namespace Zorvik::Marlo::QzSDKExtends {

// The novice task's model, as far as the reward pages read it: its last reply. The task's own
// request and page come with the task centre. Reset with the statics.
class NoviceTaskModel {
public:
    static NoviceTaskModel& Instance();

    // Set by the task's request when the reply is a cash reward, or a coin reward above 0.
    std::optional<QzSDK::QzNewUserAmount> commonData;

    // The main server's new-user envelope (protocol/Withdraw.md).
    static constexpr const char* kEnvelopePath = wire::kNoviceEnvelopeRoute;
    static constexpr const char* kEnvelopeBody = "{}";

    // Asks for the new-user envelope; `success` with it, else `fail` (a refusal, no reply or a
    // reply that does not read as an envelope). `cash` travels as text.
    void ReqNewUserEnvelope(std::function<void(const QzSDK::QzNewUserAmount&)> success, std::function<void()> fail);
    // Total: nullopt unless `data` is an object with a readable `cash`.
    static std::optional<QzSDK::QzNewUserAmount> EnvelopeFromJson(const nlohmann::json& data);
};

}  // namespace Zorvik::Marlo::QzSDKExtends
