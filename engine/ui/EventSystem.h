#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine::ui {

// Turns the frame's pointer input into events on UI objects, at World::Phase::Input.
// Without an enabled EventSystem in the world, input is not dispatched (the app makes one).
//
// Each pointer press goes to the nearest handler at or above the topmost graphic hit: down,
// then up to the same object; a click when released over the same click handler; a drag
// (begin/drag/end) to the nearest drag handler once the pointer moved past the drag threshold,
// which also cancels the click. Enter/exit follow the object under the pointer.
//
// A pointer is ray cast once per move, press or release. A still mouse is cast again only when
// something that decides its hit may have changed (World::sceneVersion, the screen's size, a
// camera's size), so hover follows UI that moves under it.
class EventSystem : public Component {
public:
    // The most recently enabled EventSystem of the current world (null: none).
    static EventSystem* current();

    // Pixels at the reference resolution (1080x1920); scaled with the screen.
    int pixelDragThreshold() const { return dragThreshold_; }
    void SetPixelDragThreshold(int pixels) { dragThreshold_ = pixels; }
    float EffectiveDragThreshold() const;

    // Every graphic under a screen point that takes hits, nearest (topmost drawn) first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPosition) const;
    // The same without an EventSystem component.
    static std::vector<RaycastResult> Raycast(Vector2 screenPosition);
    // The same into the caller's list (cleared first): a caller that keeps the list casts every
    // frame without allocating.
    static void Raycast(Vector2 screenPosition, std::vector<RaycastResult>& results);

    // True when the pointer is over something that takes hits (pointer -1: the mouse).
    bool IsPointerOverGameObject(int pointerId = -1) const;

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    // Sends deselect to the old selection and select to the new one.
    void SetSelectedGameObject(GameObject* go);

    // The state kept for a pointer (null when it has not been seen).
    const PointerEventData* pointerData(int pointerId) const;

    // A press of this frame as it was dispatched: which pointer, where, and what its ray cast
    // hit. `hitSomething` tells a press on empty screen from one whose object has gone since.
    struct Press {
        int pointerId = -1;
        Vector2 position;
        bool hitSomething = false;
        Ref<GameObject> hit;
    };
    // This frame's presses in order (kept from one Input phase to the next), so code that
    // reacts to "the pointer went down" can tell whether the press landed on it or on
    // something drawn above it.
    const std::vector<Press>& pressesThisFrame() const { return presses_; }

    // One frame of input (the Input phase calls this on the current EventSystem).
    void Process();

    // Ray casts made for pointers so far.
    uint64_t rayCasts() const { return rayCasts_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Pointer {
        PointerEventData data;
        bool pressed = false;
        bool touch = false;
    };
    Pointer& PointerFor(int pointerId, bool touch);
    void MoveTo(Pointer& p, Vector2 position);
    void HandleMove(Pointer& p, Vector2 position);
    void HandlePress(Pointer& p);
    void HandleRelease(Pointer& p);
    void HandleDrag(Pointer& p);
    void UpdateHover(PointerEventData& data, GameObject* newEnter);
    void Hit(PointerEventData& data);
    void ReleaseAll();
    // What the mouse's last cast saw; equal now, a cast at `position` would answer the same.
    struct CastKey {
        uint64_t sceneVersion = 0;
        Vector2 position;
        int screenWidth = 0, screenHeight = 0;
        bool operator==(const CastKey&) const = default;
    };
    CastKey CurrentCastKey(Vector2 position);
    bool LastCastStands(Vector2 position);
    // Every hit (or only the topmost) into `results`, nearest first.
    static void RaycastInto(Vector2 screenPosition, std::vector<RaycastResult>& results, bool topmostOnly);

    int dragThreshold_ = 10;
    int hookId_ = 0;
    std::map<int, Pointer> pointers_;
    std::vector<Press> presses_;
    bool mouseSeen_ = false;
    Ref<GameObject> selected_;
    std::vector<RaycastResult> hits_;
    uint64_t rayCasts_ = 0;
    bool castKeyValid_ = false;
    CastKey castKey_;
    // The cameras' sizes at that cast (a camera's size is a plain field, noted by no setter).
    std::vector<float> castCameraSizes_, cameraSizes_;
};

}  // namespace engine::ui
