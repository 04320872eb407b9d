#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/EnumNames.h"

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

inline constexpr auto kSoundNames = engine::MakeEnumNames<SoundName>({
    "GameAward", "GameCancel", "GameEnsure", "GameScratchComplete", "GameScratching", "GameSettle", "GameSlotStop",
    "GameWheel"});

constexpr std::string_view SoundNameText(SoundName name) { return kSoundNames.Name(name); }

constexpr std::optional<SoundName> ParseSoundName(std::string_view text) { return kSoundNames.Parse(text); }

}  // namespace Zorvik::Marlo::QzSDK
