/*
 * Turns a peg contact into one tick: sparks, a sound and a nod of the pointer.
 */
#include "sdk/rewards/wheel/QzTurntablePointer.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/ParticleSystem.h"
#include "sdk/rewards/minigames/MiniGameShow.h"

namespace Zorvik::Marlo::QzSDK {

void QzTurntablePointer::OnTriggerEnter2D(engine::physics::CircleCollider2D& other) {
    if (other.gameObject() && other.gameObject()->name == kPegName) Tick();
}

void QzTurntablePointer::Tick() {
    if (auto* particles = pointerParticle.get()) particles->Play();
    engine::Ref<QzTurntablePointer> self(this);
    // The nod goes to 20 degrees and back in 0.2 seconds each way. The way back aims at 0 itself,
    // not at the angle the tick began from, so the pointer must rest at 0. It starts only if the
    // pointer still exists.
    engine::tween::DOLocalRotate(transform(), {0, 0, kNodDegrees}, kNodSeconds, engine::tween::RotateMode::Fast)
        .SetEase(engine::tween::Ease::OutQuart)
        .OnComplete([self] {
            if (auto* pointer = self.get())
                engine::tween::DOLocalRotate(pointer->transform(), {0, 0, 0}, kNodSeconds, engine::tween::RotateMode::Fast);
        });
    MiniGameShow::PlaySound(SoundName::GameWheel);
}

}  // namespace Zorvik::Marlo::QzSDK
