#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "protocol/Offerwall.h"
#include "sdk/core/config/ConfigModel.h"
#include "sdk/extends/framework/ViewModel.h"
#include "sdk/extends/offerwall/QzIntegralWallConfig.h"

namespace Zorvik::Marlo::QzSDKExtends {

// The offerwall's model: fetches the wall, orders its partner apps with the OKSpin entry and
// the promotions, keeps the last configuration (the page, its rows, the badge and the install
// count read it) and the partner app the page opens on.
class QzIntegralWallModel : public ViewModel<QzIntegralWallModel, std::vector<QzIntegralEntry>> {
public:
    using Entries = std::vector<QzIntegralEntry>;
    using EntriesAction = std::function<void(const Entries&)>;
    using FailAction = std::function<void(const std::string&)>;
    using ReadyTest = std::function<bool(const std::string& placement)>;

    static constexpr const char* kConfigPath = wire::kOfferwallConfigRoute;
    static constexpr const char* kOkSpinType = "OkSpin";

    // The app the page scrolls to when it opens; none matches no product id.
    std::optional<std::string> targetPrdid;
    // The last configuration received, by whoever asked.
    std::optional<QzIntegralWallConfig> integralWallConfig;

    // Opens the wall (gate, not already open, then the request); a refusal or a failed request
    // tells the listener OnFail with the blank text.
    void Show(Listener listener) override;
    // Opens the wall on one partner app.
    void Show(const std::string& targetPrdid);
    // Loading cover, request; the ordered entries go to commonData before `success`.
    void ReqStar(Callback success, Callback fail) override;
    // The wall's configuration, ordered; a transport failure or a refusal gives `fail` its text
    // and keeps the last configuration.
    void ReqConfig(EntriesAction success, FailAction fail);

    bool IsTarget(const std::string& prdId) const { return targetPrdid && *targetPrdid == prdId; }

    // The entries in the order the page shows them: apps by weighted index (the weights are
    // written into `config`), the OKSpin entry and the promotions at their indexes among the
    // apps, the rest at the end. Negative indexes count as 0.
    static Entries Order(QzIntegralWallConfig& config, const std::optional<QzSDK::OKSpinPlacement>& okSpin,
                         const ReadyTest& isReady);

private:
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace Zorvik::Marlo::QzSDKExtends
