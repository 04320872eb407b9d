#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"

namespace engine::ui {

namespace {

// Keeps root canvases sized to the screen from the start of every frame, so Start and Update
// read placements that match this frame's screen.
class CanvasPlacement {
public:
    CanvasPlacement() {
        hook_ = World::Current().AddFrameHook(World::Phase::Input, [] { Canvas::UpdateAllPlacements(); });
    }
    ~CanvasPlacement() {
        if (World* w = World::CurrentOrNull()) w->RemoveFrameHook(hook_);
    }

private:
    int hook_ = 0;
};

void CollectCanvases(GameObject* go, std::vector<Canvas*>& out) {
    if (!go->activeInHierarchy()) return;
    for (auto* c : go->GetComponents<Canvas>())
        if (c->isActiveAndEnabled()) out.push_back(c);
    for (auto& child : go->children()) CollectCanvases(child.get(), out);
}

std::optional<Rect> Intersect(const std::optional<Rect>& a, Rect b) {
    if (!a) return b;
    float x0 = std::max(a->xMin(), b.xMin()), y0 = std::max(a->yMin(), b.yMin());
    float x1 = std::min(a->xMax(), b.xMax()), y1 = std::min(a->yMax(), b.yMax());
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Rect ScreenBounds(const RectTransform* rt, const Affine2D& worldToScreen) {
    auto corners = rt->GetWorldCorners();
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (auto& c : corners) {
        Vector2 p = worldToScreen.Apply({c.x, c.y});
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// A clip in screen pixels (bottom-left origin) as the renderer's rectangle (top-left origin).
render::RectInt ToRenderClip(Rect clip, int screenHeight) {
    int x0 = static_cast<int>(std::floor(clip.xMin() + 0.5f));
    int x1 = static_cast<int>(std::floor(clip.xMax() + 0.5f));
    int top = static_cast<int>(std::floor(screenHeight - clip.yMax() + 0.5f));
    int bottom = static_cast<int>(std::floor(screenHeight - clip.yMin() + 0.5f));
    return {x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
}

}  // namespace

struct Canvas::VisitState {
    float alpha = 1;
    bool blocksRaycasts = true;
    bool raycastable = false;
    std::optional<Rect> clip;
};

void Canvas::Awake() {
    // A canvas always has a rect (templates may add one to a plain object).
    gameObject()->AddComponent<RectTransform>();
    World::Current().Service<CanvasPlacement>();
}

void Canvas::OnEnable() { UpdatePlacement(Application::screenWidth(), Application::screenHeight()); }

render::Camera* Canvas::worldCamera() const { return worldCamera_.get(); }
void Canvas::SetWorldCamera(render::Camera* camera) { worldCamera_ = camera; }

Canvas* Canvas::parentCanvas() const {
    for (GameObject* go = gameObject()->parent(); go; go = go->parent())
        for (auto* c : go->GetComponents<Canvas>())
            if (c->enabled()) return c;
    return nullptr;
}

bool Canvas::isRootCanvas() const { return parentCanvas() == nullptr; }

Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    while (Canvas* p = c->parentCanvas()) c = p;
    return const_cast<Canvas*>(c);
}

const Canvas* Canvas::drawingCanvas() const {
    const Canvas* c = this;
    while (!c->overrideSorting_) {
        Canvas* p = c->parentCanvas();
        if (!p) break;
        c = p;
    }
    return c;
}

bool Canvas::drawsItself() const { return overrideSorting_ || isRootCanvas(); }
int Canvas::sortingLayerIndex() const { return render::SortingLayers::IndexOf(drawingCanvas()->sortingLayerName_); }
int Canvas::sortingOrder() const { return drawingCanvas()->sortingOrder_; }

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    if (root != this) return root->scaleFactor();
    if (renderMode_ != RenderMode::WorldSpace)
        if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled())
            return scaler->ComputeScaleFactor(Application::screenWidth(), Application::screenHeight());
    return scaleFactor_;
}

float Canvas::CanvasToWorldScale() const {
    const Canvas* root = rootCanvas();
    return root->transform()->lossyScale().x;
}

render::Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    switch (root->renderMode_) {
        case RenderMode::ScreenSpaceOverlay: return nullptr;
        case RenderMode::ScreenSpaceCamera: return root->worldCamera();
        case RenderMode::WorldSpace: return root->worldCamera() ? root->worldCamera() : render::Camera::main();
    }
    return nullptr;
}

Affine2D Canvas::WorldToRender(int screenWidth, int screenHeight) const {
    if (render::Camera* cam = eventCamera()) return cam->WorldToRender(screenWidth, screenHeight);
    return {1, 0, 0, -1, 0, static_cast<float>(screenHeight)};
}

Affine2D Canvas::WorldToScreen(int screenWidth, int screenHeight) const {
    if (render::Camera* cam = eventCamera()) {
        Affine2D flip{1, 0, 0, -1, 0, static_cast<float>(screenHeight)};
        return flip * cam->WorldToRender(screenWidth, screenHeight);
    }
    return {};
}

void Canvas::UpdatePlacement(int screenWidth, int screenHeight) {
    if (renderMode_ == RenderMode::WorldSpace || !isRootCanvas()) return;
    auto* rt = rectTransform();
    if (!rt || screenWidth <= 0 || screenHeight <= 0) return;
    float sf = scaleFactor();
    if (!(sf > 0)) sf = 1;
    float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta({w / sf, h / sf});
    rt->SetLocalRotationZ(0);
    render::Camera* cam = renderMode_ == RenderMode::ScreenSpaceCamera ? worldCamera() : nullptr;
    if (cam) {
        Vector3 c = cam->position();
        float s = sf / cam->PixelsPerUnit(screenHeight);
        rt->SetLocalPosition({c.x, c.y, c.z + planeDistance_});
        rt->SetLocalScale({s, s, 1});
    } else {
        rt->SetLocalPosition({w / 2, h / 2, 0});
        rt->SetLocalScale({sf, sf, 1});
    }
}

void Canvas::UpdateAllPlacements() {
    World* world = World::CurrentOrNull();
    if (!world) return;
    std::vector<Canvas*> all;
    for (GameObject* root : world->roots()) CollectCanvases(root, all);
    int w = Application::screenWidth(), h = Application::screenHeight();
    for (Canvas* c : all) c->UpdatePlacement(w, h);
}

std::vector<Canvas*> Canvas::CanvasesInDrawOrder() {
    std::vector<Canvas*> out;
    for (render::Renderable* r : render::RenderSystem::CollectRenderables())
        if (auto* c = dynamic_cast<Canvas*>(r)) out.push_back(c);
    return out;
}

void Canvas::CollectDrawItems(std::vector<DrawItem>& out, int screenWidth, int screenHeight) const {
    VisitState state;
    if (GameObject* parent = gameObject()->parent()) {
        state.alpha = CanvasGroup::EffectiveAlpha(parent);
        state.blocksRaycasts = CanvasGroup::AllowsRaycasts(parent);
    }
    GraphicRaycaster* raycaster = GraphicRaycaster::For(this);
    state.raycastable = raycaster && raycaster->isActiveAndEnabled();
    Affine2D worldToScreen = WorldToScreen(screenWidth, screenHeight);
    size_t first = out.size();
    Visit(gameObject(), state, true, out, worldToScreen);
    for (size_t i = first; i < out.size(); ++i) out[i].graphic->SetDepth(static_cast<int>(i - first));
}

void Canvas::Visit(GameObject* go, VisitState state, bool isSelf, std::vector<DrawItem>& out,
                   const Affine2D& worldToScreen) const {
    if (!go->activeInHierarchy()) return;
    // One pass over the components (this runs for every object of every canvas, for drawing
    // and for each pointer event); the first component is always the transform.
    const auto& components = go->components();
    Mask* mask = nullptr;
    bool clips = false;
    bool nestedSeen = isSelf;
    size_t firstGraphic = out.size();
    for (size_t i = 1; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (auto* g = dynamic_cast<Graphic*>(c)) {
            if (g->isActiveAndEnabled()) out.push_back({g, 0, true, false, true, state.clip});
        } else if (auto* group = dynamic_cast<CanvasGroup*>(c)) {
            if (!group->enabled()) continue;
            if (group->ignoreParentGroups()) {
                state.alpha = group->alpha();
                state.blocksRaycasts = group->blocksRaycasts();
            } else {
                state.alpha *= group->alpha();
                state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts();
            }
        } else if (auto* m = dynamic_cast<Mask*>(c)) {
            if (m->enabled() && !mask) mask = m, clips = true;
        } else if (auto* r = dynamic_cast<RectMask2D*>(c)) {
            clips = clips || r->enabled();
        } else if (auto* nested = dynamic_cast<Canvas*>(c)) {
            if (nestedSeen || !nested->enabled()) continue;
            nestedSeen = true;
            if (nested->overrideSorting()) {
                out.resize(firstGraphic);  // the whole object is drawn in its own slot
                return;
            }
            if (auto* raycaster = go->GetComponent<GraphicRaycaster>()) state.raycastable = raycaster->isActiveAndEnabled();
        }
    }
    // Groups on the object apply to its own graphics too, whatever the component order.
    for (size_t i = firstGraphic; i < out.size(); ++i) {
        out[i].alpha = state.alpha;
        out[i].blocksRaycasts = state.blocksRaycasts;
        out[i].raycastable = state.raycastable;
        out[i].visible = !(mask && !mask->showMaskGraphic());
    }
    if (go->children().empty()) return;
    if (clips)
        if (auto* rt = go->rectTransform()) state.clip = Intersect(state.clip, ScreenBounds(rt, worldToScreen));
    for (auto& child : go->children()) Visit(child.get(), state, false, out, worldToScreen);
}

void Canvas::Render(render::RenderContext& context) {
    if (!drawsItself()) return;
    int w = context.screenWidth, h = context.screenHeight;
    if (isRootCanvas()) UpdatePlacement(w, h);
    items_.clear();
    CollectDrawItems(items_, w, h);
    Affine2D worldToRender = WorldToRender(w, h);
    std::optional<render::RectInt> clip;
    for (const DrawItem& item : items_) {
        if (!item.visible || item.alpha <= 0) continue;
        std::optional<render::RectInt> want;
        if (item.clip) {
            want = ToRenderClip(*item.clip, h);
            if (want->width <= 0 || want->height <= 0) continue;
        }
        if (want != clip) {
            context.renderer.SetClip(want);
            clip = want;
        }
        Affine2D localToRender = worldToRender * item.graphic->transform()->localToWorldMatrix();
        float pixelScale = std::sqrt(std::fabs(localToRender.a * localToRender.d - localToRender.b * localToRender.c));
        item.graphic->Draw(context.renderer, localToRender, {1, 1, 1, item.alpha}, pixelScale);
    }
    if (clip) context.renderer.SetClip(std::nullopt);
}

}  // namespace engine::ui
