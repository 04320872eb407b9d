#pragma once
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

class JsonReader;

namespace Zorvik::Marlo::QzSDK {

// Show rules of one feature, keyed by its game code (a GameCode name).
struct QzGameSceneConfig {
    std::optional<std::string> gameCode;  // absent on a built-in default
    int32_t firstTimes = 0;
    int32_t lockInterval = 0;  // seconds
    int32_t lockTimes = 0;
    int32_t levelMaxPerRound = 1;
    int32_t levelMaxPerDay = -1;  // negative: no daily limit
    int32_t firstInterstitial = 0;
    int32_t screenInterstitial = 0;
    int32_t doubles = 0;

    // The built-in rules of a game code, used until the server's arrive.
    static QzGameSceneConfig Default(std::string_view gameCode);
    // Reads one rules object from the reader; false when a member has the wrong type.
    static bool Read(JsonReader& reader, QzGameSceneConfig& out);
    nlohmann::json ToJson() const;

    bool operator==(const QzGameSceneConfig&) const = default;
};

}  // namespace Zorvik::Marlo::QzSDK
