#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Zorvik::Marlo::QzSDKExtends {

// What every entry of the wall has: its place in the order.
struct QzIntegralItemInt {
    int64_t index = 0;
};

struct QzIntegralItemTask {
    int32_t id = 0;
    std::string gameCode;
    std::optional<std::string> title;
    int32_t levels = 0;
    int32_t currentLevel = 0;
    int32_t video = 0;  // 1: a rewarded advert before the claim
    double amount = 0;
    int32_t taked = 0;  // 1: claimed
};

// One partner app.
struct QzIntegralItem : QzIntegralItemInt {
    int32_t id = 0;
    std::string prdId;
    std::string image;
    std::string homeImage;
    std::optional<std::vector<QzIntegralItemTask>> tasks;
    std::string mediaSource;
    std::string pkgName;
    std::string clsName;
    std::string oneLinkUrl;
    // 0: not installed through the wall; 2: its install task is settled; other: installed.
    int32_t invitedType = 0;
};

// One extra entry: the OKSpin offerwall or a promotion link.
struct QzOtherItem : QzIntegralItemInt {
    std::string image;
    std::string type;  // a QzOtherItemType name
    std::string url;
};

using QzIntegralEntry = std::variant<QzIntegralItem, QzOtherItem>;

// The wall's configuration (the reply's data).
struct QzIntegralWallConfig {
    std::vector<QzIntegralItem> withdrawItems;
    int32_t weight = 0;
    std::map<std::string, int32_t> prdIdAdNumMap;
    std::vector<QzOtherItem> otherCoinWallItems;
    int32_t rewardType = 0;  // 1: cash into the wall's balance; other: coins
    double amount = 0;
    double totalAmount = 0;
    double minAmount = 0;

    bool paysCash() const { return rewardType == 1; }

    // Total: nullopt when the data is not an object or a member has the wrong type. Missing
    // lists count as empty; numbers may come as text.
    static std::optional<QzIntegralWallConfig> FromJson(const nlohmann::json& data);
};

// The index of any entry.
int64_t IndexOf(const QzIntegralEntry& entry);

}  // namespace Zorvik::Marlo::QzSDKExtends
