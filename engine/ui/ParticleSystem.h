#pragma once
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderable.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine::ui {

// A small sprite particle effect: bursts (and optionally a steady rate) of particles that fly
// out in a cone, fall with gravity and fade out, drawn in its own sorting slot.
//
// Units are the local units of its transform: canvas units under a Canvas (drawn through the
// canvas's mapping to the screen), world units otherwise (drawn through the camera). With
// SimulationSpace::Local the particles move with the transform; with World they stay where
// they were emitted. Randomness comes from a seedable generator, so a given seed replays.
class ParticleSystem : public render::Renderable {
public:
    struct Range {
        float min = 0, max = 0;
        constexpr Range() = default;
        constexpr Range(float v) : min(v), max(v) {}  // NOLINT: a constant
        constexpr Range(float lo, float hi) : min(lo), max(hi) {}
    };
    struct Particle {
        Vector2 position, velocity, acceleration;
        float rotation = 0, angularVelocity = 0;
        float size = 0, lifetime = 1, age = 0;
        Color color;
    };
    enum class SimulationSpace { Local, World };
    // What happens once a finished system's last particle is gone.
    enum class StopAction { None, Disable, Destroy };

    float duration = 1;
    bool loop = false;
    bool playOnAwake = true;  // plays when the component starts
    Range startLifetime{1};
    Range startSpeed{300};
    Range startSize{24};
    Range startRotation{0};      // degrees
    Range angularVelocity{0};    // degrees per second
    Color startColor = Color::white();
    Vector2 gravity{0, 0};       // units per second squared, y up
    float direction = 90;        // degrees: 0 is +x, 90 is up
    float spread = 360;          // full width of the cone, degrees
    float shapeRadius = 0;       // particles start within this circle
    int burstCount = 20;         // emitted at the start of every cycle
    float rateOverTime = 0;      // particles per second while emitting
    int maxParticles = 1000;
    bool fadeOut = true;         // alpha falls to 0 over each particle's life
    float endSizeMultiplier = 1; // size at the end of life, relative to the start
    SimulationSpace simulationSpace = SimulationSpace::Local;
    StopAction stopAction = StopAction::None;
    bool useUnscaledTime = false;
    // Null draws plain squares.
    std::shared_ptr<render::Sprite> sprite;

    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { SetOrderField(sortingLayerName_, std::move(name)); }
    void SetSortingOrder(int order) { SetOrderField(sortingOrder_, order); }
    int sortingLayerIndex() const override;
    int sortingOrder() const override { return sortingOrder_; }

    // Starts a cycle (emitting its burst now); a playing system keeps going.
    void Play();
    // Stops emitting; live particles finish their lives unless `clear`.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    // Emits `count` particles now, playing or not.
    void Emit(int count);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Seconds into the current cycle.
    float time() const { return time_; }

    void SetRandomSeed(uint32_t seed);
    uint32_t randomSeed() const { return seed_; }

    // The colour and size a particle is drawn with at its age.
    Color ColorOf(const Particle& p) const;
    float SizeOf(const Particle& p) const;

    // Advances the simulation (Update does this with the frame's delta time).
    void Simulate(float dt);

    void Render(render::RenderContext& context) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    float Random01();
    float Pick(const Range& r);
    void Finish();

    std::vector<Particle> particles_;
    std::mt19937 rng_;
    uint32_t seed_ = 0;
    float time_ = 0;
    float rateCarry_ = 0;
    bool playing_ = false;
    bool emitting_ = false;
    bool finishPending_ = false;
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
    std::vector<render::Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine::ui
