/*
 * Builds the how-to-play card and gives its single button a job. BuildTemplate lays out the
 * picture, the texts and the button, then stores that button in the panel's close field; Awake
 * hangs the click listener on whatever that field holds, and does nothing if it is empty.
 */
#include "game/PanelGuide.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Art.h"
#include "game/PanelStyle.h"

using engine::Color;
using engine::render::SpriteFactory;

void PanelGuide::BuildTemplate(engine::GameObject& root) {
    auto screen = PanelStyle::Backdrop(root);
    auto card = PanelStyle::Card(screen, {880, 1060});
    PanelStyle::Ribbon(card, "guide_title", PanelStyle::kBlue);

    // A little picture of the rule: a touching pair of one colour pops, a lone ball does not.
    auto demo = card.Child("Demo").Pos({0, 210}).Size({720, 300});
    demo.Sliced(SpriteFactory::RoundedRect(80, 80, 36), Color(0.23f, 0.18f, 0.36f, 0.07f));
    const BallType row[4] = {BallType::RED, BallType::RED, BallType::RED, BallType::BLUE};
    for (int i = 0; i < 4; ++i) {
        // Centres run -225, -95, 35, 165: a step of 130 for balls 124 wide leaves a gap of 6
        // units.
        auto ball = demo.Child("Ball" + std::to_string(i)).Pos({-225.0f + 130.0f * static_cast<float>(i), 10}).Size({124, 124});
        ball.Image(Art::Ball(row[i], 128), Color::white());
    }
    // The hand shares x = -95 with the second ball, so it points into the red run.
    auto hand = demo.Child("Hand").Pos({-95, -80}).Size({110, 110});
    hand.Image(SpriteFactory::MakeIcon(SpriteFactory::Icon::Hand, 128), Color::white());

    PanelStyle::Label(card, "Rule", "guide_rule", 46, PanelStyle::kInk, {0, -50}, {760, 170});
    PanelStyle::Label(card, "Goal", "guide_goal", 40, PanelStyle::kSoftInk, {0, -200}, {760, 120});
    auto* ok = PanelStyle::Button(card, "Close", "guide_ok", PanelStyle::kGreen, {0, -380}, {560, 150});

    auto* panel = root.AddComponent<PanelGuide>();
    panel->close = engine::Ref<engine::ui::Button>(ok);
}

void PanelGuide::Awake() {
    // Hide is static, so the listener captures nothing and holds no reference to the panel.
    if (close) close->onClick().AddListener([] {
        PanelStyle::PlayClick();
        PanelGuide::Hide();
    });
}
