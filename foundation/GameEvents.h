#pragma once

// Event-bus names that the game answers and the reward layer below it sends.
namespace GameEvents {

// Hides the game's guide mask and lets play go on (GameUtil answers); carries nothing.
inline constexpr const char* kHideGuide = "SDKHideGuide";

}  // namespace GameEvents
