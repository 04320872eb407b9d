#pragma once
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine::ui {
class CanvasGroup;
class Graphic;
class Image;
}  // namespace engine::ui

namespace engine::tween {

// Shortcut tweens of UI components (Image, RawImage and Text through Graphic). Each targets the
// component it changes: it dies silently with it, and DOKill(component) finds it.

// The whole colour, alpha included.
Tween DOColor(ui::Graphic* graphic, Color to, float duration);
// Alpha only: red, green and blue are read fresh each step, so a colour set meanwhile stays.
Tween DOFade(ui::Graphic* graphic, float alpha, float duration);
Tween DOFade(ui::CanvasGroup* group, float alpha, float duration);
Tween DOFillAmount(ui::Image* image, float amount, float duration);

}  // namespace engine::tween
