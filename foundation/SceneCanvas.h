#pragma once
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Halcyra {

// What a scene is drawn through: the main camera (with the scene's audio), the event system taps
// go through, and a screen-space canvas on the camera placed for the current window. Returns
// the canvas's object.
engine::GameObject* BuildSceneCanvas(engine::Color backdrop, const char* canvasName);

}  // namespace Halcyra
