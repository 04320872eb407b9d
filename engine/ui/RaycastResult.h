#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Canvas;
class Graphic;

// One graphic under a screen point. Results come nearest first (the topmost drawn first).
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Ref<Canvas> canvas;      // the canvas that draws it
    int sortingLayer = 0;
    int sortingOrder = 0;
    int depth = 0;           // draw position within its canvas
    int index = 0;           // position in the result list
    Vector2 screenPosition;
    Vector3 worldPosition;

    bool isValid() const { return static_cast<bool>(gameObject); }
    void Clear() { *this = RaycastResult{}; }
};

}  // namespace engine::ui
