/*
 * Holds the coin configurations, the accounts and their listeners in one function-local state,
 * which every accessor reaches through State() and the statics reset empties. Ledger answers
 * arrive through ScoreSysModel callbacks, fill the account map and are then told to the listeners.
 * A lookup copies what the map holds and asks the ledger nothing.
 */
#include "sdk/rewards/coins/ScoreInfoSys.h"

#include "engine/core/Statics.h"
#include "sdk/core/config/SDKConfig.h"
#include "sdk/rewards/coins/ScoreSysModel.h"

namespace Zorvik::Marlo::QzSDK {

namespace {

struct LedgerState {
    ScoreInfoSys::SyncListener listener;
    std::optional<std::vector<PellworthCoinConfig>> configs;
    std::map<std::string, PellworthCoinModel> accounts;
};

LedgerState& State() {
    static LedgerState state;
    return state;
}
engine::StaticReset resetScoreInfo([] { State() = {}; });

}  // namespace

ScoreInfoSys::SyncListener& ScoreInfoSys::scoreSyncListener() { return State().listener; }

const std::optional<std::vector<PellworthCoinConfig>>& ScoreInfoSys::coinConfigArr() { return State().configs; }

void ScoreInfoSys::SetCoinConfigArr(std::vector<PellworthCoinConfig> list) { State().configs = std::move(list); }

const std::map<std::string, PellworthCoinModel>& ScoreInfoSys::coinModelDic() { return State().accounts; }

void ScoreInfoSys::InitUserScoreInfo() {
    // Both callbacks may be null: the call itself stores the list through SetCoinConfigArr once it
    // reads.
    ScoreSysModel::GetCoinConfigList(nullptr, nullptr);
    UpdateUserAllScoreInfo();
}

void ScoreInfoSys::UpdateUserAllScoreInfo() {
    const SDKConfig* config = SDKConfig::Instance();
    if (!config) return;
    for (const CoinCodes& entry : config->currencyConfig) {
        ScoreSysModel::GetUserCoinInfo(entry.sysCode, [](const PellworthCoinModel& account) {
            // Stored before the event fires, so a handler that looks the account up finds the new
            // amount.
            State().accounts[account.sysCode] = account;
            State().listener.Invoke(account.sysCode, account.coin);
        });
    }
}

std::optional<PellworthCoinModel> ScoreInfoSys::GetUserScoreInfoBySysCode(const std::string& sysCode) {
    auto it = State().accounts.find(sysCode);
    if (it == State().accounts.end()) return std::nullopt;
    return it->second;
}

void ScoreInfoSys::UpdateScore(const std::string& sysCode, double coinAmount) {
    auto it = State().accounts.find(sysCode);
    // An unknown code gets no entry here; only a ledger answer creates one.
    if (it != State().accounts.end()) it->second.coin = coinAmount;
    State().listener.Invoke(sysCode, coinAmount);
}

}  // namespace Zorvik::Marlo::QzSDK
