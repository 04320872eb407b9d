#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "sdk/core/pages/SDKViewLifeListener.h"
#include "sdk/extends/score/QzWithdrawPage.h"
#include "sdk/rewards/claims/QzNewUserAmount.h"

namespace Zorvik::Marlo::QzSDKExtends {

// The points mall's model, as far as the reward pages call it. The mall's page comes with the
// malls; until then Show opens nothing and says so. Reset with the statics.
class QzPointsMallModel {
public:
    static QzPointsMallModel& Instance();

    // The mall's pending new-user envelope; cleared once the envelope has been paid elsewhere.
    std::optional<QzSDK::QzNewUserAmount> newUserAmount;
    // The mall's new-user offers, filled by the mall's data request.
    std::vector<WithdrawItems> newUserWithdrawItems;

    // Fails (OnFail with the blank text, when a listener is given) whenever the page does not open.
    void Show(std::shared_ptr<QzSDK::SDKViewLifeListener> listener);
};

}  // namespace Zorvik::Marlo::QzSDKExtends
