#pragma once
#include <cstdint>

// The five ball colours; the values index GameManager::mBallsLook and the level rates.
enum class BallType : int32_t { BLUE = 0, GREEN = 1, PURPLE = 2, RED = 3, YELLOW = 4 };

inline constexpr int kBallTypeCount = 5;
