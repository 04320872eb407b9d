/*
 * Runs particle systems for set amounts of time and checks their counts, movement and drawn
 * geometry. Make builds a system that waits for Play and has a fixed seed; a test then sets its
 * fields, starts it and advances it with StepSeconds or Simulate. For the drawing tests a
 * RecordingRenderer takes the place of a real one and collects vertices, whose average gives the
 * position on a 1080x1920 target. The last test goes through the render system itself and also
 * checks the sorting order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/TestInput.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Keeps the geometry it is asked to draw.
class RecordingRenderer : public render::Renderer {
public:
    int width() const override { return 1080; }
    int height() const override { return 1920; }
    void Resize(int, int) override {}
    void BeginFrame(Color) override {}
    void SetClip(std::optional<render::RectInt>) override {}
    // Texture and indices are dropped. Vertices pile up over calls and frames, because BeginFrame
    // does not clear them, so a fresh recorder is needed for each separate measurement.
    void DrawGeometry(const render::Texture*, const std::vector<render::Vertex>& v, const std::vector<int>&) override {
        vertices.insert(vertices.end(), v.begin(), v.end());
    }
    void EndFrame() override {}
    std::vector<uint8_t> ReadPixels() override { return {}; }

    // Centre of the quads drawn.
    Vector2 Center() const {
        // The mean of the four corners is the middle of a quad, and equal-sized quads average to
        // the middle of the group. With nothing drawn it returns (0, 0) instead of dividing by
        // zero.
        Vector2 sum{};
        for (auto& v : vertices) sum += v.position;
        return vertices.empty() ? sum : sum / static_cast<float>(vertices.size());
    }
    std::vector<render::Vertex> vertices;
};

class ParticleTest : public test::EngineTest {
protected:
    // With a parent the object is a UI object under it, otherwise a plain world object. Turning
    // playOnAwake off lets tests change fields and then start at a known moment.
    ParticleSystem* Make(Transform* parent = nullptr) {
        auto* go = parent ? GameObject::CreateUI("Sparks", parent) : GameObject::Create("Sparks");
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->playOnAwake = false;
        ps->SetRandomSeed(7);
        return ps;
    }
    // Calls Render directly with a new recorder, so no time passes and earlier draws do not mix
    // in. It needs a main camera.
    Vector2 DrawnCenter(ParticleSystem* ps) {
        RecordingRenderer r;
        render::RenderContext ctx{r, *render::Camera::main(), 1080, 1920};
        ps->Render(ctx);
        return r.Center();
    }
};

// The duration ends at 0.2 seconds but the particles live for 0.5, so the stop action has to wait
// for the last particle, not for the end of emission.
TEST_F(ParticleTest, BurstFadesOutAndTheSystemGoesInactive) {
    auto* ps = Make();
    ps->burstCount = 12;
    ps->duration = 0.2f;  // a burst, then only the particles' lives remain
    ps->startLifetime = 0.5f;
    ps->stopAction = ParticleSystem::StopAction::Disable;
    ps->Play();
    EXPECT_EQ(ps->particleCount(), 12);
    EXPECT_TRUE(ps->isPlaying());

    StepSeconds(0.25);
    // An ASSERT, since the next line reads the first particle.
    ASSERT_EQ(ps->particleCount(), 12);
    // Half of the life has passed, 0.25 of 0.5 seconds, so the alpha should be about half.
    EXPECT_NEAR(ps->ColorOf(ps->particles()[0]).a, 0.5f, 0.05f);

    StepSeconds(0.3);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->gameObject()->activeSelf()) << "the stop action turned the effect off";
}

// The burst comes with the first frame rather than inside AddComponent, which is why a burstCount
// set in between is still used.
TEST_F(ParticleTest, PlayOnAwakeBurstsWhenStarted) {
    auto* go = GameObject::Create("Confetti");
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->burstCount = 5;
    EXPECT_EQ(ps->particleCount(), 0) << "fields set after AddComponent still count";
    Step();
    EXPECT_EQ(ps->particleCount(), 5);
}

// Speed and lifetime are ranges, so the outcome depends on the random numbers drawn. The second
// run with 42 follows the first and must still match it, so the systems may not share a random
// sequence.
TEST_F(ParticleTest, SameSeedReplaysTheSameEffect) {
    auto run = [&](uint32_t seed) {
        auto* ps = Make();
        ps->startSpeed = {100, 400};
        ps->startLifetime = {1, 2};
        ps->SetRandomSeed(seed);
        ps->Play();
        ps->Simulate(0.3f);
        std::vector<Vector2> out;
        for (auto& p : ps->particles()) out.push_back(p.position);
        return out;
    };
    auto a = run(42), b = run(42), c = run(43);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST_F(ParticleTest, DirectionSpeedAndGravity) {
    auto* ps = Make();
    // No spread means that every particle leaves exactly along the direction, in degrees with 90
    // pointing up.
    ps->spread = 0;
    ps->direction = 90;
    ps->startSpeed = 100;
    ps->burstCount = 3;
    ps->gravity = {0, -200};
    ps->Play();
    for (auto& p : ps->particles()) {
        EXPECT_NEAR(p.velocity.x, 0, 1e-3f);
        EXPECT_NEAR(p.velocity.y, 100, 1e-3f);
    }
    StepSeconds(0.5);
    for (auto& p : ps->particles()) {
        // 100 - 200 * 0.5 = 0. The tolerance of 4 equals 0.02 seconds of gravity, which leaves
        // room for stepping in frames.
        EXPECT_NEAR(p.velocity.y, 0, 4) << "gravity has eaten the upward speed";
        // The exact rise would be 100 * 0.5 - 100 * 0.25 = 25; the lower bound allows for stepwise
        // movement.
        EXPECT_GT(p.position.y, 15);
    }

    auto* cone = Make();
    cone->direction = 0;
    cone->spread = 60;
    cone->burstCount = 50;
    cone->Play();
    for (auto& p : cone->particles()) {
        float angle = std::atan2(p.velocity.y, p.velocity.x) * Mathf::Rad2Deg;
        // The spread is the full angle of the cone, so 60 allows 30 to either side of the
        // direction; the extra 0.001 absorbs rounding in atan2.
        EXPECT_LE(std::fabs(angle), 30.001f);
    }
}

// Bursts fall at 0 and 0.5 seconds, giving 10 particles at 0.55. Stop prevents the next burst at
// 1.0, but the living ones remain at 1.55, and the second burst dies at 2.5, before the check at
// 2.65.
TEST_F(ParticleTest, LoopingBurstsEachCycleUntilStopped) {
    auto* ps = Make();
    ps->loop = true;
    ps->duration = 0.5f;
    ps->burstCount = 5;
    ps->startLifetime = 2;
    ps->Play();
    StepSeconds(0.55);
    EXPECT_EQ(ps->particleCount(), 10);
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    StepSeconds(1.0);
    EXPECT_EQ(ps->particleCount(), 10) << "live particles finish their lives";
    StepSeconds(1.1);
    EXPECT_EQ(ps->particleCount(), 0);
    ps->Play();
    // Passing true also removes the particles that Play has just emitted.
    ps->Stop(true);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleTest, RateOverTimeAndEmit) {
    auto* ps = Make();
    ps->burstCount = 0;
    ps->rateOverTime = 60;
    // Duration and lifetime are both well over the second simulated, so nothing ends or dies while
    // the count is taken.
    ps->duration = 10;
    ps->startLifetime = 5;
    ps->Play();
    StepSeconds(1.0);
    EXPECT_NEAR(ps->particleCount(), 60, 1);
    ps->Stop();
    ps->Emit(3);
    EXPECT_NEAR(ps->particleCount(), 63, 1) << "Emit works while stopped";
    // The cap is now below the number alive. Existing particles stay, and Emit adds none.
    ps->maxParticles = 10;
    ps->Emit(5);
    EXPECT_NEAR(ps->particleCount(), 63, 1) << "no more past the cap";
}

TEST_F(ParticleTest, CanvasParticlesDrawThroughTheCanvasAndFollowOrNot) {
    Canvas* canvas = test::MakeCanvas();
    for (auto space : {ParticleSystem::SimulationSpace::Local, ParticleSystem::SimulationSpace::World}) {
        SCOPED_TRACE(static_cast<int>(space));
        auto* ps = Make(canvas->transform());
        ps->simulationSpace = space;
        // Without speed the particles stay where they were emitted, so any shift in the drawn
        // centre comes from moving the object.
        ps->startSpeed = 0;
        ps->burstCount = 4;
        ps->Play();
        // Overlay canvas at scale 1: canvas centre (0, 0) is render pixel (540, 960).
        Vector2 c = DrawnCenter(ps);
        EXPECT_NEAR(c.x, 540, 0.01f);
        EXPECT_NEAR(c.y, 960, 0.01f);

        ps->rectTransform()->SetAnchoredPosition({100, 50});
        c = DrawnCenter(ps);
        bool follows = space == ParticleSystem::SimulationSpace::Local;
        // In local space the particles move along with the object: 540 + 100 = 640 and 960 - 50 =
        // 910. In world space they remain where they were emitted.
        EXPECT_NEAR(c.x, follows ? 640 : 540, 0.01f);
        EXPECT_NEAR(c.y, follows ? 910 : 960, 0.01f) << "render y runs down";
        DestroyImmediate(ps->gameObject());
    }
}

TEST_F(ParticleTest, WorldParticlesDrawThroughTheCamera) {
    auto* ps = Make();
    ps->transform()->SetPosition({1, 2, 0});
    ps->startSpeed = 0;
    ps->startSize = 0.5f;
    ps->burstCount = 1;
    ps->Play();
    RecordingRenderer r;
    render::RenderContext ctx{r, *render::Camera::main(), 1080, 1920};
    ps->Render(ctx);
    // 192 pixels per world unit (half-height 5 on 1920 pixels).
    EXPECT_NEAR(r.Center().x, 540 + 192, 0.01f);
    EXPECT_NEAR(r.Center().y, 960 - 2 * 192, 0.01f);
    // One particle is one quad of four vertices; the ASSERT protects the indexing below it.
    ASSERT_EQ(r.vertices.size(), 4u);
    // Corners 0 and 2 lie on opposite sides of the quad, so their x distance is its width: 0.5 *
    // 192 = 96.
    EXPECT_NEAR(r.vertices[2].position.x - r.vertices[0].position.x, 96, 0.01f) << "half a unit wide";
}

TEST_F(ParticleTest, DrawsInItsOwnSortingSlot) {
    Canvas* canvas = test::MakeCanvas();
    auto* ps = Make(canvas->transform());
    ps->SetSortingLayerName("Top");
    ps->SetSortingOrder(3);
    EXPECT_EQ(ps->sortingLayerIndex(), render::SortingLayers::IndexOf("Top"));
    auto order = render::RenderSystem::CollectRenderables();
    // Gives the position in drawing order, or the list's size if the object is absent, which the
    // ASSERT rules out before the positions are compared.
    auto at = [&](render::Renderable* r) { return std::find(order.begin(), order.end(), r) - order.begin(); };
    ASSERT_NE(at(ps), static_cast<long>(order.size()));
    EXPECT_GT(at(ps), at(canvas)) << "above the canvas it sits in";

    ps->burstCount = 3;
    ps->Play();
    auto& rs = world->Service<render::RenderSystem>();
    auto recorder = std::make_unique<RecordingRenderer>();
    // The pointer is taken before ownership moves to the render system, and is valid only while
    // that system keeps the recorder.
    RecordingRenderer* rec = recorder.get();
    rs.SetRenderer(std::move(recorder));
    Step();
    // Three particles make 12 vertices; at least, because the recorder keeps whatever else the
    // frame draws as well.
    EXPECT_GE(rec->vertices.size(), 12u) << "the render system drew the particles";
}

}  // namespace
