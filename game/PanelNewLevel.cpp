/*
 * Shows a level banner and holds the board while it is up. The shared state is GameManager's
 * canPlay: Restart clears it and OnDestroy sets it again, unless something else still blocks. Show
 * fills in the texts and restarts the countdown, and a generation number tells the current
 * countdown from older ones that are still pending.
 */
#include "game/PanelNewLevel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteFactory.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/QzViewAni.h"
#include "game/GameManager.h"
#include "game/GameUtil.h"
#include "game/PanelStyle.h"

using engine::Color;
using engine::ui::UiNode;

namespace {
// Does nothing when there is no GameManager.
void SetCanPlay(bool on) {
    if (auto* gm = GameManager::Instance.get()) gm->canPlay = on;
}
}  // namespace

void PanelNewLevel::BuildTemplate(engine::GameObject& root) {
    // A banner across the middle of the board, over a light dim.
    auto screen = PanelStyle::Backdrop(root, Color(0.03f, 0.02f, 0.10f, 0.45f));
    auto band = screen.Child("Banner").Anchors({0, 0.5f}, {1, 0.5f}).Size({0, 470});
    band.Image(engine::render::SpriteFactory::Gradient(8, 64, Color::FromRGB(0x7A5CF0), Color::FromRGB(0x3B2A9A)));
    band.go()->AddComponent<QzViewAni>()->viewType = ViewAniType::Scale_Outback;
    auto edgeTop = band.Child("EdgeTop").Anchors({0, 1}, {1, 1}).Size({0, 10});
    edgeTop.Image(engine::render::SpriteFactory::White(), PanelStyle::kGold);
    auto edgeBottom = band.Child("EdgeBottom").Anchors({0, 0}, {1, 0}).Size({0, 10});
    edgeBottom.Image(engine::render::SpriteFactory::White(), PanelStyle::kGold);

    PanelStyle::Label(band, "LevelCaption", "intro_level", 60, Color(1, 1, 1, 0.85f), {0, 150}, {900, 80}, true);
    // This text and the goal below start empty; Show writes both at each call.
    auto* level = PanelStyle::Label(band, "Level", "", 170, Color::white(), {0, 30}, {900, 190}, true);
    auto target = band.Child("Target").Pos({0, -150}).Size({640, 110});
    target.Sliced(engine::render::SpriteFactory::RoundedRect(120, 120, 54), Color(0, 0, 0, 0.25f));
    auto star = target.Child("Star").Anchor({0, 0.5f}).Pos({70, 0}).Size({76, 76});
    star.Image(engine::render::SpriteFactory::MakeIcon(engine::render::SpriteFactory::Icon::Star, 96), PanelStyle::kGold);
    // The caption is right-aligned and ends at x = 10 (-100 plus half of 220); the goal is
    // left-aligned and starts at 20 (140 less half of 240). The two texts therefore meet across a
    // 10-unit gap, whatever their lengths.
    auto* caption = PanelStyle::Label(target, "Caption", "intro_target", 44, Color(1, 1, 1, 0.9f), {-100, 0}, {220, 90}, true);
    caption->SetAlignment(engine::ui::TextAnchor::MiddleRight);
    auto* goal = PanelStyle::Label(target, "Goal", "", 56, PanelStyle::kGold, {140, 0}, {240, 100}, true);
    goal->SetAlignment(engine::ui::TextAnchor::MiddleLeft);

    auto* panel = root.AddComponent<PanelNewLevel>();
    panel->curLevel = engine::Ref<engine::ui::Text>(level);
    panel->goalScore = engine::Ref<engine::ui::Text>(goal);
}

PanelNewLevel* PanelNewLevel::Show(int level, int score) {
    // This overload hides the base class's Show, so the call has to name the base.
    PanelNewLevel* intro = Singleton<PanelNewLevel>::Show();
    if (!intro) return nullptr;
    if (intro->curLevel) intro->curLevel->SetText(std::to_string(level));
    if (intro->goalScore) intro->goalScore->SetText(std::to_string(score));
    // Already up when shown again: the new attempt gets its full 1.5 s.
    intro->Restart();
    return intro;
}

// An intro that has asked for its own destruction no longer counts, even if its object is still
// active for the rest of the frame.
bool PanelNewLevel::IsBlocking() {
    PanelNewLevel* intro = Instance();
    return intro && intro->gameObject()->activeInHierarchy() && !intro->leaving_;
}

void PanelNewLevel::OnEnable() { Restart(); }

// Can run twice for one showing, from OnEnable and then from Show. Pending timers are not
// cancelled, they are outdated: the first holds generation 1, the second 2, so when the first
// fires it sees 2 and returns, and only the second closes the screen.
void PanelNewLevel::Restart() {
    leaving_ = false;
    SetCanPlay(false);
    int generation = ++generation_;
    engine::Ref<PanelNewLevel> self(this);
    if (GameUtil::Instance) {
        GameUtil::Instance->Delay(kShowSeconds, [self, generation] {
            if (!self || self->generation_ != generation) return;
            // Set before Destroy, so that when OnDestroy asks IsBlocking, this intro does not
            // count itself and keep the board locked.
            self->leaving_ = true;
            engine::Destroy(self->gameObject());
        });
    } else {
        // The same countdown on the panel's own timer, for when there is no GameUtil.
        Invoke(
            [self, generation] {
                if (!self || self->generation_ != generation) return;
                self->leaving_ = true;
                engine::Destroy(self->gameObject());
            },
            kShowSeconds);
    }
}

void PanelNewLevel::OnDestroy() {
    // A spotlight that came up meanwhile keeps the board blocked until it is hidden, and so
    // does a fresh intro that replaced this one in the same frame.
    bool guideUp = GameUtil::Instance && GameUtil::Instance->IsGuideBlocking();
    // IsBlocking looks at the current instance, so a true result here means a newer intro, whose
    // own OnDestroy will then release the board.
    if (!guideUp && !IsBlocking()) SetCanPlay(true);
}
