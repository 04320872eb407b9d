#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/ITriggerHandler2D.h"

namespace engine::ui {
class ParticleSystem;
}

namespace Zorvik::Marlo::QzSDK {

// The wheel's pointer: it ticks (sparks, a nod, a click) when its collider touches a segment
// peg, an object of a fixed name; other contacts are ignored.
class QzTurntablePointer : public engine::Component, public engine::physics::ITriggerHandler2D {
public:
    static constexpr const char* kPegName = "TurntablePeg";
    static constexpr float kNodDegrees = 20;
    static constexpr float kNodSeconds = 0.2f;

    engine::Ref<engine::ui::ParticleSystem> pointerParticle;

    void OnTriggerEnter2D(engine::physics::CircleCollider2D& other) override;
    // One tick, as a touch of a peg gives.
    void Tick();
};

}  // namespace Zorvik::Marlo::QzSDK
