#pragma once

namespace engine::ui {

// Padding inside a layout group's rect, in canvas units.
struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;

    constexpr RectOffset() = default;
    constexpr RectOffset(float l, float r, float t, float b) : left(l), right(r), top(t), bottom(b) {}
    constexpr float horizontal() const { return left + right; }
    constexpr float vertical() const { return top + bottom; }
    constexpr bool operator==(const RectOffset&) const = default;
};

}  // namespace engine::ui
