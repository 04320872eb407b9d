#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/Event.h"
#include "protocol/Pools.h"
#include "sdk/extends/framework/ViewModel.h"
#include "sdk/extends/pools/QzDailyBonusConfigModel.h"

namespace Zorvik::Marlo::QzSDKExtends {

// The daily bonus's model: the player's record from the reward server, the page it opens, and
// the broadcast of every fresh or edited record to the entrances. The record is one shared
// object: the model's, the page's and the entrances' are the same.
class QzDailyBonusModel : public ViewModel<QzDailyBonusModel, std::shared_ptr<QzDailyBonusConfigModel>> {
public:
    using Info = std::shared_ptr<QzDailyBonusConfigModel>;
    static constexpr const char* kPath = wire::kDailyBonusRoute;

    // Every record fetched or edited by the page; the entrances listen.
    static engine::ui::Event<Info>& infoSyncListener();

    // The envelope's eCPM check on a fresh record: with an eCPM above 0 and bands present,
    // every band holding `ecpm` that refuses the envelope marks it taken (one report each);
    // an envelope not offered here is marked taken too.
    static void CheckEcpm(QzDailyBonusConfigModel& record, float ecpm);

    // The standing shown: the fraction as a percentage cut (never rounded) to one decimal.
    static std::string RankPercent(double myRank);
    // A rank row's name masked: its first two and last two code points (overlapping in a
    // name of two or three); a name under two code points shows whole.
    static std::string MaskedName(const std::string& name);

    // A POST of the record: the eCPM check, `success` with it, then the sync listeners; `fail`
    // with the reply's message (empty without one) or the transport error. Either may be empty.
    void ReqConfig(std::function<void(const Info&)> success, std::function<void(const std::string&)> fail);

    // By the gate and when the page is not open: fetches the record and opens the page.
    void Show(Listener listener) override;
    // The same with a record at hand: no request.
    void Show(Info info, Listener listener);
    void ReqStar(Callback success, Callback fail) override;
};

}  // namespace Zorvik::Marlo::QzSDKExtends
