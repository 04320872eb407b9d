// The scratch-off mask: brush stamps, drag smoothing, the cleared share and its end, driven by
// local stamps for the geometry and by synthetic pointer input for the strokes.
#include "sdk/rewards/scratch/EraseMask.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/TestInput.h"
#include "tests/support/EngineTest.h"

namespace Zorvik::Marlo::QzSDK {
namespace {

using engine::Vector2;

class EraseMaskTest : public engine::test::EngineTest {
protected:
    // A 200 x 100 opaque cover at one canvas unit a pixel, centred on a 1080 x 1920 overlay
    // canvas (on the 1080 x 1920 test screen one canvas unit is one screen pixel).
    EraseMaskTest() {
        canvas = engine::test::MakeCanvas();
        go = canvas->gameObject()->AddChild("Mask");
        go->rectTransform()->SetSizeDelta({200, 100});
        go->AddComponent<engine::ui::RawImage>();
        mask = go->AddComponent<EraseMask>();
        mask->brushSize = 10;
        mask->eraserStartEvent.AddListener([this] { ++starts; });
        mask->eraserEndEvent.AddListener([this] { ++ends; });
        mask->eraserProgressEvent.AddListener([this](double p) { progress.push_back(p); });
        mask->EraseInit(Cover(200, 100));
        Step();
    }

    static std::shared_ptr<engine::render::Texture> Cover(int w, int h) {
        return engine::render::Texture::Create(w, h, {0.5f, 0.5f, 0.5f, 1});
    }

    // Cleared pixels of the working copy, counted from the pixels themselves.
    int Cleared() const {
        int n = 0;
        const auto& px = mask->MyTex->pixels();
        for (size_t i = 3; i < px.size(); i += 4) n += px[i] == 0;
        return n;
    }
    // Alpha of the pixel at column x, row y counted from the bottom.
    int AlphaAt(int x, int y) const { return mask->MyTex->GetPixel(x, mask->mHeight - 1 - y).a > 0 ? 1 : 0; }

    // The screen point over local point (x, y) of the mask.
    Vector2 Screen(float x, float y) const {
        return engine::ui::RectTransformUtility::WorldToScreenPoint(nullptr, go->transform()->TransformPoint({x, y, 0}));
    }

    engine::ui::Canvas* canvas = nullptr;
    engine::GameObject* go = nullptr;
    EraseMask* mask = nullptr;
    int starts = 0, ends = 0;
    std::vector<double> progress;
};

TEST_F(EraseMaskTest, APressClearsOneDiscAndStartsTheCardOnce) {
    engine::test::TapAt(Screen(0, 0));
    // A disc of radius 10 on whole pixels: the (2r)² square holds the pixels within r.
    int disc = 0;
    for (int j = -10; j < 10; ++j)
        for (int i = -10; i < 10; ++i) disc += static_cast<float>(i * i + j * j) <= 100.0f;
    EXPECT_EQ(Cleared(), disc);
    EXPECT_EQ(mask->colorA, static_cast<float>(disc));
    EXPECT_EQ(AlphaAt(100, 50), 0);
    EXPECT_EQ(AlphaAt(100, 61), 1);
    engine::test::TapAt(Screen(0, 0));
    EXPECT_EQ(mask->colorA, static_cast<float>(disc)) << "cleared pixels count once";
    EXPECT_EQ(starts, 1);
}

TEST_F(EraseMaskTest, AStampClearsExactlyThePixelsOfTheSinglePrecisionDiscTest) {
    mask->brushSize = 50;
    for (Vector2 p : {Vector2{0.3f, -0.7f}, Vector2{-97.25f, 12.5f}, Vector2{33.9f, 49.99f}, Vector2{-0.5f, -49.5f}}) {
        mask->EraseInit(Cover(200, 100));
        mask->StampLocal(p.x, p.y);
        // The stamp as written out: every pixel of the square, the disc test, the bounds.
        const int cx = static_cast<int>(p.x), cy = static_cast<int>(p.y), b = mask->brushSize;
        int expected = 0;
        for (int j = cy - b; j < cy + b; ++j)
            for (int i = cx - b; i < cx + b; ++i) {
                const float dx = static_cast<float>(i) - p.x, dy = static_cast<float>(j) - p.y;
                const bool disc = dx * dx + dy * dy <= static_cast<float>(b) * static_cast<float>(b);
                const int px = i + 100, py = j + 50;
                if (px < 0 || px >= 200 || py < 0 || py >= 100) continue;
                EXPECT_EQ(AlphaAt(px, py), disc ? 0 : 1) << p.x << "," << p.y << " pixel " << px << "," << py;
                expected += disc;
            }
        EXPECT_EQ(Cleared(), expected) << p.x << "," << p.y;
        EXPECT_EQ(mask->colorA, static_cast<float>(expected));
    }
}

TEST_F(EraseMaskTest, StampsAtTheEdgeStayInsideAndOutsideStampsChangeNothing) {
    const uint64_t version = mask->MyTex->version();
    mask->StampLocal(100, 0);   // on the right edge: outside (strict)
    mask->StampLocal(0, -50);   // on the bottom edge
    mask->StampLocal(300, 300);
    EXPECT_EQ(Cleared(), 0);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(mask->MyTex->version(), version) << "no upload for a point outside";

    mask->StampLocal(99.5f, 49.5f);  // the top-right corner
    EXPECT_GT(Cleared(), 0);
    EXPECT_EQ(AlphaAt(199, 99), 0);
    // Nothing wrapped to the opposite edges.
    for (int y = 0; y < 100; ++y) EXPECT_EQ(AlphaAt(0, y), 1) << y;
    for (int x = 0; x < 200; ++x) EXPECT_EQ(AlphaAt(x, 0), 1) << x;
    EXPECT_EQ(mask->MyTex->version(), version + 1) << "one upload per stamp inside";
}

TEST_F(EraseMaskTest, DragSegmentsFollowTheDistanceUpToTen) {
    struct Case {
        float d;
        int segments;
    };
    for (const Case& c : {Case{20, 1}, Case{130, 10}, Case{300, 10}, Case{12, 1}, Case{36, 3}}) {
        EXPECT_EQ(mask->SegmentsFor(c.d), c.segments) << c.d;
        auto points = EraseMask::Beizier({0, 0}, {1, 1}, {c.d, 1}, mask->SegmentsFor(c.d));
        ASSERT_EQ(points.size(), static_cast<size_t>(c.segments + 1)) << c.d;
        EXPECT_EQ(points.front(), Vector2(1, 1));
        EXPECT_EQ(points.back(), Vector2(c.d, 1));
    }
    // A quadratic point in single precision: t = 0.5 → 0.25 mid + 0.5 start + 0.25 end.
    auto mid = EraseMask::Beizier({4, 8}, {0, 0}, {8, 0}, 2);
    EXPECT_EQ(mid[1], Vector2(4, 4));
}

TEST_F(EraseMaskTest, AStrokeIsSmoothedAndAShortMoveIsOnlyRecorded) {
    auto move = [&](float x) {
        engine::test::PointerMove(Screen(x, 0));
        Step();
    };
    engine::test::PointerDown(Screen(-80, 0));
    Step();
    const float afterPress = mask->colorA;
    ASSERT_GT(afterPress, 0);
    move(-70);  // the first drag only records its point
    EXPECT_EQ(mask->colorA, afterPress);
    move(-69.5f);  // within `distance`: recorded again, nothing drawn
    EXPECT_EQ(mask->colorA, afterPress);
    move(40);
    engine::test::PointerUp(Screen(40, 0));
    Step();
    // The stroke cleared a band from the press to the last point, and nothing past it.
    for (int x = 20; x <= 140; x += 10) EXPECT_EQ(AlphaAt(x, 50), 0) << x;
    EXPECT_EQ(AlphaAt(180, 50), 1);
}

TEST_F(EraseMaskTest, TheNextPressStartsAFreshStrokeEvenAfterTheEndMidDrag) {
    mask->PointerDownAt(Screen(-80, 0));
    mask->DragTo(Screen(-75, 0));
    mask->DragTo(Screen(-70, 0));
    // The card ends while the finger is still down; the release is then ignored.
    mask->rate = 1;
    mask->getTransparentPercent();
    ASSERT_EQ(ends, 1);
    mask->PointerUpAt();

    // The next card: a press far from the old stroke and one drag must not join the two.
    go->SetActive(true);
    mask->rate = 70;
    mask->EraseInit(Cover(200, 100));
    mask->PointerDownAt(Screen(60, 30));
    mask->DragTo(Screen(70, 30));
    mask->PointerUpAt();
    EXPECT_EQ(AlphaAt(30, 50), 1) << "no strip from the old card's last point";
    EXPECT_EQ(AlphaAt(100, 65), 1);
    EXPECT_EQ(AlphaAt(160, 80), 0);
}

TEST_F(EraseMaskTest, TheEndComesAtTheFirstCheckAtOrAboveTheRate) {
    mask->StampLocal(0, 0);
    ASSERT_EQ(starts, 1);
    Step();
    ASSERT_EQ(progress.size(), 1u) << "the first check runs at once";
    mask->colorA = 13999;  // 69.995 % is 69.99499… in single precision: 69.99
    StepSeconds(0.2);
    EXPECT_EQ(ends, 0) << mask->curFate;
    EXPECT_EQ(mask->curFate, static_cast<double>(69.99f));
    EXPECT_EQ(progress.size(), 2u) << "then every 0.2 s";
    mask->colorA = 14000;  // 70.00: the end
    StepSeconds(0.2);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(mask->curFate, 70.0);
    EXPECT_FALSE(go->activeSelf()) << "the mask hides itself";
    const size_t checks = progress.size();
    StepSeconds(1);
    EXPECT_EQ(ends, 1) << "once per cover";
    EXPECT_EQ(progress.size(), checks) << "the check stopped";
    // Touches after the end change nothing until the next cover.
    const float cleared = mask->colorA;
    mask->PointerDownAt(Screen(50, 0));
    EXPECT_EQ(mask->colorA, cleared);
}

TEST_F(EraseMaskTest, TheShareIsRoundedToTwoPlacesTiesToEven) {
    EXPECT_EQ(EraseMask::RoundedShare(14000, 20000), static_cast<double>(70.0f));
    EXPECT_EQ(EraseMask::RoundedShare(13999, 20000), static_cast<double>(69.99f)) << "below 69.995 in single precision";
    EXPECT_EQ(EraseMask::RoundedShare(1, 3), static_cast<double>(33.33f));
    EXPECT_EQ(EraseMask::RoundedShare(1, 8), static_cast<double>(12.5f));
    // 0.125 % is a tie in binary: it goes to the even neighbour 0.12.
    EXPECT_EQ(EraseMask::RoundedShare(1, 800), static_cast<double>(0.12f));
}

TEST_F(EraseMaskTest, LockedInputIsDroppedAndALaterCoverOfAnotherSizeGetsItsOwnCopy) {
    mask->SetLock(true);
    engine::test::TapAt(Screen(0, 0));
    EXPECT_EQ(mask->colorA, 0);
    mask->SetLock(false);

    mask->EraseInit(Cover(300, 300));
    EXPECT_EQ(mask->mWidth, 300);
    EXPECT_EQ(mask->mHeight, 300);
    EXPECT_EQ(mask->maxColorA, 90000);
    mask->StampLocal(140, 140);  // beyond the first cover's size: stays inside this one
    EXPECT_GT(mask->colorA, 0);
    EXPECT_EQ(Cleared(), static_cast<int>(mask->colorA));
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDK
