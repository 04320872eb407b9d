#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace Zorvik::Marlo::QzSDK {

// The effects of the reward pages. Callers and the SDK audio table name them by value name.
enum class SoundName : int32_t {
    GameAward = 0,
    GameCancel = 1,
    GameEnsure = 2,
    GameScratchComplete = 3,
    GameScratching = 4,
    GameSettle = 5,
    GameSlotStop = 6,
    GameWheel = 7,
};

constexpr std::string_view SoundNameText(SoundName name) {
    switch (name) {
        case SoundName::GameAward: return "GameAward";
        case SoundName::GameCancel: return "GameCancel";
        case SoundName::GameEnsure: return "GameEnsure";
        case SoundName::GameScratchComplete: return "GameScratchComplete";
        case SoundName::GameScratching: return "GameScratching";
        case SoundName::GameSettle: return "GameSettle";
        case SoundName::GameSlotStop: return "GameSlotStop";
        case SoundName::GameWheel: return "GameWheel";
    }
    return "";
}

constexpr std::optional<SoundName> ParseSoundName(std::string_view text) {
    for (int32_t v = 0; v <= 7; ++v)
        if (SoundNameText(static_cast<SoundName>(v)) == text) return static_cast<SoundName>(v);
    return std::nullopt;
}

}  // namespace Zorvik::Marlo::QzSDK
