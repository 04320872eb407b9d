/*
 * Reads a credit reply made of an amount and two nested records, handing each nested object to its
 * own type's FromJson.
 */
#include "sdk/rewards/coins/PellworthCreditsModel.h"

#include "foundation/JsonFields.h"

namespace Zorvik::Marlo::QzSDK {

std::optional<PellworthCreditsModel> PellworthCreditsModel::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) return std::nullopt;
    PellworthCreditsModel out;
    if (!JsonFields::Read(json, "optCoin", out.optCoin)) return std::nullopt;
    const nlohmann::json* coin = nullptr;
    const nlohmann::json* detail = nullptr;
    if (!JsonFields::ReadObject(json, "userCoin", coin) || !JsonFields::ReadObject(json, "userCoinDetail", detail))
        return std::nullopt;
    // A pointer still null means there was no object to read, and the record keeps its defaults;
    // an object that is present but broken fails the whole reply.
    if (coin) {
        auto config = PellworthCoinConfig::FromJson(*coin);
        if (!config) return std::nullopt;
        out.userCoin = std::move(*config);
    }
    if (detail) {
        auto operation = PellworthCoinDetailModel::FromJson(*detail);
        if (!operation) return std::nullopt;
        out.userCoinDetail = std::move(*operation);
    }
    return out;
}

}  // namespace Zorvik::Marlo::QzSDK
