/*
 * Lets the player rub a cover away and reports how much is gone. EraseInit must come first: it
 * makes the working copy of the cover and resets the counters. Pointer events become screen
 * points, drags are filled in with curve points, and CheckPoint turns each into a stamp that
 * clears alpha in the copy. The first stamp on the mask starts a repeating timer, which compares
 * the cleared share with `rate` and ends the erasing once it is reached.
 */
#include "sdk/rewards/scratch/EraseMask.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransformUtility.h"
#include "sdk/core/pages/SDKUIManager.h"
#include "sdk/core/startup/SDKGaming.h"
#include "sdk/rewards/minigames/MiniGameShow.h"

namespace Zorvik::Marlo::QzSDK {

using engine::Vector2;
using engine::Vector3;

void EraseMask::EraseInit(std::shared_ptr<engine::render::Texture> cover) {
    if (!uiTex) uiTex = GetComponent<engine::ui::RawImage>();
    tex = std::move(cover);
    // Without a cover the earlier copy, counters and flags stay untouched.
    if (!tex) return;
    // A cover of another size gets a copy of its own size, so no stamp writes past the pixels.
    // Either way the copy is applied; applying it again would undo an upload made ahead.
    if (!MyTex || MyTex->width() != tex->width() || MyTex->height() != tex->height()) {
        MyTex = engine::render::Texture::CopyOf(*tex);  // made ahead when the page prepared one
        mWidth = MyTex->width();
        mHeight = MyTex->height();
    } else {
        MyTex->CopyFrom(*tex);
    }
    if (auto* image = uiTex.get()) image->SetTexture(MyTex);
    // The total is the pixel count, 240000 for a 600 by 400 cover, and colorA counts the pixels
    // cleared out of it.
    maxColorA = static_cast<float>(mWidth) * static_cast<float>(mHeight);
    colorA = 0;
    // Clearing this lets the next stamp start the timer and raise the start event again for the
    // new card.
    isStartEraser = false;
    isEndEraser = false;
}

void EraseMask::OnPointerDown(engine::ui::PointerEventData& eventData) { PointerDownAt(eventData.position); }
void EraseMask::OnDrag(engine::ui::PointerEventData& eventData) { DragTo(eventData.position); }
void EraseMask::OnPointerUp(engine::ui::PointerEventData&) { PointerUpAt(); }

void EraseMask::PointerDownAt(Vector2 screen) {
    if (isLock || isEndEraser) return;
    MiniGameShow::PlaySound(SoundName::GameScratching);
    startDraw = true;
    // Every press starts a new stroke: the first drag after it only records its point, so no
    // curve joins the last stroke (or the last card) to this one.
    twoPoints = false;
    penultPos = screen;
    // The press itself stamps, so a tap without a drag already clears a disc.
    CheckPoint({screen.x, screen.y, 0});
}

// The distance is divided by the radius and cut down to a whole number: with radius 10, a distance
// of 57 gives 5 segments and 4 gives 1. The cap bounds the stamps of one long jump.
int EraseMask::SegmentsFor(float d) const {
    int n = static_cast<int>(d / radius);
    if (n < 1) n = 1;
    if (n > kMaxSegments) n = kMaxSegments;
    return n;
}

void EraseMask::DragTo(Vector2 pointer) {
    if (isLock || isEndEraser) return;
    // The first drag of a stroke, or a move no longer than `distance`, skips the curve and just
    // renews lastPos below.
    if (twoPoints && Vector2::Distance(lastPos, pointer) > distance) {
        float d = Vector2::Distance(lastPos, pointer);
        CheckPoint({pointer.x, pointer.y, 0});
        auto points = Beizier(penultPos, lastPos, pointer, SegmentsFor(d));
        for (const Vector2& p : points) CheckPoint({p.x, p.y, 0});
        lastPos = pointer;
        // Three points mean at least two segments. The last point before the end then bends the
        // next curve, so the stroke goes on in its direction; with a single segment the old
        // control point stays.
        if (points.size() >= 3) penultPos = points[points.size() - 2];
        return;
    }
    twoPoints = true;
    lastPos = pointer;
}

void EraseMask::PointerUpAt() {
    if (isLock || isEndEraser) return;
    startDraw = false;
    twoPoints = false;
}

// The curve runs from `mid` to `end`, with `start` as the control point that bends it. Four
// segments give five points; at k = 2, t is 0.5 and the weights are 0.25 for mid, 0.5 for start
// and 0.25 for end. One segment gives just mid and end.
std::vector<Vector2> EraseMask::Beizier(Vector2 start, Vector2 mid, Vector2 end, int segments) {
    std::vector<Vector2> points;
    points.reserve(static_cast<size_t>(std::max(segments, 1)) + 1);
    points.push_back(mid);
    for (int k = 1; k < segments; ++k) {
        float t = (1.0f / static_cast<float>(segments)) * static_cast<float>(k);
        float u = 1.0f - t;
        float a = u * u, b = (t + t) * u, c = t * t;
        points.push_back({a * mid.x + b * start.x + c * end.x, a * mid.y + b * start.y + c * end.y});
    }
    points.push_back(end);
    return points;
}

Vector2 EraseMask::ScreenToLocal(Vector2 screen) const {
    auto* rect = rectTransform();
    engine::Transform* space = uiTex ? uiTex->transform() : transform();
    engine::render::Camera* camera = nullptr;
    // The host's camera is preferred, then the UI manager's. With neither, the rectangle
    // conversion is tried, and if that fails the screen point is used as the world point.
    if (auto* host = SDKGaming::instance()) camera = dynamic_cast<engine::render::Camera*>(host->uiCamera.get());
    if (!camera) camera = SDKUIManager::Instance().UICamera();
    Vector3 world;
    if (camera) {
        world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    } else if (!rect || !engine::ui::RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, screen, nullptr,
                                                                                               world)) {
        world = {screen.x, screen.y, 0};
    }
    Vector3 local = space->InverseTransformPoint(world);
    return {local.x, local.y};
}

void EraseMask::CheckPoint(Vector3 screenPoint) {
    Vector2 local = ScreenToLocal({screenPoint.x, screenPoint.y});
    StampLocal(local.x, local.y);
}

void EraseMask::StampLocal(float x, float y) {
    if (!MyTex) return;
    const int halfW = mWidth / 2;
    const int halfH = mHeight / 2;
    // Coordinates count from the centre of the mask. The test is negated as a whole so that a NaN,
    // which fails every comparison, also returns before the casts to int. A stamp centred outside
    // clears nothing, even if its disc would reach in.
    if (!(x > static_cast<float>(-halfW) && x < static_cast<float>(halfW) && y > static_cast<float>(-halfH) &&
          y < static_cast<float>(halfH)))
        return;
    const int cx = static_cast<int>(x);
    const int cy = static_cast<int>(y);
    const int brush = brushSize;
    const float limit = static_cast<float>(brush) * static_cast<float>(brush);
    uint8_t* pixels = MyTex->mutablePixels().data();
    // Rows of the texture run from the top; the mask counts them from the bottom.
    for (int j = cy - brush; j < cy + brush; ++j) {
        const int py = j + halfH;
        if (py < 0 || py >= mHeight) continue;
        const float dy = static_cast<float>(j) - y;
        const float dy2 = dy * dy;
        // The row's pixels inside the disc form one run (the test grows with |i - x|): find its
        // ends near the exact edge, then settle them with the same single-precision test.
        const float rest = limit - dy2;
        if (rest < 0) continue;
        auto inside = [&](int i) {
            const float dx = static_cast<float>(i) - x;
            return dx * dx + dy2 <= limit;
        };
        const float half = std::sqrt(rest);
        // The estimate is widened by one pixel on both sides against rounding, then clamped to the
        // brush square and the mask. A width of 5 has halfW 2, so its columns run from -2 to 2.
        int lo = std::max({cx - brush, static_cast<int>(std::floor(x - half)) - 1, -halfW});
        int hi = std::min({cx + brush - 1, static_cast<int>(std::ceil(x + half)) + 1, mWidth - halfW - 1});
        while (lo <= hi && !inside(lo)) ++lo;
        while (hi >= lo && !inside(hi)) --hi;
        if (lo > hi) continue;
        // Pixels take four bytes with alpha last, hence the + 3. With a height of 400, j = 0 gives
        // py 200, which is stored as row 199 from the top.
        uint8_t* alpha = pixels + (static_cast<size_t>(mHeight - 1 - py) * static_cast<size_t>(mWidth) +
                                   static_cast<size_t>(lo + halfW)) * 4 + 3;
        for (int i = lo; i <= hi; ++i, alpha += 4) {
            // A pixel counts when it still had alpha, so overlapping stamps do not count it twice.
            if (*alpha != 0) {
                colorA += 1;
                *alpha = 0;
            }
        }
    }
    if (!isStartEraser) {
        isStartEraser = true;
        InvokeRepeating(kProgressTimer, [this] { getTransparentPercent(); }, 0, kProgressSeconds);
        eraserStartEvent.Invoke();
    }
    // Applied once after all rows, rather than for each changed pixel.
    MyTex->Apply();
}

double EraseMask::RoundedShare(float cleared, float total) {
    // One cleared pixel of three gives 33.333, which is scaled to 3333.3, rounded to 3333 and
    // returned as 33.33 in single precision.
    float share = cleared / total * 100.0f;
    // nearbyint rounds ties to the even neighbour in the default rounding mode.
    double rounded = std::nearbyint(static_cast<double>(share) * 100.0) / 100.0;
    return static_cast<double>(static_cast<float>(rounded));
}

void EraseMask::getTransparentPercent() {
    if (isEndEraser) return;
    curFate = maxColorA > 0 ? RoundedShare(colorA, maxColorA) : 0.0;
    // Raised before the end test, so listeners hear the final share before the end event.
    eraserProgressEvent.Invoke(curFate);
    if (curFate >= rate) {
        // Set before the mask is hidden and the end event raised, so a later tick or pointer event
        // returns at once.
        isEndEraser = true;
        CancelInvoke(kProgressTimer);
        gameObject()->SetActive(false);
        eraserEndEvent.Invoke();
    }
}

}  // namespace Zorvik::Marlo::QzSDK
