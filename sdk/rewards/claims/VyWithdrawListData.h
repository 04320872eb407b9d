#pragma once
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Zorvik::Marlo::QzSDK {

// One amount of a points withdrawal list.
struct VyWithdrawInfo {
    int32_t id = 0;
    double amount = 0;

    static bool Read(const nlohmann::json& json, VyWithdrawInfo& out);
};

// The points withdrawal lists: the player's points, the rate, and the amounts per payout kind.
struct VyWithdrawListData {
    double userPoints = 0;
    double exchangeRate = 0;
    std::vector<VyWithdrawInfo> amazonPointsWithdrawList;
    std::vector<VyWithdrawInfo> cashAppPointsWithdrawList;
    std::vector<VyWithdrawInfo> pointsWithdrawList;
    std::vector<VyWithdrawInfo> paypalPointsWithdrawList;

    static std::optional<VyWithdrawListData> FromJson(const nlohmann::json& json);
};

// A settlement as a record: the coin system, the amount awarded, the advert switch.
struct SDKSettlementData {
    std::string sysCode;
    double award = 0;
    int32_t video = 0;

    static std::optional<SDKSettlementData> FromJson(const nlohmann::json& json);
};

}  // namespace Zorvik::Marlo::QzSDK
