#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Seam.h"
#include "sdk/extends/score/QzAdRebateCoinInfo.h"

namespace Zorvik::Marlo::QzSDKExtends {

// The steps of the shared score state that the families it serves fill at connect: the bonus
// pool its record request, the newcomer programme its running state and data listener, the
// offerwall its items. A step nobody filled is skipped.
struct UserScoreSteps : engine::Seam<UserScoreSteps> {
    // An offerwall item as the install count reads it.
    struct OfferwallItem {
        bool invited = false;  // an invitation item (counts as installed)
        std::string pkgName;
    };

    // The bonus pool's record request; `success` with the record (no failure callback).
    std::function<void(std::function<void(const QzAdRebateCoinInfo&)> success)> reqBonusPoolConfig;
    // Whether the newcomer programme runs (its guide state is 1).
    std::function<bool()> newcomerRunning;
    // The newcomer task model's data listener.
    std::function<void(int32_t taskType, int32_t count)> newcomerDataListener;
    // The offerwall's items; nullopt while its configuration is not there.
    std::function<std::optional<std::vector<OfferwallItem>>()> offerwallItems;
};

}  // namespace Zorvik::Marlo::QzSDKExtends
