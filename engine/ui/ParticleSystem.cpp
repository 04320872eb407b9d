/*
 * Simulates sprite particles and draws them as one batch of quads. Play starts a cycle with its
 * burst, Update drives Simulate, and Render reads whatever is alive. The flags playing_, emitting_
 * and finishPending_ carry the life cycle: emission ends first, playing ends once the last
 * particle is gone, and then the stop action runs.
 */
#include "engine/ui/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

// Systems with different instance IDs get different seeds, so their bursts differ. A seed set
// before Awake is replaced here.
void ParticleSystem::Awake() { SetRandomSeed(0x9E3779B9u ^ static_cast<uint32_t>(GetInstanceID())); }

void ParticleSystem::Start() {
    if (playOnAwake && !playing_) Play();
}

void ParticleSystem::SetRandomSeed(uint32_t seed) {
    seed_ = seed;
    rng_.seed(seed);
}

int ParticleSystem::sortingLayerIndex() const { return render::SortingLayers::IndexOf(sortingLayerName_); }

// Keeps the top 24 bits, as many as a float holds exactly, so the result stays below 1. Converting
// all 32 bits could round up to 1.
float ParticleSystem::Random01() { return static_cast<float>(rng_() >> 8) * (1.0f / 16777216.0f); }

float ParticleSystem::Pick(const Range& r) { return r.min + (r.max - r.min) * Random01(); }

void ParticleSystem::Play() {
    // Once emission has ended, Play starts a new cycle even while old particles are still flying.
    if (playing_ && emitting_) return;
    playing_ = true;
    emitting_ = true;
    finishPending_ = true;
    time_ = 0;
    rateCarry_ = 0;
    Emit(burstCount);
}

void ParticleSystem::Stop(bool clear) {
    // finishPending_ stays set, so a later Simulate still runs the stop action when no particles
    // remain.
    playing_ = false;
    emitting_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    Affine2D toWorld = transform()->localToWorldMatrix();
    bool world = simulationSpace == SimulationSpace::World;
    // The root of the determinant is an average scale: a transform scaled 2 by 8 gives 4.
    float worldScale = std::sqrt(std::fabs(toWorld.a * toWorld.d - toWorld.b * toWorld.c));
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Particle p;
        // The square root spreads births evenly over the circle's area; a plain random radius
        // would crowd the centre.
        float r = shapeRadius * std::sqrt(Random01());
        float a = Random01() * 2 * Mathf::PI;
        p.position = {r * std::cos(a), r * std::sin(a)};
        // Direction 90 with spread 60 gives headings from 60 to 120 degrees.
        float heading = (direction + (Random01() - 0.5f) * spread) * Mathf::Deg2Rad;
        p.velocity = Vector2{std::cos(heading), std::sin(heading)} * Pick(startSpeed);
        p.acceleration = gravity;
        p.rotation = Pick(startRotation);
        p.angularVelocity = Pick(angularVelocity);
        p.size = Pick(startSize);
        // The floor keeps age / lifetime defined in ColorOf and SizeOf.
        p.lifetime = std::max(0.0001f, Pick(startLifetime));
        p.color = startColor;
        if (world) {
            // Frozen into world space at birth: later moves of the emitter leave it behind.
            p.position = toWorld.Apply(p.position);
            p.velocity = toWorld.ApplyVector(p.velocity);
            p.acceleration = toWorld.ApplyVector(p.acceleration);
            p.size *= worldScale;
        }
        particles_.push_back(p);
    }
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    Color c = p.color;
    if (fadeOut) c.a *= Mathf::Clamp01(1 - p.age / p.lifetime);
    return c;
}

float ParticleSystem::SizeOf(const Particle& p) const {
    return p.size * Mathf::LerpUnclamped(1, endSizeMultiplier, Mathf::Clamp01(p.age / p.lifetime));
}

void ParticleSystem::Simulate(float dt) {
    if (dt < 0) dt = 0;
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity += p.acceleration * dt;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
    }
    // Expired particles go before new ones are emitted, which frees their room under maxParticles.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (emitting_) {
        time_ += dt;
        if (rateOverTime > 0) {
            // The fraction is carried between steps: a rate of 25 over 0.05 s adds 1.25, so one
            // particle is emitted and 0.25 waits.
            rateCarry_ += rateOverTime * dt;
            int n = static_cast<int>(rateCarry_);
            rateCarry_ -= static_cast<float>(n);
            Emit(n);
        }
        if (time_ >= duration) {
            // Time past the end carries into the next cycle, and one burst is emitted however many
            // cycles a long step covers: 2.5 s with duration 1 leaves 0.5. A duration of 0 must
            // not reach the subtraction, which would never end.
            if (loop && duration > 0) {
                while (time_ >= duration) time_ -= duration;
                Emit(burstCount);
            } else {
                emitting_ = false;
            }
        }
    }
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
    if (!playing_ && particles_.empty() && finishPending_) Finish();
}

void ParticleSystem::Finish() {
    // Cleared before acting, so the action runs once per Play and not on every later step.
    finishPending_ = false;
    switch (stopAction) {
        case StopAction::None: break;
        case StopAction::Disable: gameObject()->SetActive(false); break;
        case StopAction::Destroy: Destroy(gameObject()); break;
    }
}

void ParticleSystem::Update() { Simulate(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void ParticleSystem::Render(render::RenderContext& context) {
    if (particles_.empty()) return;
    int w = context.screenWidth, h = context.screenHeight;
    Affine2D worldToRender;
    if (Canvas* canvas = GetComponentInParent<Canvas>()) {
        Canvas* root = canvas->rootCanvas();
        root->UpdatePlacement(w, h);
        worldToRender = root->WorldToRender(w, h);
    } else {
        worldToRender = context.camera.WorldToRender(w, h);
    }
    // Local particles pass through the transform's current matrix and so follow it; world ones
    // were converted at birth.
    Affine2D m = simulationSpace == SimulationSpace::Local ? worldToRender * transform()->localToWorldMatrix() : worldToRender;

    const render::Texture* texture = sprite ? sprite->texture.get() : nullptr;
    Rect uv{0, 0, 1, 1};
    float aspect = 1;
    if (sprite && texture && texture->width() > 0 && texture->height() > 0) {
        float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
        uv = {sprite->rect.x / tw, sprite->rect.y / th, sprite->rect.width / tw, sprite->rect.height / th};
        // A particle's size is its width, and the height follows the sprite: a 64x32 sprite at
        // size 24 is drawn 24 by 12.
        if (sprite->rect.width > 0) aspect = sprite->rect.height / sprite->rect.width;
    }
    vertices_.clear();
    indices_.clear();
    vertices_.reserve(particles_.size() * 4);
    indices_.reserve(particles_.size() * 6);
    for (const auto& p : particles_) {
        Color c = ColorOf(p);
        if (c.a <= 0) continue;
        float half = SizeOf(p) * 0.5f;
        float halfH = half * aspect;
        float rad = p.rotation * Mathf::Deg2Rad;
        float cs = std::cos(rad), sn = std::sin(rad);
        // Bottom-left, top-left, top-right, bottom-right (y up), rotated about the centre.
        const Vector2 corners[4] = {{-half, -halfH}, {-half, halfH}, {half, halfH}, {half, -halfH}};
        // Texture v grows downwards, so the bottom corners take yMax.
        const Vector2 uvs[4] = {{uv.xMin(), uv.yMax()}, {uv.xMin(), uv.yMin()}, {uv.xMax(), uv.yMin()}, {uv.xMax(), uv.yMax()}};
        // Faded particles add no vertices, so the base comes from the vertex count and not from
        // the particle's index.
        int base = static_cast<int>(vertices_.size());
        for (int k = 0; k < 4; ++k) {
            Vector2 local{p.position.x + corners[k].x * cs - corners[k].y * sn, p.position.y + corners[k].x * sn + corners[k].y * cs};
            vertices_.push_back({m.Apply(local), c, uvs[k]});
        }
        for (int idx : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + idx);
    }
    if (!indices_.empty()) context.renderer.DrawGeometry(texture, vertices_, indices_);
}

}  // namespace engine::ui
