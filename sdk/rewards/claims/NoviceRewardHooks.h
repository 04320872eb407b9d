#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Seam.h"
#include "sdk/rewards/claims/QzNewUserAmount.h"

namespace Zorvik::Marlo::QzSDK {

// What the novice-task reward page needs of the extensions, which live in the layer above this
// one: that layer registers the hooks at start-up. An unset hook answers nothing or does
// nothing. Reset with the statics.
struct NoviceRewardHooks : engine::Seam<NoviceRewardHooks> {
    // NoviceTaskModel.Instance.commonData: the novice task's last reply, held by the model
    // (nullptr when there is none); the page marks its advert as played on it.
    std::function<QzNewUserAmount*()> commonData;
    // The coins per unit of cash of the bonus-pool coin record (UserScoreInfo), none until the
    // bonus pool has been loaded.
    std::function<std::optional<int32_t>()> coinRate;
    // QzPointsMallModel.Instance.Show with no listener.
    std::function<void()> showPointsMall;
    // Clears QzPointsMallModel.Instance.newUserAmount once the envelope is paid.
    std::function<void()> clearNewUserAmount;
    // SDKExtendsReport.Report and SDKExtendsAFReport.Report of an event without entries.
    std::function<void(const std::string& eventName)> report;
    std::function<void(const std::string& eventName)> afReport;

};

}  // namespace Zorvik::Marlo::QzSDK
