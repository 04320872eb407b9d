/*
 * Places canvases on the screen and draws their graphics. A frame hook fits root canvases to the
 * screen, and Render fits them again before drawing. The hierarchy is flattened by Rebuild and
 * Walk into nodes (groups, clips, raycast flags) and entries (graphics), which are kept until
 * World::structureVersion moves. CollectDrawItems then works out alpha, clipping and raycast state
 * afresh from those nodes, and Render draws the resulting list in order. A structural change that
 * did not move the version would leave stale pointers in these caches.
 */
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
// read placements that match this frame's screen. Holds the world's canvas lists, gathered
// again only after the structure changed.
class CanvasPlacement {
public:
    CanvasPlacement() {
        hook_ = World::Current().AddFrameHook(World::Phase::Input, [] { Canvas::UpdateAllPlacements(); });
    }
    ~CanvasPlacement() {
        // Asks for the world without assuming one, since it may already be gone when this is
        // destroyed.
        if (World* w = World::CurrentOrNull()) w->RemoveFrameHook(hook_);
    }

    const std::vector<Canvas*>& All(World& world);
    const std::vector<Canvas*>& InDrawOrder(World& world);

private:
    int hook_ = 0;
    std::vector<Canvas*> all_, drawOrder_;
    // Each list has its own version, so refreshing one does not make the other look current.
    uint64_t allVersion_ = 0, drawOrderVersion_ = 0;
};

void CollectCanvases(GameObject* go, std::vector<Canvas*>& out) {
    // An inactive object ends the descent for its whole subtree, while a disabled canvas is only
    // left out and its children are still visited.
    if (!go->activeInHierarchy()) return;
    for (auto* c : go->GetComponents<Canvas>())
        if (c->isActiveAndEnabled()) out.push_back(c);
    for (auto& child : go->children()) CollectCanvases(child.get(), out);
}

const std::vector<Canvas*>& CanvasPlacement::All(World& world) {
    if (allVersion_ != World::structureVersion()) {
        allVersion_ = World::structureVersion();
        all_.clear();
        for (GameObject* root : world.roots()) CollectCanvases(root, all_);
    }
    return all_;
}

// Filters the render system's order down to canvases. The returned list is refilled in place after
// a structure change, so callers should not keep iterators into it.
const std::vector<Canvas*>& CanvasPlacement::InDrawOrder(World& world) {
    if (drawOrderVersion_ != World::structureVersion()) {
        drawOrderVersion_ = World::structureVersion();
        drawOrder_.clear();
        for (render::Renderable* r : world.Service<render::RenderSystem>().DrawOrder())
            if (auto* c = TypeCast<Canvas>(r)) drawOrder_.push_back(c);
    }
    return drawOrder_;
}

std::optional<Rect> Intersect(const std::optional<Rect>& a, Rect b) {
    // No value means unclipped, unlike an empty rectangle, which hides everything. Spans 0 to 100
    // and 150 to 200 do not meet: the width would be -50 and is held at 0.
    if (!a) return b;
    float x0 = std::max(a->xMin(), b.xMin()), y0 = std::max(a->yMin(), b.yMin());
    float x1 = std::min(a->xMax(), b.xMax()), y1 = std::min(a->yMax(), b.yMax());
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Rect ScreenBounds(const RectTransform* rt, const Affine2D& worldToScreen) {
    // The result is upright, so a rotated mask clips to the box around its corners and not to its
    // tilted shape.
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
    // Edges are rounded, not sizes, so clips sharing an edge meet without gap or overlap. On a
    // screen 600 high, y from 100 to 200.4 gives top 400, bottom 500 and height 100.
    int x0 = static_cast<int>(std::floor(clip.xMin() + 0.5f));
    int x1 = static_cast<int>(std::floor(clip.xMax() + 0.5f));
    int top = static_cast<int>(std::floor(screenHeight - clip.yMax() + 0.5f));
    int bottom = static_cast<int>(std::floor(screenHeight - clip.yMin() + 0.5f));
    return {x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
}

// True when geometry within `local` (local units), placed by `localToRender`, covers no pixel of
// `clip`. The margin absorbs the renderer's rounding of edges and the float error of placing
// the corners rather than each vertex.
bool OutsideClip(const Rect& local, const Affine2D& localToRender, const render::RectInt& clip) {
    Vector2 corners[4] = {localToRender.Apply(local.min()), localToRender.Apply({local.xMax(), local.yMin()}),
                          localToRender.Apply(local.max()), localToRender.Apply({local.xMin(), local.yMax()})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vector2& p : corners) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    // Float error grows with the numbers involved, so the margin does too. With scale 2, reach
    // 1000 and offsets 960 and 540 it is 2 + 0.00001 * 3500 = 2.035 pixels.
    float reach = std::max({std::fabs(local.xMin()), std::fabs(local.xMax()), std::fabs(local.yMin()),
                            std::fabs(local.yMax())});
    float scale = std::fabs(localToRender.a) + std::fabs(localToRender.b) + std::fabs(localToRender.c) +
                  std::fabs(localToRender.d);
    float margin = 2 + 1e-5f * (scale * reach + std::fabs(localToRender.tx) + std::fabs(localToRender.ty));
    // Any NaN makes every comparison false: drawn.
    return x1 + margin <= static_cast<float>(clip.x) || x0 - margin >= static_cast<float>(clip.x + clip.width) ||
           y1 + margin <= static_cast<float>(clip.y) || y0 - margin >= static_cast<float>(clip.y + clip.height);
}

// One switch for all canvases. When off, Render skips the bounds test and relies on the renderer's
// clip alone.
bool cullsClipped_ = true;

}  // namespace

bool Canvas::cullsClipped() { return cullsClipped_; }
void Canvas::SetCullsClipped(bool on) { cullsClipped_ = on; }

void Canvas::Awake() {
    // A canvas always has a rect (templates may add one to a plain object).
    gameObject()->AddComponent<RectTransform>();
    // Fetching the service makes sure its constructor has installed the frame hook.
    World::Current().Service<CanvasPlacement>();
}

// Places the canvas at once, so code that runs before the next Input phase already reads the right
// size.
void Canvas::OnEnable() { UpdatePlacement(Application::screenWidth(), Application::screenHeight()); }

render::Camera* Canvas::worldCamera() const { return worldCamera_.get(); }
void Canvas::SetWorldCamera(render::Camera* camera) {
    if (worldCamera_.get() == camera) return;
    worldCamera_ = camera;
    World::NoteSceneChange();
}

void Canvas::SetRenderMode(RenderMode mode) { World::SetSceneField(renderMode_, mode); }
void Canvas::SetPlaneDistance(float d) { World::SetSceneField(planeDistance_, d); }
void Canvas::SetScaleFactor(float f) { World::SetSceneField(scaleFactor_, f); }

Canvas* Canvas::parentCanvas() const {
    // Asked many times a frame (sorting, scale, camera); only a structure change moves it.
    if (parentVersion_ == World::structureVersion()) return parentCanvas_;
    // Stored before the climb, so a null answer is cached as well and a root canvas climbs once
    // per structure change. This relies on the version moving when a canvas above is enabled,
    // disabled or reparented.
    parentVersion_ = World::structureVersion();
    parentCanvas_ = nullptr;
    for (GameObject* go = gameObject()->parent(); go && !parentCanvas_; go = go->parent())
        for (auto* c : go->GetComponents<Canvas>())
            if (c->enabled()) {
                parentCanvas_ = c;
                break;
            }
    return parentCanvas_;
}

bool Canvas::isRootCanvas() const { return parentCanvas() == nullptr; }

Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    while (Canvas* p = c->parentCanvas()) c = p;
    return const_cast<Canvas*>(c);
}

// Finds the canvas whose sorting applies: the nearest one, starting here, that overrides sorting,
// otherwise the root. If A overrides with order 5 and B sits inside A without overriding, B
// reports 5.
const Canvas* Canvas::drawingCanvas() const {
    const Canvas* c = this;
    while (!c->overrideSorting_) {
        Canvas* p = c->parentCanvas();
        if (!p) break;
        c = p;
    }
    return c;
}

// Equivalent to drawingCanvas() being this canvas. Others are drawn as part of a canvas above
// them.
bool Canvas::drawsItself() const { return overrideSorting_ || isRootCanvas(); }
int Canvas::sortingLayerIndex() const { return render::SortingLayers::IndexOf(drawingCanvas()->sortingLayerName_); }
int Canvas::sortingOrder() const { return drawingCanvas()->sortingOrder_; }

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    // Nested canvases take the root's factor. On a screen space root an enabled CanvasScaler wins
    // over the stored value; in world space the scaler is ignored.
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

// Null means that world units are screen pixels. A camera canvas with no camera set also ends up
// here, matching how UpdatePlacement falls back to pixel placement.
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
    // World y points up and render y points down, so on a screen 600 high y = 100 becomes 500.
    return {1, 0, 0, -1, 0, static_cast<float>(screenHeight)};
}

Affine2D Canvas::WorldToScreen(int screenWidth, int screenHeight) const {
    if (render::Camera* cam = eventCamera()) {
        // The camera maps to a top-left origin; this flip brings the result back to the
        // bottom-left origin that clips are worked out in.
        Affine2D flip{1, 0, 0, -1, 0, static_cast<float>(screenHeight)};
        return flip * cam->WorldToRender(screenWidth, screenHeight);
    }
    return {};
}

void Canvas::UpdatePlacement(int screenWidth, int screenHeight) {
    // World space and nested canvases keep their own placement. For the rest, anchors, pivot,
    // size, rotation, position and scale are overwritten on every call, so values set by hand do
    // not last.
    if (renderMode_ == RenderMode::WorldSpace || !isRootCanvas()) return;
    auto* rt = rectTransform();
    if (!rt || screenWidth <= 0 || screenHeight <= 0) return;
    float sf = scaleFactor();
    // Written this way round so that NaN, as well as zero and negative factors, falls back to 1
    // before the division.
    if (!(sf > 0)) sf = 1;
    float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    // Size and scale cancel out: 1920x1080 with factor 1.5 gives 1280x720 units, which scaled by
    // 1.5 fill the screen again.
    rt->SetSizeDelta({w / sf, h / sf});
    rt->SetLocalRotationZ(0);
    render::Camera* cam = renderMode_ == RenderMode::ScreenSpaceCamera ? worldCamera() : nullptr;
    if (cam) {
        Vector3 c = cam->position();
        // Turns canvas units into world units. With factor 1.5 and 100 pixels per unit s is 0.015,
        // so 1280 units span 19.2 world units, which the camera shows as 1920 pixels.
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
    int w = Application::screenWidth(), h = Application::screenHeight();
    for (Canvas* c : world->Service<CanvasPlacement>().All(*world)) c->UpdatePlacement(w, h);
}

const std::vector<Canvas*>& Canvas::CanvasesInDrawOrder() {
    // Gives callers a valid reference to return when there is no world.
    static const std::vector<Canvas*> none;
    World* world = World::CurrentOrNull();
    if (!world) return none;
    return world->Service<CanvasPlacement>().InDrawOrder(*world);
}

void Canvas::Rebuild() const {
    builtVersion_ = World::structureVersion();
    nodes_.clear();
    entries_.clear();
    raycaster_ = GraphicRaycaster::For(this);
    // Node 0 stands for the canvas's own object and must exist before Walk, which fills in its
    // groups and clip but leaves its parent at the default.
    nodes_.push_back({});
    Walk(gameObject(), 0, true);
    // Sized once here, so the references CollectDrawItems takes into nodeStates_ stay valid
    // through its loop.
    nodeStates_.resize(nodes_.size());
}

// One pass over the components of each object; the first component is always the transform.
void Canvas::Walk(GameObject* go, int parentNode, bool isSelf) const {
    if (!go->activeInHierarchy()) return;
    const auto& components = go->components();
    Node node;
    node.parent = parentNode;
    Mask* mask = nullptr;
    bool clips = false;
    // Starts true on the canvas's own object, so the canvas being walked is not mistaken for a
    // nested one. Elsewhere only the first enabled canvas counts.
    bool nestedSeen = isSelf;
    // Marks where this object's graphics begin. Their node is filled in after the loop, because a
    // group or mask may come later in the component list than the graphic.
    size_t firstEntry = entries_.size();
    for (size_t i = 1; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (auto* g = TypeCast<Graphic>(c)) {
            if (g->isActiveAndEnabled()) entries_.push_back({g, 0, false, nullptr});
        } else if (auto* group = TypeCast<CanvasGroup>(c)) {
            if (group->enabled()) node.groups.push_back(group);
        } else if (auto* m = TypeCast<Mask>(c)) {
            if (m->enabled() && !mask) mask = m, clips = true;
        } else if (auto* r = TypeCast<RectMask2D>(c)) {
            clips = clips || r->enabled();
        } else if (auto* nested = TypeCast<Canvas>(c)) {
            if (nestedSeen || !nested->enabled()) continue;
            nestedSeen = true;
            // A canvas with its own sorting renders itself, so this object's entries are dropped
            // and its children are not walked; keeping them would draw them twice.
            if (nested->overrideSorting()) {
                entries_.resize(firstEntry);  // the whole object is drawn in its own slot
                return;
            }
            // A nested canvas drawn here uses its own raycaster's state. Without one the flag
            // stays unset and the value from above applies.
            if (auto* raycaster = go->GetComponent<GraphicRaycaster>()) node.raycastable = raycaster->isActiveAndEnabled();
        }
    }
    // A clip affects only what is below the object, so without children there is nothing to
    // record.
    if (clips && !go->children().empty()) node.clipRect = go->rectTransform();
    // The canvas's own object is node 0; another object gets a node only when it shapes
    // what is below it or its own graphics.
    int self = parentNode;
    bool shapes = isSelf || !node.groups.empty() || node.clipRect || node.raycastable >= 0;
    if (isSelf) {
        nodes_[0].groups = std::move(node.groups);
        nodes_[0].clipRect = node.clipRect;
        self = 0;
    } else if (shapes) {
        nodes_.push_back(std::move(node));
        self = static_cast<int>(nodes_.size()) - 1;
    }
    // Objects without a node point at the nearest one above. ownObject marks graphics sitting on
    // the node's object itself, which that object's own mask must not cut.
    for (size_t i = firstEntry; i < entries_.size(); ++i) {
        entries_[i].node = self;
        entries_[i].ownObject = shapes;
        entries_[i].mask = mask;
    }
    // An object's graphics come before its children's, so children are drawn over parents and
    // later siblings over earlier ones.
    for (auto& child : go->children()) Walk(child.get(), self, false);
}

void Canvas::CollectDrawItems(std::vector<DrawItem>& out, int screenWidth, int screenHeight) const {
    if (builtVersion_ != World::structureVersion()) Rebuild();
    NodeState root;
    // A canvas inside other objects still fades and blocks raycasts with the groups above it. No
    // clip is taken over from there.
    if (GameObject* parent = gameObject()->parent()) {
        root.alpha = CanvasGroup::EffectiveAlpha(parent);
        root.blocksRaycasts = CanvasGroup::AllowsRaycasts(parent);
    }
    root.raycastable = raycaster_ && raycaster_->isActiveAndEnabled();
    Affine2D worldToScreen = WorldToScreen(screenWidth, screenHeight);
    // Nodes come in hierarchy order, so the one above is always worked out first.
    for (size_t i = 0; i < nodes_.size(); ++i) {
        const Node& node = nodes_[i];
        const NodeState& above = node.parent < 0 ? root : nodeStates_[static_cast<size_t>(node.parent)];
        NodeState& state = nodeStates_[i];
        state.alpha = above.alpha;
        state.blocksRaycasts = above.blocksRaycasts;
        state.raycastable = node.raycastable >= 0 ? node.raycastable == 1 : above.raycastable;
        state.clipIn = above.clipOut;
        for (const CanvasGroup* group : node.groups) {
            // Such a group starts afresh and drops what was gathered so far. Under alpha 0.5, a
            // group of 0.8 normally gives 0.4, but 0.8 when it ignores its parents.
            if (group->ignoreParentGroups()) {
                state.alpha = group->alpha();
                state.blocksRaycasts = group->blocksRaycasts();
            } else {
                state.alpha *= group->alpha();
                state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts();
            }
        }
        state.clipOut = node.clipRect ? Intersect(state.clipIn, ScreenBounds(node.clipRect, worldToScreen)) : state.clipIn;
    }
    // The list may already hold another canvas's items, so depths count from here and begin at 0
    // for each canvas.
    size_t first = out.size();
    for (const Entry& e : entries_) {
        if (!e.graphic->isActiveAndEnabled()) continue;
        const NodeState& state = nodeStates_[static_cast<size_t>(e.node)];
        // A graphic hidden by its mask's setting stays in the list as not visible, so it still
        // gets a depth. Graphics on a node's own object take the clip from above it, others the
        // clip it passes down.
        out.push_back({e.graphic, state.alpha, state.blocksRaycasts, state.raycastable,
                       !(e.mask && !e.mask->showMaskGraphic()), e.ownObject ? state.clipIn : state.clipOut});
    }
    for (size_t i = first; i < out.size(); ++i) out[i].graphic->SetDepth(static_cast<int>(i - first));
}

void Canvas::Render(render::RenderContext& context) {
    if (!drawsItself()) return;
    int w = context.screenWidth, h = context.screenHeight;
    if (isRootCanvas()) UpdatePlacement(w, h);
    items_.clear();
    CollectDrawItems(items_, w, h);
    Affine2D worldToRender = WorldToRender(w, h);
    // Tracks the clip last given to the renderer, so SetClip is called only on a change. It
    // assumes that no clip is set on entry, and the end of the method restores that state.
    std::optional<render::RectInt> clip;
    culled_ = 0;
    for (const DrawItem& item : items_) {
        if (!item.visible || item.alpha <= 0) continue;
        std::optional<render::RectInt> want;
        if (item.clip) {
            want = ToRenderClip(*item.clip, h);
            // An empty clip hides the item completely, so it is skipped before any matrix work.
            if (want->width <= 0 || want->height <= 0) continue;
        }
        Affine2D localToRender = worldToRender * item.graphic->transform()->localToWorldMatrix();
        // Pixels per local unit, as the square root of the area scale: doubling both axes gives a
        // determinant of 4 and a scale of 2. The absolute value is needed because the y flip makes
        // the determinant negative.
        float pixelScale = std::sqrt(std::fabs(localToRender.a * localToRender.d - localToRender.b * localToRender.c));
        if (want && cullsClipped_) {
            std::optional<Rect> bounds = item.graphic->DrawnBounds(pixelScale);
            // Graphics that report no bounds are never culled, as nothing is known about where
            // they draw.
            if (bounds && OutsideClip(*bounds, localToRender, *want)) {
                ++culled_;
                continue;
            }
        }
        if (want != clip) {
            context.renderer.SetClip(want);
            clip = want;
        }
        item.graphic->Draw(context.renderer, localToRender, {1, 1, 1, item.alpha}, pixelScale);
    }
    if (clip) context.renderer.SetClip(std::nullopt);
}

}  // namespace engine::ui
