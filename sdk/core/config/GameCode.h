#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/EnumNames.h"

namespace Zorvik::Marlo::QzSDK {

// Feature codes of the reward servers; a value's name, as text, is the game code that keys the
// per-feature configuration.
enum class GameCode : int32_t {
    None = 0,
    Checkin = 1,
    LuckyWheel = 2,
    LuckyScratch = 3,
    Slot = 4,
    Openbox__offline = 5,
    Openbox__bubble = 6,
    Openbox__popup = 7,
    Openbox__float = 8,
    Balance = 9,
    Achievement = 10,
};

inline constexpr auto kGameCodeNames = engine::MakeEnumNames<GameCode>({
    "None", "Checkin", "LuckyWheel", "LuckyScratch", "Slot", "Openbox__offline", "Openbox__bubble", "Openbox__popup",
    "Openbox__float", "Balance", "Achievement"});

constexpr std::string_view GameCodeName(GameCode code) { return kGameCodeNames.Name(code); }

constexpr std::optional<GameCode> ParseGameCode(std::string_view name) { return kGameCodeNames.Parse(name); }

}  // namespace Zorvik::Marlo::QzSDK
