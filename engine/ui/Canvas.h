#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Renderable.h"

namespace engine {
class GameObject;
class RectTransform;
}

namespace engine::render {
class Camera;
}

namespace engine::ui {

class CanvasGroup;
class Graphic;
class GraphicRaycaster;
class Mask;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a UI tree and the Renderable that draws it.
//
// Draw order: the render system sorts every canvas that draws itself (root canvases and nested
// canvases with overrideSorting) by (sorting layer, sorting order, hierarchy order). Within a
// canvas, graphics draw in hierarchy order; nested canvases without overrideSorting draw inline
// in that order, nested ones with overrideSorting are skipped (drawn in their own slot).
//
// Placement of a root canvas (done each frame before input and before drawing):
// - ScreenSpaceOverlay: its rect is the screen in canvas units (screen / scaleFactor) and its
//   world space is screen pixels (bottom-left origin): position (w/2, h/2), scale scaleFactor.
// - ScreenSpaceCamera: the same rect, centred on worldCamera at z = planeDistance and scaled
//   so it exactly covers the camera's view: one canvas unit is scaleFactor / pixelsPerUnit world
//   units, i.e. 1/192 for the 1080x1920 reference with an orthographic size of 5, so world
//   objects (colliders, balls) and UI line up. Without a worldCamera it behaves as an overlay.
// - WorldSpace: left where it is put; its size is its own sizeDelta.
class Canvas : public render::Renderable {
public:
    // World units per canvas unit at the reference resolution (camera half-height 5, 1920 high).
    static constexpr float kReferenceWorldScale = 1.0f / 192.0f;
    static constexpr float kReferencePixelsPerUnit = 100;

    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode);
    render::Camera* worldCamera() const;
    void SetWorldCamera(render::Camera* camera);
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float d);

    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { SetOrderField(sortingLayerName_, std::move(name)); }
    // The order as set on this canvas (sortingOrder() answers the effective one).
    int ownSortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { SetOrderField(sortingOrder_, order); }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool on) { SetOrderField(overrideSorting_, on); }

    // Effective sorting: a root canvas or an overriding nested canvas uses its own values; any
    // other nested canvas answers those of the canvas it is drawn in.
    int sortingLayerIndex() const override;
    int sortingOrder() const override;
    bool drawsItself() const override;

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The enabled canvas above this one (null for a root).
    Canvas* parentCanvas() const;
    // The canvas that draws this one's graphics (itself when it draws itself).
    const Canvas* drawingCanvas() const;

    // Canvas units to screen pixels (from the CanvasScaler; SetScaleFactor without one).
    float scaleFactor() const;
    void SetScaleFactor(float f);
    // World units per canvas unit of this canvas tree (the root's world scale).
    float CanvasToWorldScale() const;

    // The camera pointer positions are seen through: null for an overlay (and a camera canvas
    // without a camera), worldCamera (or Camera::main()) otherwise.
    render::Camera* eventCamera() const;
    // World space of this canvas tree to render pixels (top-left origin) and to screen pixels
    // (bottom-left origin), for a screen of the given size.
    Affine2D WorldToRender(int screenWidth, int screenHeight) const;
    Affine2D WorldToScreen(int screenWidth, int screenHeight) const;

    // Sizes and places a root canvas for the screen (no-op for nested and world-space canvases).
    void UpdatePlacement(int screenWidth, int screenHeight);
    // UpdatePlacement on every root canvas of the current world, for Application's screen size.
    static void UpdateAllPlacements();

    // One graphic as this canvas draws it: the accumulated group alpha, whether groups let
    // pointer hits through, whether a raycaster covers it, and the clip of masks above it
    // (screen pixels, bottom-left origin).
    struct DrawItem {
        Graphic* graphic = nullptr;
        float alpha = 1;
        bool blocksRaycasts = true;
        bool raycastable = false;
        bool visible = true;  // false for a mask graphic that is hidden (it still takes hits)
        std::optional<Rect> clip;
    };
    // The graphics this canvas draws, in draw order (it must draw itself). Updates each
    // graphic's depth().
    void CollectDrawItems(std::vector<DrawItem>& out, int screenWidth, int screenHeight) const;

    // Every canvas that draws itself in the current world, in draw order (back to front).
    // Kept until the world's structure changes.
    static const std::vector<Canvas*>& CanvasesInDrawOrder();

    // Render skips a graphic whose drawn bounds (DrawnBounds, placed on the screen) lie wholly
    // outside its clip: what the renderer would clip away entirely is never sent. On by
    // default; off sends every graphic, for comparing the two.
    static bool cullsClipped();
    static void SetCullsClipped(bool on);
    // Graphics skipped that way in this canvas's last Render.
    int culledLastFrame() const { return culled_; }

    void Render(render::RenderContext& context) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    // The canvas tree as last walked, kept until the world's structure changes: its graphics in
    // draw order, and the objects above them whose groups, masks or raycasters shape how they
    // draw (their values, and the clips, are read again every frame).
    struct Node {
        int parent = -1;  // the nearest shaping object above (-1: none)
        std::vector<CanvasGroup*> groups;
        RectTransform* clipRect = nullptr;  // clips its children to this rect
        int raycastable = -1;               // a nested canvas's own raycaster: 0 off, 1 on
    };
    struct Entry {
        Graphic* graphic = nullptr;
        int node = 0;
        bool ownObject = false;  // on the node's own object: inside the clip above it, not its own
        Mask* mask = nullptr;    // a mask on the graphic's object (hides it unless shown)
    };
    struct NodeState {
        float alpha = 1;
        bool blocksRaycasts = true;
        bool raycastable = false;
        std::optional<Rect> clipIn, clipOut;
    };
    void Rebuild() const;
    void Walk(GameObject* go, int node, bool isSelf) const;

    mutable std::vector<Node> nodes_;
    mutable std::vector<Entry> entries_;
    mutable std::vector<NodeState> nodeStates_;
    mutable GraphicRaycaster* raycaster_ = nullptr;
    mutable uint64_t builtVersion_ = 0;
    mutable Canvas* parentCanvas_ = nullptr;
    mutable uint64_t parentVersion_ = 0;

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<render::Camera> worldCamera_;
    float planeDistance_ = 100;
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1;
    std::vector<DrawItem> items_;
    int culled_ = 0;
};

}  // namespace engine::ui
