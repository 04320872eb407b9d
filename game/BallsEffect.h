#pragma once
#include <cstdint>
#include <string>

// What a tapped group of at least `minCount` balls plays and shows. Sounds are named as the
// game's sound player knows them; an empty name is no sound.
struct BallsEffect {
    int32_t minCount = 0;
    std::string eraseSound;    // each ball of the group, when it is destroyed
    std::string groupSound;    // once, at the tap
    std::string uiEffectName;  // the board screen's on-screen effect; empty for none
    int32_t score = 0;         // the group's score, written into the clone at the tap

    BallsEffect Clone() const { return *this; }
};
