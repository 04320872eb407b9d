/*
 * Builds the settings card and connects its buttons to the stored player settings. A click on a
 * switch flips the value in PlayerData, applies the effect to music or vibration, and then redraws
 * both switches from the stored values, so the pictures follow the data and hold no state of their
 * own. The toggle and link functions are static and need no open settings panel. The language row
 * is handed over to a dropdown with a langSelect component beside it.
 */
#include "game/PanelSet.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/Sound.h"
#include "foundation/VibrateTool.h"
#include "foundation/langSelect.h"
#include "foundation/Localization.h"
#include "game/GameManager.h"
#include "game/GameUtil.h"
#include "game/PanelStyle.h"
#include "game/PlayerData.h"

using engine::Color;
using engine::ui::UiNode;

void PanelSet::ToggleMusic() {
    auto& data = PlayerData::I();
    // Only 0 counts as off: 0 becomes 1, and any other stored value becomes 0.
    data.SetMusicOn(data.MusicOn() == 0 ? 1 : 0);
    bool on = data.MusicOn() != 0;
    GameManager* gm = GameManager::Instance.get();
    // The setting is already stored by now, so without a GameManager the switch still changes and
    // only the running music is left as it was.
    if (!gm) return;
    if (gm->bgm) {
        // Existing music is switched through its own object, so turning the sound back on does not
        // start a second copy.
        gm->bgm->SetPlaying(on);
    } else if (on) {
        // No music object exists yet, for instance because the game began with the sound off, so
        // the first switch to on has to create it. Keeping the result in bgm lets the next toggle
        // take the branch above.
        if (auto* manager = Halcyra::AudioManager::Main())
            gm->bgm = manager->PlayNewSound(GameManager::kMusicSound, true, false);
    }
}

void PanelSet::OpenLink(const std::string& url) {
    // The desktop may have no browser (its opener starts, then gives up): the player is told,
    // not left guessing.
    engine::Application::OpenURL(url, [](bool opened) {
        // The answer comes through a callback, so GameUtil is looked up when it arrives, and
        // without one there is no toast.
        if (!opened && GameUtil::Instance) GameUtil::Instance->ShowToast(Localization::t(kLinkFailedKey));
    });
}

void PanelSet::ToggleVibration() {
    auto& data = PlayerData::I();
    data.SetVibrateOn(data.VibrateOn() == 0 ? 1 : 0);
    VibrateTool::Vibrate(25);  // felt only when it is now on
}

// Takes the buttons as arguments so that another screen can pass its own pair. A null button is
// skipped by ShowToggle.
void PanelSet::ShowToggles(engine::ui::Button* music, engine::ui::Button* shake) {
    PanelStyle::ShowToggle(music, PlayerData::I().MusicOn() != 0);
    PanelStyle::ShowToggle(shake, PlayerData::I().VibrateOn() != 0);
}

void PanelSet::BuildTemplate(engine::GameObject& root) {
    auto screen = PanelStyle::Backdrop(root);
    auto card = PanelStyle::Card(screen, {880, 1120});
    PanelStyle::Ribbon(card, "settings_title", PanelStyle::kBlue);
    auto* close = PanelStyle::CloseButton(card);

    auto* music = PanelStyle::ToggleRow(card, "Music", "settings_sound", {0, 300});
    auto* shake = PanelStyle::ToggleRow(card, "Shake", "settings_vibration", {0, 150});

    // The language row: a dropdown of the game languages.
    auto row = card.Child("LanguageRow").Pos({0, 0}).Size({720, 120});
    row.Sliced(engine::render::SpriteFactory::RoundedRect(80, 80, 36), Color(0.23f, 0.18f, 0.36f, 0.07f));
    // The row's background is decoration and must not catch taps meant for the dropdown on top of
    // it.
    row.Get<engine::ui::Image>()->SetRaycastTarget(false);
    auto* caption = PanelStyle::Label(row, "Label", "settings_language", 46, PanelStyle::kInk, {-170, 0}, {340, 100}, true);
    caption->SetAlignment(engine::ui::TextAnchor::MiddleLeft);
    // Anchor and pivot both sit at the middle of the right edge, so the box ends 24 units inside
    // the row whatever its width.
    auto pick = row.Child("Language").Anchor({1, 0.5f}).Pivot({1, 0.5f}).Pos({-24, 0}).Size({330, 92});
    pick.Sliced(engine::render::SpriteFactory::RoundedRect(80, 80, 30), Color::white());
    auto captionText = pick.Child("Caption").Stretch(24, 0, 60, 0);
    captionText.Label("", 38, PanelStyle::kInk, engine::ui::TextAnchor::MiddleLeft);
    auto arrow = pick.Child("Arrow").Anchor({1, 0.5f}).Pos({-34, 0}).Size({36, 36});
    arrow.Image(engine::render::SpriteFactory::MakeIcon(engine::render::SpriteFactory::Icon::Arrow, 48), PanelStyle::kSoftInk);
    arrow.transform()->SetLocalRotationZ(-90);
    auto* dropdown = pick.go()->AddComponent<engine::ui::Dropdown>();
    dropdown->captionText = engine::Ref<engine::ui::Text>(captionText.Get<engine::ui::Text>());
    dropdown->itemHeight = 90;
    // The list stays on the card, above the version line, and scrolls: four whole entries at a
    // time (all languages at once would run past the card's bottom).
    dropdown->maxListHeight = 4.0f * dropdown->itemHeight;
    dropdown->itemTextColor = PanelStyle::kInk;
    pick.go()->AddComponent<langSelect>();

    // Links, live like every other button of the card (grey reads as switched off).
    auto* privacy = PanelStyle::Button(card, "Privacy", "settings_privacy", PanelStyle::kBlue, {-185, -260}, {350, 110});
    auto* terms = PanelStyle::Button(card, "Terms", "settings_terms", PanelStyle::kBlue, {185, -260}, {350, 110});
    std::string version = "v";
    version += engine::Application::version();
    // The empty key keeps the localize component off this label, so a language change does not
    // overwrite the version text set here.
    PanelStyle::Label(card, "Version", "", 30, PanelStyle::kSoftInk, {0, -440}, {700, 50})->SetText(version);

    auto* panel = root.AddComponent<PanelSet>();
    panel->btnClose = engine::Ref<engine::ui::Button>(close);
    panel->btnPrivacy = engine::Ref<engine::ui::Button>(privacy);
    panel->btnTerms = engine::Ref<engine::ui::Button>(terms);
    panel->btnMusic = engine::Ref<engine::ui::Button>(music);
    panel->btnShake = engine::Ref<engine::ui::Button>(shake);
    panel->language = engine::Ref<engine::ui::Dropdown>(dropdown);
}

void PanelSet::Awake() {
    engine::Ref<PanelSet> self(this);
    // Adds one click listener to a button and skips a button that is not set. The reference is
    // used only during the wiring; the listener keeps its own copy of the action. The click sound
    // comes first, so for the music switch the sound gate still reads the setting from before the
    // toggle.
    auto wire = [](engine::Ref<engine::ui::Button>& button, std::function<void()> action) {
        if (!button) return;
        button->onClick().AddListener([action] {
            PanelStyle::PlayClick();
            action();
        });
    };
    wire(btnClose, [] { PanelSet::Hide(); });
    wire(btnPrivacy, [] { OpenLink(kPolicyUrl); });
    wire(btnTerms, [] { OpenLink(kPolicyUrl); });
    wire(btnMusic, [self] {
        ToggleMusic();
        // Both pictures are redrawn although one value changed, which lets the two switches share
        // one function. The toggle itself is static and runs even if the panel is gone.
        if (self) ShowToggles(self->btnMusic.get(), self->btnShake.get());
    });
    wire(btnShake, [self] {
        ToggleVibration();
        if (self) ShowToggles(self->btnMusic.get(), self->btnShake.get());
    });
}

// The pause screen can change the same settings, so the pictures are read afresh at each showing.
void PanelSet::OnEnable() { ShowToggles(btnMusic.get(), btnShake.get()); }
