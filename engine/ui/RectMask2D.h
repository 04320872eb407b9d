#pragma once
#include "engine/core/Component.h"

namespace engine::ui {

// Clips its children to its RectTransform's rect (a screen-space rectangle, intersected with
// any mask above); needs no graphic. Pointer hits outside it miss its children.
class RectMask2D : public Component {};

}  // namespace engine::ui
