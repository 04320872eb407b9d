#pragma once

namespace engine::ui {

// Where text (or children of a layout) sit in a box.
enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };
enum class FontStyle { Normal, Bold };

// 0 left / upper, 1 centre / middle, 2 right / lower.
constexpr int HorizontalIndex(TextAnchor a) { return static_cast<int>(a) % 3; }
constexpr int VerticalIndex(TextAnchor a) { return static_cast<int>(a) / 3; }

}  // namespace engine::ui
