#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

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

constexpr std::string_view GameCodeName(GameCode code) {
    switch (code) {
        case GameCode::None: return "None";
        case GameCode::Checkin: return "Checkin";
        case GameCode::LuckyWheel: return "LuckyWheel";
        case GameCode::LuckyScratch: return "LuckyScratch";
        case GameCode::Slot: return "Slot";
        case GameCode::Openbox__offline: return "Openbox__offline";
        case GameCode::Openbox__bubble: return "Openbox__bubble";
        case GameCode::Openbox__popup: return "Openbox__popup";
        case GameCode::Openbox__float: return "Openbox__float";
        case GameCode::Balance: return "Balance";
        case GameCode::Achievement: return "Achievement";
    }
    return "";
}

constexpr std::optional<GameCode> ParseGameCode(std::string_view name) {
    for (int32_t v = 0; v <= 10; ++v)
        if (GameCodeName(static_cast<GameCode>(v)) == name) return static_cast<GameCode>(v);
    return std::nullopt;
}

}  // namespace Zorvik::Marlo::QzSDK
