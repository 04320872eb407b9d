/*
 * Builds the level-passed screen and drives it. BuildTemplate lays out the stars, the two figures
 * and the button under the given root, then adds the component and hands it the parts it needs
 * later. Awake wires the button, and OnEnable refills the figures from PanelGame, replays the
 * stars' entrance and plays the sound. PanelGame must therefore have set leftCount and levelBonus
 * before the screen is activated, which its FinishLevel does.
 */
#include "game/PanelEnd.h"

#include <fmt/format.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteFactory.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/PanelGame.h"
#include "game/PanelStyle.h"

using engine::Color;
using engine::render::SpriteFactory;

void PanelEnd::BuildTemplate(engine::GameObject& root) {
    auto screen = PanelStyle::Backdrop(root);
    auto card = PanelStyle::Card(screen, {880, 1040});
    PanelStyle::Ribbon(card, "end_title", PanelStyle::kGreen);

    // Three stars over the card for the win.
    auto stars = card.Child("Stars").Pos({0, 290}).Size({600, 200});
    const float xs[3] = {-190, 0, 190}, ys[3] = {-20, 20, -20}, sizes[3] = {150, 190, 150};
    for (int i = 0; i < 3; ++i) {
        // The middle star sits 40 units above its neighbours and is larger. The index in the name
        // keeps the stars apart, and the child order sets the order in which OnEnable pops them
        // in.
        auto star = stars.Child("Star" + std::to_string(i)).Pos({xs[i], ys[i]}).Size({sizes[i], sizes[i]});
        star.Image(SpriteFactory::MakeIcon(SpriteFactory::Icon::Star, 192), PanelStyle::kGold);
        star.Get<engine::ui::Image>()->SetRaycastTarget(false);
    }

    auto stats = card.Child("Stats").Pos({0, 30}).Size({720, 260});
    stats.Sliced(SpriteFactory::RoundedRect(80, 80, 36), Color(0.23f, 0.18f, 0.36f, 0.07f));
    auto* leftCaption = PanelStyle::Label(stats, "LeftCaption", "end_balls_left", 44, PanelStyle::kSoftInk, {-120, 60}, {420, 90}, true);
    leftCaption->SetAlignment(engine::ui::TextAnchor::MiddleLeft);
    auto* left = PanelStyle::Label(stats, "Left", "", 60, PanelStyle::kInk, {230, 60}, {220, 90}, true);
    left->SetAlignment(engine::ui::TextAnchor::MiddleRight);
    auto* bonusCaption = PanelStyle::Label(stats, "BonusCaption", "end_bonus", 44, PanelStyle::kSoftInk, {-120, -60}, {420, 90}, true);
    bonusCaption->SetAlignment(engine::ui::TextAnchor::MiddleLeft);
    auto* bonus = PanelStyle::Label(stats, "Bonus", "", 60, PanelStyle::kGold, {230, -60}, {220, 90}, true);
    bonus->SetAlignment(engine::ui::TextAnchor::MiddleRight);

    auto* next = PanelStyle::Button(card, "Next", "end_next", PanelStyle::kGreen, {0, -300}, {640, 150});

    auto* panel = root.AddComponent<PanelEnd>();
    panel->remainBallsCount = engine::Ref<engine::ui::Text>(left);
    panel->remainBallsScore = engine::Ref<engine::ui::Text>(bonus);
    panel->btnNextLevel = engine::Ref<engine::ui::Button>(next);
}

void PanelEnd::Awake() {
    if (btnNextLevel) btnNextLevel->onClick().AddListener([] {
        PanelStyle::PlayClick();
        // The screen goes first, then StartGame loads whatever level PlayerData now names;
        // LevelResult has already raised it after the pass.
        PanelEnd::Hide();
        if (auto* game = PanelGame::Instance()) game->StartGame();
    });
}

void PanelEnd::OnEnable() {
    PanelGame* game = PanelGame::Instance();
    if (remainBallsCount) remainBallsCount->SetText(std::to_string(game ? game->leftCount : 0));
    if (remainBallsScore) remainBallsScore->SetText(fmt::format("+{}", game ? game->levelBonus : 0));
    // Found by path, so renaming the Stars child in BuildTemplate would silently drop the
    // animation. The stars start at scale 0 with delays of 0.25, 0.40 and 0.55 s; at 0.45 s apiece
    // the last settles after 1 s.
    if (auto* stars = gameObject()->FindChild("Card/Stars"))
        for (int i = 0; i < stars->childCount(); ++i) {
            auto* star = stars->GetChild(i)->transform();
            star->SetLocalScale({0, 0, 1});
            engine::tween::DOScale(star, 1.0f, 0.45f).SetDelay(0.25f + 0.15f * static_cast<float>(i)).SetEase(engine::tween::Ease::OutBack);
        }
    PanelStyle::PlaySound(kLevelPassedSound);
}
