#pragma once
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Zorvik::Marlo::QzSDKExtends {

// Another player's row on the daily-bonus page.
struct QzDailBonusRankModel {
    double dailyBonusTotalAmount = 0;
    std::string name;
    int32_t rank = 0;
};

// One eCPM band of the new-user envelope: [minECPM, maxECPM), no ceiling when maxECPM < 0.
struct QzNewUserEcpmItem {
    double minECPM = 0;
    double maxECPM = 0;
    int32_t canTake = 0;  // 0: the envelope is refused in this band
    int32_t id = 0;
};

// The daily bonus's record: today's share, the player's standing and the new-user envelope's offer.
struct QzDailyBonusConfigModel {
    int32_t isTakeEnvelope = 0;
    int32_t envelopeVideo = 0;
    double newUserEnvelopeAmount = 0;
    int32_t isTakeBonus = 0;
    int32_t bonusVideo = 0;
    double dailyBonusAmount = 0;
    double dailyBonusTotalAmount = 0;
    double minWithdrawAmount = 0;
    double myRank = 0;
    std::vector<QzDailBonusRankModel> rankList;
    int64_t curTime = 0;
    int32_t isLocalZone = 0;
    int32_t envelopeRewardType = 0;  // 1: no envelope here; 2: paid in coins; other: cash
    std::optional<std::vector<QzNewUserEcpmItem>> ecpmItems;

    // Today's share may be withdrawn: not taken and at least the least amount.
    bool ShareWithdrawable() const { return isTakeBonus == 0 && dailyBonusAmount >= minWithdrawAmount; }

    // Total: nullopt when `data` is not an object or a member has the wrong type; absent
    // members keep their defaults.
    static std::optional<QzDailyBonusConfigModel> FromJson(const nlohmann::json& data);
};

}  // namespace Zorvik::Marlo::QzSDKExtends
