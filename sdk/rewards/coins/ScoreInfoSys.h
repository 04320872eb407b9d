#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Event.h"
#include "sdk/rewards/coins/PellworthCoinConfig.h"
#include "sdk/rewards/coins/PellworthCoinModel.h"

namespace Zorvik::Marlo::QzSDK {

// The last known account of every coin system, and one listener list told of every amount
// learned or changed. Nothing fills it at start: the first ledger operation that wants the
// accounts asks for them. Reset with the statics.
class ScoreInfoSys {
public:
    // (system code, amount); any number of handlers.
    using SyncListener = engine::ui::Event<const std::string&, double>;
    static SyncListener& scoreSyncListener();

    // Absent until the first configuration read succeeds; replaced by every later one.
    static const std::optional<std::vector<PellworthCoinConfig>>& coinConfigArr();
    static void SetCoinConfigArr(std::vector<PellworthCoinConfig> list);
    // System code → account; grows with every code answered, never cleared.
    static const std::map<std::string, PellworthCoinModel>& coinModelDic();

    // Reads the coin configuration and every account of the currency table, both at once.
    static void InitUserScoreInfo();
    // One account read per currency-table entry, in table order; each answer is stored under
    // its own system code and then told to the listeners. Accounts that cannot be read stay
    // as they were. Nothing without the SDK configuration.
    static void UpdateUserAllScoreInfo();
    static std::optional<PellworthCoinModel> GetUserScoreInfoBySysCode(const std::string& sysCode);
    // Sets a stored account's coin; the listeners hear of it whether one is stored or not.
    static void UpdateScore(const std::string& sysCode, double coinAmount);
};

}  // namespace Zorvik::Marlo::QzSDK
