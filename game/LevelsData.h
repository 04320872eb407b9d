#pragma once
#include <cstdint>
#include <string>

// One row of the level table.
struct LevelsData {
    int32_t level = 0;         // shown to the player
    int32_t target_score = 0;  // running total needed to pass (scores carry from level to level)
    int32_t random_ball = 0;   // 1: colour the balls at random by the rates; else the board's own colours
    std::string prefab_name;   // board template under the level-template path; empty: the default board
    int32_t rate0 = 0, rate1 = 0, rate2 = 0, rate3 = 0, rate4 = 0;  // percent of the balls per BallType

    int32_t Level() const { return level; }
    int32_t Target_Score() const { return target_score; }
    int32_t Random_Ball() const { return random_ball; }
    const std::string& Prefab_Name() const { return prefab_name; }
    // The rate of BallType `type` (0..4); 0 for any other index.
    int32_t Rate(int type) const {
        switch (type) {
            case 0: return rate0;
            case 1: return rate1;
            case 2: return rate2;
            case 3: return rate3;
            case 4: return rate4;
            default: return 0;
        }
    }

    LevelsData Clone() const { return *this; }
};
