/*
 * Builds the objects a scene is drawn and touched through, in dependency order: the camera comes
 * first because the canvas is bound to it, then the event system, then the canvas with its scaler
 * and raycaster. Each call creates a new set, so a scene should call it once.
 */
#include "foundation/SceneCanvas.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/TestInput.h"
#include "foundation/AudioManager.h"

namespace Halcyra {

engine::GameObject* BuildSceneCanvas(engine::Color backdrop, const char* canvasName) {
    auto* cameraObject = engine::GameObject::Create("Main Camera");
    auto* camera = cameraObject->AddComponent<engine::render::Camera>();
    camera->backgroundColor = backdrop;
    cameraObject->AddComponent<AudioManager>();
    engine::test::EnsureEventSystem();

    auto* canvasObject = engine::GameObject::CreateUI(canvasName);
    auto* canvas = canvasObject->AddComponent<engine::ui::Canvas>();
    canvas->SetRenderMode(engine::ui::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    // The whole design stays on screen for any window shape: the canvas grows along the
    // longer side instead of squeezing the layout.
    canvasObject->AddComponent<engine::ui::CanvasScaler>()->SetScreenMatchMode(
        engine::ui::CanvasScaler::ScreenMatchMode::Expand);
    canvasObject->AddComponent<engine::ui::GraphicRaycaster>();
    // Placed last, after the render mode, camera and match mode are set, so that the placement
    // follows the finished setup.
    canvas->UpdatePlacement(engine::Application::screenWidth(), engine::Application::screenHeight());
    return canvasObject;
}

}  // namespace Halcyra
