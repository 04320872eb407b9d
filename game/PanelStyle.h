#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/UiNode.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// The look shared by the level screens (a dimmed backdrop, a rounded card with a ribbon title,
// chunky buttons that shrink when pressed, on/off toggles) and their sounds, so every screen
// reads as one design.
class PanelStyle {
public:
    // Children of a toggle button: the on and the off picture.
    static constexpr const char* kOnName = "On";
    static constexpr const char* kOffName = "Off";

    static constexpr engine::Color kCard = engine::Color::FromRGB(0xFFF8EC);
    static constexpr engine::Color kInk = engine::Color::FromRGB(0x3A2E5C);
    static constexpr engine::Color kSoftInk = engine::Color::FromRGB(0x7A6E9C);
    static constexpr engine::Color kRibbon = engine::Color::FromRGB(0xFF7A59);
    static constexpr engine::Color kGold = engine::Color::FromRGB(0xFFB020);
    static constexpr engine::Color kGreen = engine::Color::FromRGB(0x2BB673);
    static constexpr engine::Color kBlue = engine::Color::FromRGB(0x4A8CFF);
    static constexpr engine::Color kGrey = engine::Color::FromRGB(0xB8B3CC);
    static constexpr engine::Color kDim = engine::Color(0.03f, 0.02f, 0.10f, 0.70f);

    // The screen's root: fills the UI root; a dim that blocks taps on what lies below.
    static engine::ui::UiNode Backdrop(engine::GameObject& root, engine::Color dim = kDim);
    // A rounded card at the centre, with an opening pop when shown.
    static engine::ui::UiNode Card(engine::ui::UiNode parent, engine::Vector2 size, engine::Vector2 pos = {0, 0});
    // The ribbon across the card's top edge with a game text.
    static engine::ui::UiNode Ribbon(engine::ui::UiNode card, const std::string& textKey, engine::Color color = kRibbon);
    // A label; with a text key it refills on a language change.
    static engine::ui::Text* Label(engine::ui::UiNode parent, const std::string& name, const std::string& textKey,
                                   int fontSize, engine::Color color, engine::Vector2 pos, engine::Vector2 size,
                                   bool bold = false);
    static engine::ui::Button* Button(engine::ui::UiNode parent, const std::string& name, const std::string& textKey,
                                      engine::Color color, engine::Vector2 pos, engine::Vector2 size);
    // A settings row: a label on the left and an on/off switch on the right. The switch is the
    // button; its children kOnName and kOffName are the two states.
    static engine::ui::Button* ToggleRow(engine::ui::UiNode parent, const std::string& name, const std::string& textKey,
                                         engine::Vector2 pos);
    // A round close button at the card's top-right corner.
    static engine::ui::Button* CloseButton(engine::ui::UiNode card);

    // Shows the on or the off picture of a toggle.
    static void ShowToggle(engine::ui::Button* toggle, bool on);

    // The button-click sound, played before every button's action.
    static void PlayClick();
    static void PlaySound(const std::string& name);
    // Registers the screens' synthesized sounds (idempotent).
    static void RegisterSounds();
};
