#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/Event.h"
#include "protocol/Pools.h"
#include "sdk/core/features/FeatureRegistry.h"
#include "sdk/extends/framework/ViewModel.h"
#include "sdk/extends/score/QzAdRebateCoinInfo.h"

namespace Zorvik::Marlo::QzSDKExtends {

// The bonus pool's model: the player's bonus-pool record from the reward server, the page it
// opens, and the broadcast of every fresh record to the entrances. The record is one shared
// object: the model's, the entrances' and the score state's are the same.
class QzBonusPoolModel : public ViewModel<QzBonusPoolModel, std::shared_ptr<QzAdRebateCoinInfo>> {
public:
    using Info = std::shared_ptr<QzAdRebateCoinInfo>;
    static constexpr const char* kPath = wire::kBonusPoolRoute;

    // Every record fetched or marked taken; the entrances listen.
    static engine::ui::Event<Info>& infoSyncListener();

    // Cash of `bonus` at `rate`; 0 when the rate is not above 0 (no cash without a rate).
    static double Cash(double bonus, int32_t rate);
    // Yesterday's bonus may be withdrawn: not taken, above 0 and at least the least amount.
    static bool IsWithdrawable(const QzAdRebateCoinInfo& info);

    // A GET of the record: `success` with it, then the sync listeners; `fail` with the reply's
    // message (empty without one) or the transport error. Either callback may be empty.
    void ReqConfig(std::function<void(const Info&)> success, std::function<void(const std::string&)> fail);

    // By the gate and when the page is not open: fetches the record and opens the page.
    void Show(Listener listener) override;
    // The same with a record at hand: no request.
    void Show(Info info, Listener listener);
    void ReqStar(Callback success, Callback fail) override;

    // The gateway's and the entrance's opening: the click report, the game's guide mask
    // hidden, Show(null).
    static void OpenBonusPool();
};

}  // namespace Zorvik::Marlo::QzSDKExtends
