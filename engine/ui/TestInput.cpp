/*
 * Plays a user's mouse by injecting events at screen points and stepping the current World by
 * hand. PointerDown, PointerMove and PointerUp only inject, so their caller must step a frame for
 * them to be delivered, while TapAt and Drag step after each stage. MakeCanvas and
 * EnsureEventSystem build the objects that such input needs.
 */
#include "engine/ui/TestInput.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::test {

namespace {
void StepFrame() { World::Current().Step(1.0f / 60.0f); }
}  // namespace

Vector2 ScreenCenterOf(GameObject* go) {
    if (!go) return {};
    // Placements are brought up to date first, because the point below is computed from the
    // object's transform and its canvas's camera.
    ui::Canvas::UpdateAllPlacements();
    auto* rt = go->rectTransform();
    if (!rt) {
        Vector3 s = render::Camera::main()->WorldToScreenPoint(go->transform()->position());
        return {s.x, s.y};
    }
    ui::Canvas* canvas = go->GetComponentInParent<ui::Canvas>();
    const render::Camera* camera = canvas ? canvas->eventCamera() : nullptr;
    Vector3 world = rt->TransformPoint(rt->rect().center());
    return ui::RectTransformUtility::WorldToScreenPoint(camera, world);
}

void PointerDown(Vector2 screen) {
    // The move goes first, so the pointer is already at the point when the button goes down.
    ui::Input::InjectMouseMove(screen);
    ui::Input::InjectMouseDown(screen);
}

void PointerMove(Vector2 screen) { ui::Input::InjectMouseMove(screen); }
void PointerUp(Vector2 screen) { ui::Input::InjectMouseUp(screen); }

void TapAt(Vector2 screen) {
    PointerDown(screen);
    StepFrame();
    PointerUp(screen);
    StepFrame();
}

void Tap(GameObject* go) { TapAt(ScreenCenterOf(go)); }

void Drag(Vector2 from, Vector2 to, int frames) {
    // With no frames the loop would not run and the pointer would never move before the release.
    if (frames < 1) frames = 1;
    PointerDown(from);
    StepFrame();
    for (int i = 1; i <= frames; ++i) {
        // Counting from 1 makes the first step move and the last one reach the end: 0 to 100 in 10
        // frames gives 10, 20, up to 100. The cast keeps the division from truncating to 0.
        PointerMove(Vector2::Lerp(from, to, static_cast<float>(i) / frames));
        StepFrame();
    }
    PointerUp(to);
    StepFrame();
}

ui::EventSystem* EnsureEventSystem() {
    if (auto* es = ui::EventSystem::current()) return es;
    return GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
}

ui::Canvas* MakeCanvas(const std::string& name, Transform* parent) {
    GameObject* go = GameObject::CreateUI(name, parent);
    auto* canvas = go->AddComponent<ui::Canvas>();
    go->AddComponent<ui::CanvasScaler>();
    go->AddComponent<ui::GraphicRaycaster>();
    // Placed at once, so the canvas has its placement before any frame is stepped.
    canvas->UpdatePlacement(Application::screenWidth(), Application::screenHeight());
    EnsureEventSystem();
    return canvas;
}

}  // namespace engine::test
