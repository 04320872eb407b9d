#pragma once
#include <functional>
#include <optional>

#include "engine/core/Seam.h"

namespace Zorvik::Marlo::QzSDK {

// What the feature guides read of the extensions' models (the layer above): that layer
// registers the hooks at start-up. An unset hook, or one answering nothing, means the data is
// not there yet. Reset with the statics.
struct GuideHooks : engine::Seam<GuideHooks> {
    // QzOldInvitedModel.Instance.commonData, the two values its guide shows.
    struct OldInvitedData {
        double singleInviteAmount = 0;
        int32_t needAdNum = 0;
    };
    std::function<std::optional<OldInvitedData>()> oldInvitedData;
    // UserScoreInfo's coin record: the player's coins, none before the first record.
    std::function<std::optional<double>()> playerCoins;
    // QzPointsMallModel.Instance.newUserWithdrawItems: the first offer's amount, none without one.
    std::function<std::optional<double>()> firstNewUserAmount;

};

}  // namespace Zorvik::Marlo::QzSDK
