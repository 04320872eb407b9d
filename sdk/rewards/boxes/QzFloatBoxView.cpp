/*
 * Flies the box once along a path and destroys the page at the end. The points come from the model
 * or else the template, and are turned into world points, or into pixels when there is no UI
 * camera. Update watches the window size and restarts the flight at the same elapsed time after a
 * resize. A tap on the box goes straight to the gate as a claim.
 */
#include "sdk/rewards/boxes/QzFloatBoxView.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "sdk/core/pages/SDKUIManager.h"
#include "sdk/rewards/boxes/BoxGate.h"
#include "sdk/rewards/boxes/BoxesLayout.h"
#include "sdk/rewards/boxes/FloatModel.h"
#include "sdk/rewards/boxes/QzFlyPath.h"

namespace Zorvik::Marlo::QzSDK {

std::vector<engine::Vector3> QzFloatBoxView::FlightPoints(const std::vector<engine::Vector3>& points,
                                                          engine::Vector3 cameraPosition) {
    std::vector<engine::Vector3> out(points);
    for (auto& p : out) {
        // With the camera at (1, 2, -10), the point (-3.6, 2.6, 0) becomes (-2.6, 4.6, 0); the
        // camera's depth is dropped.
        p = p + cameraPosition;
        p.z = 0;
    }
    return out;
}

std::vector<engine::Vector3> QzFloatBoxView::OverlayPoints(const std::vector<engine::Vector3>& points,
                                                            const engine::render::Camera& main) {
    std::vector<engine::Vector3> out;
    for (const auto& p : FlightPoints(points, main.position())) {
        engine::Vector3 screen = main.WorldToScreenPoint(p);
        out.push_back({screen.x, screen.y, 0});
    }
    return out;
}

void QzFloatBoxView::Start() { StartCoroutine(Begin()); }

engine::Task QzFloatBoxView::Begin() {
    if (auto* btn = boxBtn.get()) btn->onClick().AddListener([this] { OnClaim(); });
    if (auto* box = boxRoot.get()) box->gameObject()->SetActive(false);
    co_await engine::EndOfFrame();
    Fly();
}

void QzFloatBoxView::Update() {
    // Nothing to adjust before the first flight starts or once it has ended.
    if (!flight_.IsActive()) return;
    if (engine::Application::screenWidth() == flightWidth_ && engine::Application::screenHeight() == flightHeight_)
        return;
    // Read before the kill, since Fly replaces the tween: a resize 4 s into a 10 s flight leaves 6
    // s to fly.
    float elapsed = flight_.Elapsed();
    flight_.Kill();
    Fly(elapsed);
}

void QzFloatBoxView::Fly(float elapsed) {
    auto* box = boxRoot.get();
    if (!box) return;
    const auto& model = FloatModel::Instance();
    // A path in the model wins even when it is empty; the template's nodes serve only when none
    // was set.
    std::vector<engine::Vector3> nodes = model.paths ? *model.paths : (path ? path->nodes : std::vector<engine::Vector3>{});
    auto* camera = SDKUIManager::Instance().UICamera();
    auto points = FlightPoints(nodes, camera ? camera->position() : engine::Vector3{});
    // Without a UI camera the pages are screen overlays, placed in pixels: the path is then
    // flown where the game's camera shows those world points.
    auto* main = camera ? nullptr : engine::render::Camera::main();
    if (main) points = OverlayPoints(nodes, *main);
    // With nothing to fly, no tween would ever complete and remove the page, so it goes at once.
    if (points.empty()) {
        Destroy();
        return;
    }
    // The first point is the starting place and the tween gets the rest, so the template's five
    // nodes give four waypoints. The box is shown only once it stands there.
    box->SetPosition(points.front());
    box->gameObject()->SetActive(true);
    flightWidth_ = engine::Application::screenWidth();
    flightHeight_ = engine::Application::screenHeight();
    engine::Ref<QzFloatBoxView> self(this);
    flight_ = engine::tween::DOPath(box, std::vector<engine::Vector3>(points.begin() + 1, points.end()), flyTime,
                          engine::tween::PathType::CatmullRom, engine::tween::PathMode::Full3D, 10)
        .SetEase(engine::tween::Ease::Linear)
        .OnComplete([self] {
            if (!self) return;
            engine::tween::DOTween::Kill(self->boxRoot.get());
            self->Destroy();
        });
    // A resumed flight is initialised first, so that its path exists before the jump to the
    // elapsed time; it then plays on from there.
    if (elapsed > 0) {
        flight_.ForceInit();
        flight_.Goto(elapsed, true);
    }
}

void QzFloatBoxView::OnDisable() {
    if (auto* box = boxRoot.get()) engine::tween::DOTween::Kill(box);
}

void QzFloatBoxView::OnClaim() { BoxGate::ClaimBox(FloatModel::Instance()); }

void QzFloatBoxView::CloseView() { Destroy(); }

void QzFloatBoxView::RegisterTemplate() {
    if (engine::Resources::HasTemplate(kTemplatePath)) return;
    engine::Resources::RegisterTemplate(kTemplatePath, [](engine::GameObject& root) { BuildTemplate(root); });
}

void QzFloatBoxView::BuildTemplate(engine::GameObject& root) {
    QzViewLayout::PageCanvas(root);
    auto* page = root.AddComponent<QzFloatBoxView>();
    page->sceneType = SceneType::FloatBox;
    // Across the upper board, from off the left edge to off the right (world units from the
    // camera: the screen is 10 high and about 5.6 wide).
    auto* flight = root.AddComponent<QzFlyPath>();
    // Half the width is about 2.8, so the box's centre starts and ends some 0.8 units beyond the
    // edges.
    flight->nodes = {{-3.6f, 2.6f, 0}, {-1.6f, 3.4f, 0}, {0.2f, 2.2f, 0}, {1.8f, 3.2f, 0}, {3.6f, 2.4f, 0}};
    page->path = flight;
    auto box = BoxesLayout::GiftBox(&root, "BoxRoot", 220, {});
    page->boxRoot = box.root->transform();
    page->boxBtn = box.button;
}

}  // namespace Zorvik::Marlo::QzSDK
