#pragma once
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "protocol/Malls.h"
#include "protocol/Withdraw.h"
#include "sdk/extends/framework/ViewModel.h"
#include "sdk/rewards/claims/QzNewUserAmount.h"

namespace Zorvik::Marlo::QzSDKExtends {

// The novice task: asks for the new-user envelope, refuses it when the first advert's eCPM
// falls in a band the server refuses, turns a coin reward into its amount and opens the novice
// reward page with it. Reset with the statics.
class NoviceTaskModel : public ViewModel<NoviceTaskModel, QzSDK::QzNewUserAmount> {
public:
    // The main server's new-user envelope (protocol/Withdraw.md) and coin reward (protocol/Malls.md).
    static constexpr const char* kEnvelopePath = wire::kNoviceEnvelopeRoute;
    static constexpr const char* kCoinPath = wire::kNoviceCoinRoute;
    static constexpr const char* kEmptyBody = "{}";
    // The failure code of a request that got no reply.
    static constexpr int kNoReplyCode = -2;
    // Reports of the failures: the envelope's and the coin's, and the eCPM refusal.
    static constexpr const char* kFailEvent = "novice_task_page_show_fail";
    static constexpr const char* kEcpmRefusedEvent = "novice_task_ecpm_refused";
    static constexpr const char* kCodeKey = "code";
    static constexpr const char* kMessageKey = "message";
    static constexpr const char* kEcpmKey = "ecpm";
    static constexpr const char* kNoReplyText = "no reply";
    static constexpr const char* kNoRewardText = "no reward";

    using EnvelopeSuccess = std::function<void(const QzSDK::QzNewUserAmount&)>;
    using EnvelopeFail = std::function<void(int code, const std::string& text)>;

    // Whether the requests show the loading cover; the last ShowWith.../ShowWithout... choice.
    bool isLoading = true;

    // Opens the novice reward page with the envelope, unless the gate is closed, the page is
    // open or the envelope is refused: then the listener's OnFail with the blank text.
    void Show(Listener listener) override;
    void ShowWithLoading(Listener listener);
    void ShowWithoutLoading(Listener listener);
    void ReqStar(Callback success, Callback fail) override;

    // The envelope, never with the loading cover: `fail(code, text)` on a refusal, -2 with the
    // error when there was no reply (or the reply does not read as an envelope).
    void ReqNewUserEnvelope(EnvelopeSuccess success, EnvelopeFail fail);
    // The coin reward: `success(reward)`, -1 on any failure; a reward above 0 updates the score.
    void ReqCoin(std::function<void(double reward)> success);

    // The first band holding `ecpm` that refuses the envelope, walking in order; none when
    // `ecpm` is 0 or less.
    static const QzSDK::QzNewUserEcpmItem* RefusingBand(const QzSDK::QzNewUserAmount& amount, double ecpm);
    // Total: nullopt unless `data` is an object with a readable `cash`.
    static std::optional<QzSDK::QzNewUserAmount> EnvelopeFromJson(const nlohmann::json& data);

private:
    void OnEnvelope(QzSDK::QzNewUserAmount amount);
    void Open(QzSDK::QzNewUserAmount amount);
};

}  // namespace Zorvik::Marlo::QzSDKExtends
