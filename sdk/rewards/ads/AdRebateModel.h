#pragma once
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "protocol/Ads.h"
#include "sdk/rewards/ads/AdRebateInfo.h"

namespace Zorvik::Marlo::QzSDK {

// Asks the reward server what a finished rewarded advert earned. The claim carries the signed
// advert header. `finish` must be given and runs once per request: with the server's values,
// or with an all-zero record after a refusal, a malformed reply or a failed request.
class AdRebateModel {
public:
    using Finish = std::function<void(const AdRebateInfo&)>;

    // Protocol texts (protocol/Ads.md): path on the main server, body and reply keys.
    static constexpr const char* kRebatePath = wire::kAdRebateRoute;
    static constexpr const char* kGameCodeKey = wire::ads::kGameCodeKey;
    static constexpr const char* kAddCoinKey = wire::ads::kAddCoinKey;
    static constexpr const char* kCoinsKey = wire::ads::kCoinsKey;
    static constexpr const char* kAddBonusKey = wire::ads::kAddBonusKey;
    static constexpr const char* kBonusKey = wire::ads::kBonusKey;
    // The holiday event's game code.
    static constexpr const char* kChristmasGameCode = "christmas";

    // POST {data: {gameCode}}.
    static void ReqFinished(const std::string& gameCode, Finish finish);
    // GET, no query and no body.
    static void ReqFinished(Finish finish);
    static void ReqChristmas(Finish finish);

    // The record of a reply's data object; false (and `out` all zero) when a value is missing
    // or is neither a finite number nor a decimal text.
    static bool ReadRebate(const nlohmann::json& data, AdRebateInfo& out);

private:
    static void Send(bool post, const std::string& gameCode, Finish finish);
    static void OnReply(const std::string& text, double started, const Finish& finish);
};

}  // namespace Zorvik::Marlo::QzSDK
