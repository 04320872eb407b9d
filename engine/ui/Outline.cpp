/*
 * Keeps the outline registered with the graphic on its object while it is enabled, and its
 * distance within limits: (700, -2) becomes (600, -2). Without a graphic, enabling and disabling
 * do nothing.
 */
#include "engine/ui/Outline.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

namespace {
// NaN reads as 0.
float Within(float v, float limit) { return v == v ? std::clamp(v, -limit, limit) : 0.0f; }
}  // namespace

void Outline::SetEffectDistance(Vector2 distance) {
    distance_ = {Within(distance.x, kMaxDistance), Within(distance.y, kMaxDistance)};
}

void Outline::OnEnable() {
    if (auto* graphic = GetComponent<Graphic>()) graphic->AddOutline(this);
}

void Outline::OnDisable() {
    if (auto* graphic = GetComponent<Graphic>()) graphic->RemoveOutline(this);
}

}  // namespace engine::ui
