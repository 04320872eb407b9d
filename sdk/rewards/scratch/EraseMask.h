#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Event.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Forward.h"

namespace Zorvik::Marlo::QzSDK {

// The cover of a scratch card: a private, writable copy of the cover picture in which every
// touch and drag point clears a round brush of pixels. Drags are smoothed with a quadratic
// curve between successive points; a check five times a second measures the cleared share and,
// at the threshold, hides the mask and reports the card done. It knows nothing of rewards.
//
// The rect shows the cover at one local unit per texture pixel with its pivot at the centre:
// local (x, y) lies over column x + mWidth/2 and row y + mHeight/2, rows from the bottom.
class EraseMask : public engine::Component,
                  public engine::ui::IPointerDownHandler,
                  public engine::ui::IPointerUpHandler,
                  public engine::ui::IDragHandler {
public:
    static constexpr const char* kProgressTimer = "EraseMaskProgress";
    static constexpr float kProgressSeconds = 0.2f;
    static constexpr int kMaxSegments = 10;

    engine::Ref<engine::ui::RawImage> uiTex;
    std::shared_ptr<engine::render::Texture> tex;
    std::shared_ptr<engine::render::Texture> MyTex;
    int mWidth = 0;
    int mHeight = 0;
    bool isStartEraser = false;
    bool isEndEraser = false;
    int brushSize = 50;
    int rate = 70;
    float maxColorA = 0;
    float colorA = 0;
    engine::ui::Event<> eraserStartEvent;
    engine::ui::Event<> eraserEndEvent;
    engine::ui::Event<double> eraserProgressEvent;
    bool isLock = false;
    bool startDraw = false;
    bool twoPoints = false;
    engine::Vector2 lastPos;
    engine::Vector2 penultPos;
    float radius = 12;
    float distance = 1;
    double curFate = 0;

    // Takes a new cover picture and starts a fresh card.
    void EraseInit(std::shared_ptr<engine::render::Texture> cover);
    void SetLock(bool lock) { isLock = lock; }

    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    void OnDrag(engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(engine::ui::PointerEventData& eventData) override;
    // The same steps by screen position, for callers without an event.
    void PointerDownAt(engine::Vector2 screen);
    void DragTo(engine::Vector2 screen);
    void PointerUpAt();

    // One brush stamp at a screen point.
    void CheckPoint(engine::Vector3 screenPoint);
    // One stamp at a point of the mask's local space.
    void StampLocal(float x, float y);
    // The points of one smoothed drag step: `mid`, n − 1 inner points, `end`; the curve bends
    // toward `start`, its control point. Single precision throughout.
    static std::vector<engine::Vector2> Beizier(engine::Vector2 start, engine::Vector2 mid, engine::Vector2 end,
                                                int segments);
    // Segments of a drag of length d: d / radius truncated, within 1 … 10.
    int SegmentsFor(float d) const;
    // The progress check (on a repeating timer once scratching began).
    void getTransparentPercent();
    // The share as the check rounds it: colorA / maxColorA × 100 in single precision, rounded
    // to 2 places with ties to even.
    static double RoundedShare(float cleared, float total);

private:
    engine::Vector2 ScreenToLocal(engine::Vector2 screen) const;
};

}  // namespace Zorvik::Marlo::QzSDK
