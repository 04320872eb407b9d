#pragma once
#include <functional>
#include <string>

#include "protocol/Pools.h"
#include "sdk/extends/framework/ViewModel.h"
#include "sdk/extends/score/QzAdRebateCoinInfo.h"

namespace Zorvik::Marlo::QzSDKExtends {

// The bonus pool's model, as far as the score state needs it: the player's bonus-pool record
// from the reward server. The pool's page and entrance come with the bonus pool; until then
// Show refuses.
class QzBonusPoolModel : public ViewModel<QzBonusPoolModel, QzAdRebateCoinInfo> {
public:
    static constexpr const char* kPath = wire::kBonusPoolRoute;

    // A GET of the record: `success` with it; `fail` with the reply's message (empty without
    // one) or the transport error. Either callback may be empty.
    void ReqConfig(std::function<void(const QzAdRebateCoinInfo&)> success, std::function<void(const std::string&)> fail);

    void Show(Listener listener) override;
    void ReqStar(Callback success, Callback fail) override;
};

}  // namespace Zorvik::Marlo::QzSDKExtends
