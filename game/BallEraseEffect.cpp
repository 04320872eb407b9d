/*
 * Builds and replays the effects shown when a ball is erased. Registration stores one builder for
 * the common effect and one per ball type, and each builder adds this component and a particle
 * system to its root. From then on, activating an instance is what plays it: the enable hook
 * restarts the particles and, where a child named Ring exists, its pop.
 */
#include "game/BallEraseEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/UiNode.h"
#include "game/Art.h"
#include "game/BallType.h"

using engine::Color;

std::string BallEraseEffect::LookTemplate(int ballType) { return "Effects/Erase_" + std::to_string(ballType); }

void BallEraseEffect::OnEnable() {
    for (auto* ps : gameObject()->GetComponentsInChildren<engine::ui::ParticleSystem>()) {
        // An instance may come back from the pool with its last burst unfinished, so the system is
        // stopped before it plays again.
        ps->Stop(true);
        ps->Play();
    }
    if (auto* ring = gameObject()->FindChild("Ring")) {
        auto* t = ring->transform();
        // A tween left from the previous use would go on writing the scale, so it is killed before
        // the start value is set.
        engine::tween::DOKill(t);
        t->SetLocalScale({0.4f, 0.4f, 1});
        engine::tween::DOScale(t, 1.4f, 0.35f).SetEase(engine::tween::Ease::OutQuad);
        if (auto* img = ring->GetComponent<engine::ui::Image>()) {
            engine::tween::DOKill(img);
            img->SetAlpha(0.9f);
            // The fade lasts as long as the scaling, so the ring is gone just as it reaches 1.4.
            engine::tween::DOFade(img, 0, 0.35f);
        }
    }
}

namespace {

// Speed and size are upper bounds: 520 and 26 give particles speeds of 260 to 520 and sizes of
// 15.6 to 26.
engine::ui::ParticleSystem* Burst(engine::GameObject& root, Color colour, int count, float speed, float size) {
    auto* ps = root.AddComponent<engine::ui::ParticleSystem>();
    // The enable hook starts the burst, so the system must not also start by itself.
    ps->playOnAwake = false;
    ps->duration = 0.6f;
    ps->burstCount = count;
    ps->startLifetime = {0.35f, 0.6f};
    ps->startSpeed = {speed * 0.5f, speed};
    ps->startSize = {size * 0.6f, size};
    ps->startColor = colour;
    ps->gravity = {0, -900};
    ps->endSizeMultiplier = 0.3f;
    ps->sprite = Art::Glow(48);
    ps->SetSortingOrder(10);
    return ps;
}

}  // namespace

void BallEraseEffect::RegisterTemplates() {
    engine::Resources::RegisterTemplate(kCommonTemplate, [](engine::GameObject& root) {
        engine::ui::UiNode(&root).Size({10, 10});
        root.AddComponent<BallEraseEffect>();
        Burst(root, Color(1, 1, 0.9f, 1), 10, 520, 26);
        // Only a picture: the ring lies over the neighbours of the erased ball for a second,
        // and a tap on them must still reach them.
        engine::ui::UiNode(root.AddChild("Ring")).Anchor({0.5f, 0.5f}).Size({150, 150})
            .Image(Art::Glow(96), Color(1, 1, 1, 0))
            .Get<engine::ui::Image>()->SetRaycastTarget(false);
    });
    for (int t = 0; t < kBallTypeCount; ++t) {
        Color colour = Art::BallColor(static_cast<BallType>(t));
        // The colour is captured by value because the loop's variable is gone once its pass ends.
        engine::Resources::RegisterTemplate(LookTemplate(t), [colour](engine::GameObject& root) {
            engine::ui::UiNode(&root).Size({10, 10});
            root.AddComponent<BallEraseEffect>();
            Burst(root, colour, 14, 700, 34);
        });
    }
}
