#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace reward_server {

// One coin system of the ledger.
struct CoinSystem {
    std::string sysCode;
    std::string configName;
    int withdrawAble = 0;
    double convertCoin = 0.0;  // value of one coin
};

// The records the server answers when the admin setting does not override them.
class DefaultConfigs {
public:
    // The 28 feature switch names, in the login record's order.
    static const std::vector<std::string>& SwitchNames();
    // Every switch at 1.
    static nlohmann::json GameScenesMap();
    // The game codes of the per-feature configuration (every code but None), in enum order.
    static const std::vector<std::string>& GameCodes();

    static nlohmann::json ClientConfig();  // ConfigModel
    static nlohmann::json SdkConfig();     // QzEnterSdkConfig
    static nlohmann::json RateConfig();    // QzRateModel

    static const std::vector<CoinSystem>& CoinSystems();
    static const CoinSystem* FindCoinSystem(const std::string& sysCode);
};

}  // namespace reward_server
