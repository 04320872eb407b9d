/*
 * Builds the pause card and wires its six buttons. BuildTemplate stores the buttons in the
 * component, and Awake gives each one a click sound and an action. The sound and vibration
 * switches keep no state here: PanelSet flips the settings and also draws both switches, on each
 * toggle and each time the screen is enabled.
 */
#include "game/PanelPause.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/PanelGame.h"
#include "game/PanelMain.h"
#include "game/PanelSet.h"
#include "game/PanelStyle.h"

using engine::Color;

void PanelPause::BuildTemplate(engine::GameObject& root) {
    auto screen = PanelStyle::Backdrop(root);
    auto card = PanelStyle::Card(screen, {880, 1180});
    PanelStyle::Ribbon(card, "pause_title", PanelStyle::kBlue);
    auto* close = PanelStyle::CloseButton(card);
    auto* music = PanelStyle::ToggleRow(card, "Music", "settings_sound", {0, 330});
    auto* shake = PanelStyle::ToggleRow(card, "Shake", "settings_vibration", {0, 180});
    auto* resume = PanelStyle::Button(card, "Continue", "pause_continue", PanelStyle::kGreen, {0, 0}, {620, 140});
    auto* restart = PanelStyle::Button(card, "Restart", "pause_restart", PanelStyle::kGold, {0, -180}, {620, 140});
    auto* main = PanelStyle::Button(card, "Main", "pause_main", PanelStyle::kRibbon, {0, -360}, {620, 140});

    auto* panel = root.AddComponent<PanelPause>();
    panel->btnRestart = engine::Ref<engine::ui::Button>(restart);
    panel->btnContinue = engine::Ref<engine::ui::Button>(resume);
    panel->btnClose = engine::Ref<engine::ui::Button>(close);
    panel->btnMain = engine::Ref<engine::ui::Button>(main);
    panel->btnMusic = engine::Ref<engine::ui::Button>(music);
    panel->btnShake = engine::Ref<engine::ui::Button>(shake);
}

void PanelPause::Awake() {
    engine::Ref<PanelPause> self(this);
    // Skips a button that is not set. The action is copied into the listener, because the listener
    // is called long after Awake has returned and its locals are gone.
    auto wire = [](engine::Ref<engine::ui::Button>& button, std::function<void()> action) {
        if (!button) return;
        button->onClick().AddListener([action] {
            PanelStyle::PlayClick();
            action();
        });
    };
    wire(btnRestart, [] {
        PanelPause::Hide();
        // The same level again, from the banked score.
        if (auto* game = PanelGame::Instance()) game->StartGame();
    });
    wire(btnContinue, [] { PanelPause::Hide(); });
    // The close button does just what continue does.
    wire(btnClose, [] { PanelPause::Hide(); });
    // The main screen is shown before the board is hidden, so there is no step at which neither is
    // up.
    wire(btnMain, [] {
        PanelPause::Hide();
        PanelMain::Show();
        PanelGame::Hide();
    });
    // Toggle first, redraw second, or the switch would show the old setting. The redraw reads this
    // panel's buttons, hence the check on self.
    wire(btnMusic, [self] {
        PanelSet::ToggleMusic();
        if (self) PanelSet::ShowToggles(self->btnMusic.get(), self->btnShake.get());
    });
    wire(btnShake, [self] {
        PanelSet::ToggleVibration();
        if (self) PanelSet::ShowToggles(self->btnMusic.get(), self->btnShake.get());
    });
}

// The settings screen changes the same two settings, so the switches are drawn afresh at each
// showing.
void PanelPause::OnEnable() { PanelSet::ShowToggles(btnMusic.get(), btnShake.get()); }
