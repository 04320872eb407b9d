/*
 * Turns the wall's JSON into a QzIntegralWallConfig, all or nothing: the first reader that returns
 * false makes FromJson give nullopt. TaskFrom, ItemFrom and OtherFrom chain the member readers for
 * one object, and ListFrom applies such a function to each element of an array. Members that are
 * absent or null keep the defaults of the struct.
 */
#include "sdk/extends/offerwall/QzIntegralWallConfig.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <nlohmann/json.hpp>

namespace Zorvik::Marlo::QzSDKExtends {

namespace {

using nlohmann::json;

// Readers of one member: absent or null leaves the field; a wrong type fails.
bool Text(const json& o, const char* key, std::string& out) {
    auto it = o.find(key);
    if (it == o.end() || it->is_null()) return true;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

// For optional members: an absent title stays nullopt and so differs from an empty one.
bool Text(const json& o, const char* key, std::optional<std::string>& out) {
    auto it = o.find(key);
    if (it == o.end() || it->is_null()) return true;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

bool Number(const json& o, const char* key, double& out) {
    auto it = o.find(key);
    if (it == o.end() || it->is_null()) return true;
    double v = 0;
    if (it->is_number()) {
        v = it->get<double>();
    } else if (it->is_string()) {
        const std::string& s = it->get_ref<const std::string&>();
        char* end = nullptr;
        v = std::strtod(s.c_str(), &end);
        // The whole string must be a number: "12.5" gives 12.5, while "12.5x" and an empty string
        // fail.
        if (s.empty() || end != s.c_str() + s.size()) return false;
    } else {
        return false;
    }
    // strtod also takes "inf" and "nan", and turns "1e999" into infinity; these are refused before
    // the field is touched.
    if (!std::isfinite(v)) return false;
    out = v;
    return true;
}

template <typename Int>
bool Integer(const json& o, const char* key, Int& out) {
    auto it = o.find(key);
    if (it == o.end() || it->is_null()) return true;
    // A number written as 3.0 is a float to the JSON library, so it matches neither branch and
    // fails.
    if (it->is_number_integer()) {
        auto v = it->get<int64_t>();
        // Checked at 64 bits before narrowing: 3000000000 fails for an int32_t field and does not
        // wrap.
        if (v < std::numeric_limits<Int>::min() || v > std::numeric_limits<Int>::max()) return false;
        out = static_cast<Int>(v);
        return true;
    }
    if (it->is_string()) {
        const std::string& s = it->get_ref<const std::string&>();
        Int v{};
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        // from_chars reports overflow through ec and takes no leading space or plus sign: "-5"
        // passes, "+5", " 5" and "5.0" fail.
        if (ec != std::errc() || end != s.data() + s.size()) return false;
        out = v;
        return true;
    }
    return false;
}

bool TaskFrom(const json& o, QzIntegralItemTask& t) {
    return o.is_object() && Integer(o, "id", t.id) && Text(o, "gameCode", t.gameCode) && Text(o, "title", t.title) &&
           Integer(o, "levels", t.levels) && Integer(o, "currentLevel", t.currentLevel) &&
           Integer(o, "video", t.video) && Number(o, "amount", t.amount) && Integer(o, "taked", t.taked);
}

bool ItemFrom(const json& o, QzIntegralItem& item) {
    if (!o.is_object() || !Integer(o, "index", item.index) || !Integer(o, "id", item.id) ||
        !Text(o, "prdId", item.prdId) || !Text(o, "image", item.image) || !Text(o, "homeImage", item.homeImage) ||
        !Text(o, "mediaSource", item.mediaSource) || !Text(o, "pkgName", item.pkgName) ||
        !Text(o, "clsName", item.clsName) || !Text(o, "oneLinkUrl", item.oneLinkUrl) ||
        !Integer(o, "invitedType", item.invitedType))
        return false;
    auto tasks = o.find("tasks");
    if (tasks == o.end() || tasks->is_null()) return true;
    if (!tasks->is_array()) return false;
    // Made before the loop, so an empty array gives an empty list, while an absent one leaves
    // nullopt.
    item.tasks.emplace();
    for (const auto& t : *tasks) {
        QzIntegralItemTask task;
        if (!TaskFrom(t, task)) return false;
        item.tasks->push_back(std::move(task));
    }
    return true;
}

bool OtherFrom(const json& o, QzOtherItem& item) {
    return o.is_object() && Integer(o, "index", item.index) && Text(o, "image", item.image) &&
           Text(o, "type", item.type) && Text(o, "url", item.url);
}

template <typename T, typename Read>
bool ListFrom(const json& o, const char* key, std::vector<T>& out, Read read) {
    auto it = o.find(key);
    if (it == o.end() || it->is_null()) return true;
    if (!it->is_array()) return false;
    for (const auto& e : *it) {
        T value;
        // One bad element fails the whole list. Elements read before it stay in `out`, which
        // FromJson then drops with its local result.
        if (!read(e, value)) return false;
        out.push_back(std::move(value));
    }
    return true;
}

}  // namespace

std::optional<QzIntegralWallConfig> QzIntegralWallConfig::FromJson(const json& data) {
    if (!data.is_object()) return std::nullopt;
    QzIntegralWallConfig c;
    if (!ListFrom(data, "withdrawItems", c.withdrawItems, ItemFrom) ||
        !ListFrom(data, "otherCoinWallItems", c.otherCoinWallItems, OtherFrom) || !Integer(data, "weight", c.weight) ||
        !Integer(data, "rewardType", c.rewardType) || !Number(data, "amount", c.amount) ||
        !Number(data, "totalAmount", c.totalAmount) || !Number(data, "minAmount", c.minAmount))
        return std::nullopt;
    auto map = data.find("prdIdAdNumMap");
    if (map != data.end() && !map->is_null()) {
        if (!map->is_object()) return std::nullopt;
        for (const auto& [id, count] : map->items()) {
            int32_t n = 0;
            // Each count is wrapped as member "n" so that Integer's rules hold here too: the text
            // "5" gives 5, and a null count is stored as 0.
            json one{{"n", count}};
            if (!Integer(one, "n", n)) return std::nullopt;
            c.prdIdAdNumMap[id] = n;
        }
    }
    return c;
}

int64_t IndexOf(const QzIntegralEntry& entry) {
    // Works because both entry types inherit `index`; a type added to the variant needs that
    // member as well.
    return std::visit([](const auto& e) { return e.index; }, entry);
}

}  // namespace Zorvik::Marlo::QzSDKExtends
