/*
 * Shows the game-over dialog with the target and the score reached, and starts the game over from
 * level index 0. BuildTemplate lays out the card and hands its labels and buttons to the
 * component, Awake wires the buttons, and OnEnable fills in the numbers.
 */
#include "game/PanelAgain.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/PanelGame.h"
#include "game/PanelStyle.h"
#include "game/PlayerData.h"

using engine::Color;
using engine::render::SpriteFactory;

void PanelAgain::BuildTemplate(engine::GameObject& root) {
    auto screen = PanelStyle::Backdrop(root);
    auto card = PanelStyle::Card(screen, {880, 980});
    PanelStyle::Ribbon(card, "gameover_title", PanelStyle::kRibbon);
    auto* closeButton = PanelStyle::CloseButton(card);
    PanelStyle::Label(card, "Message", "gameover_message", 46, PanelStyle::kInk, {0, 260}, {760, 130});

    // Each row pairs a caption aligned left with a number aligned right at the same height, 60
    // above or below the middle.
    auto stats = card.Child("Stats").Pos({0, 20}).Size({720, 260});
    stats.Sliced(SpriteFactory::RoundedRect(80, 80, 36), Color(0.23f, 0.18f, 0.36f, 0.07f));
    auto* targetCaption = PanelStyle::Label(stats, "TargetCaption", "gameover_target", 44, PanelStyle::kSoftInk, {-120, 60}, {420, 90}, true);
    targetCaption->SetAlignment(engine::ui::TextAnchor::MiddleLeft);
    auto* target = PanelStyle::Label(stats, "Target", "", 58, PanelStyle::kInk, {210, 60}, {260, 90}, true);
    target->SetAlignment(engine::ui::TextAnchor::MiddleRight);
    auto* scoreCaption = PanelStyle::Label(stats, "ScoreCaption", "gameover_score", 44, PanelStyle::kSoftInk, {-120, -60}, {420, 90}, true);
    scoreCaption->SetAlignment(engine::ui::TextAnchor::MiddleLeft);
    auto* score = PanelStyle::Label(stats, "Score", "", 58, PanelStyle::kRibbon, {210, -60}, {260, 90}, true);
    score->SetAlignment(engine::ui::TextAnchor::MiddleRight);

    auto* again = PanelStyle::Button(card, "Restart", "gameover_restart", PanelStyle::kGold, {0, -290}, {640, 150});

    // The component comes last, when the widgets it refers to have been built.
    auto* panel = root.AddComponent<PanelAgain>();
    panel->targetScore = engine::Ref<engine::ui::Text>(target);
    panel->curScore = engine::Ref<engine::ui::Text>(score);
    panel->restart = engine::Ref<engine::ui::Button>(again);
    panel->close = engine::Ref<engine::ui::Button>(closeButton);
}

// Level and score are zeroed before StartGame, which would otherwise start with the finished run's
// values still stored. If PanelGame cannot be shown, the reset stands but no game starts.
void PanelAgain::StartOver() {
    PanelStyle::PlayClick();
    PlayerData::I().SetCurrLevel(0);
    PlayerData::I().SetScore(0);
    PanelAgain::Hide();
    if (auto* game = PanelGame::Show()) game->StartGame();
}

void PanelAgain::Awake() {
    if (restart) restart->onClick().AddListener(StartOver);
    // Closing does the same as restarting, so neither button leaves the player on a finished
    // board.
    if (close) close->onClick().AddListener(StartOver);
}

// Runs at each showing, so the numbers are those of the run just ended. The target reads 0 when
// there is no game panel or it has no level row.
void PanelAgain::OnEnable() {
    PanelGame* game = PanelGame::Instance();
    int target = game && game->curLvData ? game->curLvData->target_score : 0;
    if (targetScore) targetScore->SetText(std::to_string(target));
    if (curScore) curScore->SetText(std::to_string(PlayerData::I().ScoreTemp()));
    PanelStyle::PlaySound(kGameOverSound);
}
