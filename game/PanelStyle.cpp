/*
 * Assembles the widgets the game's screens are made of and plays their sounds. Each builder adds
 * child nodes to the node it is given and returns the new node, its text or its button, so a
 * screen is composed from the outside in: backdrop, card, then the card's contents. Tappable
 * widgets keep the hit area on the parent and switch raycasts off on the pictures above it. Sounds
 * go through PlaySound, which makes sure the generated clips are registered before one is played
 * by name.
 */
#include "game/PanelStyle.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/ButtonEventScale.h"
#include "foundation/Localization.h"
#include "foundation/QzViewAni.h"
#include "foundation/localize.h"
#include "game/GameManager.h"
#include "game/PanelAgain.h"
#include "game/PanelEnd.h"
#include "game/PanelRevival.h"

using engine::Color;
using engine::Vector2;
using engine::render::SpriteFactory;
using engine::ui::UiNode;

namespace {
// The sprite is as small as nine-slicing allows: two corners plus 8 units in between to stretch. A
// radius of 56 gives a side of 120. One sprite shape therefore serves boxes of different sizes
// without distorting the corners.
std::shared_ptr<engine::render::Sprite> Rounded(float radius) {
    int side = static_cast<int>(radius * 2 + 8);
    return SpriteFactory::RoundedRect(side, side, radius);
}
}  // namespace

UiNode PanelStyle::Backdrop(engine::GameObject& root, Color dim) {
    UiNode node(&root);
    // The stretched image covers the whole root, and its raycast target is left alone here, unlike
    // on the decorative images, because it has to catch the taps.
    node.Stretch().Image(SpriteFactory::White(), dim);
    return node;
}

UiNode PanelStyle::Card(UiNode parent, Vector2 size, Vector2 pos) {
    // A soft shadow under the card gives it some lift.
    auto shadow = parent.Child("CardShadow").Pos({pos.x, pos.y - 14}).Size(size);
    shadow.Sliced(Rounded(56), Color(0, 0, 0, 0.28f));
    shadow.Get<engine::ui::Image>()->SetRaycastTarget(false);
    auto card = parent.Child("Card").Pos(pos).Size(size);
    card.Sliced(Rounded(56), kCard);
    card.go()->AddComponent<QzViewAni>()->viewType = ViewAniType::Scale_Outback;
    return card;
}

UiNode PanelStyle::Ribbon(UiNode card, const std::string& textKey, Color color) {
    // Pinned to the middle of the card's top edge, so it stays there whatever height the card has.
    auto ribbon = card.Child("Ribbon").Anchors({0.5f, 1}, {0.5f, 1}).Pos({0, 0}).Size({640, 130});
    ribbon.Sliced(Rounded(52), color);
    // The anchors span the ribbon's upper half and the negative size shrinks that area. For a
    // ribbon of 640 by 130 the half is 65 high, which leaves a highlight of 600 by 53, starting 6
    // below the top.
    auto shine = ribbon.Child("Shine").Anchors({0, 0.5f}, {1, 1}).Pivot({0.5f, 1}).Size({-40, -12}).Pos({0, -6});
    shine.Sliced(Rounded(40), Color(1, 1, 1, 0.18f));
    shine.Get<engine::ui::Image>()->SetRaycastTarget(false);
    // Sized for the longest title of the shipped languages, on one line.
    Label(ribbon, "Title", textKey, 54, Color::white(), {0, 0}, {600, 120}, true);
    return ribbon;
}

engine::ui::Text* PanelStyle::Label(UiNode parent, const std::string& name, const std::string& textKey, int fontSize,
                                    Color color, Vector2 pos, Vector2 size, bool bold) {
    auto node = parent.Child(name).Pos(pos).Size(size);
    // With an empty key the text starts blank and no translation is looked up; the caller fills it
    // in, as the countdown and the version line do.
    node.Label(textKey.empty() ? std::string() : Localization::t(textKey), fontSize, color);
    auto* text = node.Get<engine::ui::Text>();
    text->SetRaycastTarget(false);
    // A line of a big font is taller than its size: a one-line label is never cut away.
    if (size.y < 1.5f * static_cast<float>(fontSize)) text->SetVerticalOverflow(engine::ui::VerticalWrapMode::Overflow);
    if (bold) text->SetFontStyle(engine::ui::FontStyle::Bold);
    // Only labels with a key get the component; on a label filled by code it would work against
    // the text set there.
    if (!textKey.empty()) node.go()->AddComponent<localize>()->key = textKey;
    return text;
}

// The button is a stack: an almost invisible base that takes the taps, then lip, face and label as
// its children. Scaling the base on a press therefore moves the whole stack together.
engine::ui::Button* PanelStyle::Button(UiNode parent, const std::string& name, const std::string& textKey, Color color,
                                       Vector2 pos, Vector2 size) {
    auto b = parent.Child(name).Pos(pos).Size(size);
    // A darker lip under the face reads as a raised, pressable button.
    auto lip = b.Child("Lip").Stretch(0, -10, 0, 10);
    // Lip, base and face use the same radius, just under half the height, so the ends are nearly
    // round and the layers line up. A button 110 high gets a radius of 51.
    lip.Sliced(Rounded(size.y / 2 - 4), Color::Lerp(color, Color::black(), 0.28f));
    lip.Get<engine::ui::Image>()->SetRaycastTarget(false);
    b.Sliced(Rounded(size.y / 2 - 4), Color::white());
    auto face = b.Child("Face").Stretch();
    face.Sliced(Rounded(size.y / 2 - 4), color);
    face.Get<engine::ui::Image>()->SetRaycastTarget(false);
    // The white base is the hit area and stays hidden under the face.
    b.Get<engine::ui::Image>()->SetColor(Color(1, 1, 1, 0.001f));
    b.Clickable();
    b.go()->AddComponent<ButtonEventScale>();
    // One line with room to spare in every shipped language: a pressed button shrinks, and a
    // label filling its box edge to edge would then wrap its last letters away.
    Label(b, "Label", textKey, static_cast<int>(size.y * 0.34f), Color::white(), {0, 2}, {size.x - 32, size.y}, true);
    return b.Get<engine::ui::Button>();
}

engine::ui::Button* PanelStyle::ToggleRow(UiNode parent, const std::string& name, const std::string& textKey, Vector2 pos) {
    // The row takes the name with "Row" added, while the switch inside carries the plain name, so
    // the two can be told apart when looked up.
    auto row = parent.Child(name + "Row").Pos(pos).Size({720, 120});
    row.Sliced(Rounded(36), Color(0.23f, 0.18f, 0.36f, 0.07f));
    row.Get<engine::ui::Image>()->SetRaycastTarget(false);
    auto* label = Label(row, "Label", textKey, 46, kInk, {-120, 0}, {440, 100}, true);
    label->SetAlignment(engine::ui::TextAnchor::MiddleLeft);
    auto toggle = row.Child(name).Anchor({1, 0.5f}).Pivot({1, 0.5f}).Pos({-24, 0}).Size({190, 92});
    // The switch's own image is nearly transparent and serves as the hit area, so taps work the
    // same whichever picture is showing.
    toggle.Image(SpriteFactory::White(), Color(1, 1, 1, 0.001f)).Clickable();
    toggle.go()->AddComponent<ButtonEventScale>()->pressScale = {0.94f, 0.94f, 1};
    // Both pictures are built here, one over the other, and nothing here chooses between them.
    // ShowToggle has to be called before the row is seen, as PanelSet does when it is enabled.
    auto on = toggle.Child(kOnName).Stretch();
    on.Sliced(Rounded(44), kGreen);
    on.Child("Knob").Anchor({1, 0.5f}).Pos({-46, 0}).Size({76, 76}).Image(SpriteFactory::Circle(96), Color::white());
    Label(on, "Text", "settings_on", 32, Color::white(), {-34, 0}, {90, 80}, true);
    // The mirror image of the on picture: the knob sits at the left end and the text moves right,
    // so the state can be read without relying on colour.
    auto off = toggle.Child(kOffName).Stretch();
    off.Sliced(Rounded(44), kGrey);
    off.Child("Knob").Anchor({0, 0.5f}).Pos({46, 0}).Size({76, 76}).Image(SpriteFactory::Circle(96), Color::white());
    Label(off, "Text", "settings_off", 32, Color::white(), {34, 0}, {90, 80}, true);
    // Taps must reach the switch itself, so every picture below it stops taking them. The switch's
    // own image is left out of this, or the button would have no hit area.
    for (auto* image : toggle.go()->GetComponentsInChildren<engine::ui::Image>(true))
        if (image->gameObject() != toggle.go()) image->SetRaycastTarget(false);
    return toggle.Get<engine::ui::Button>();
}

engine::ui::Button* PanelStyle::CloseButton(UiNode card) {
    // Anchored to the card's top-right corner and moved 24 inwards both ways, so it fits a card of
    // any size.
    auto close = card.Child("Close").Anchor({1, 1}).Pos({-24, -24}).Size({104, 104});
    close.Image(SpriteFactory::Circle(128), kRibbon).Clickable();
    close.go()->AddComponent<ButtonEventScale>();
    auto cross = close.Child("Cross").Size({54, 54});
    cross.Image(SpriteFactory::MakeIcon(SpriteFactory::Icon::Cross, 64), Color::white());
    cross.Get<engine::ui::Image>()->SetRaycastTarget(false);
    return close.Get<engine::ui::Button>();
}

void PanelStyle::ShowToggle(engine::ui::Button* toggle, bool on) {
    if (!toggle) return;
    // Exactly one picture ends up active when both are found; a button without such children is
    // left as it is.
    if (auto* onPicture = toggle->gameObject()->FindChild(kOnName)) onPicture->SetActive(on);
    if (auto* offPicture = toggle->gameObject()->FindChild(kOffName)) offPicture->SetActive(!on);
}

void PanelStyle::PlaySound(const std::string& name) {
    // Registration is tied to the first sound played, so no screen has to remember to do it at
    // startup.
    RegisterSounds();
    Halcyra::AudioManager::Play(name);
}

void PanelStyle::PlayClick() { PlaySound(GameManager::kClickSound); }

void PanelStyle::RegisterSounds() {
    static bool registered = false;
    if (registered) return;
    // The flag makes later calls return at once, which matters because this runs before every
    // sound, clicks included.
    registered = true;
    using engine::audio::AudioClip;
    using engine::audio::SoundSynth;
    // Clips are registered under the folder plus the name, while PlaySound is given the bare name.
    // A new sound needs the prefix here and the same constant in both places.
    auto folder = std::string(Halcyra::AudioManager::kSoundFolder);
    // A hopeful rise for the second chance, a bright fanfare for a pass, a falling sigh at the end.
    AudioClip::RegisterGenerated(folder + PanelRevival::kRevivalSound, [] {
        return SoundSynth::Arpeggio(PanelRevival::kRevivalSound,
                                    {SoundSynth::Note(-5), SoundSynth::Note(0), SoundSynth::Note(4), SoundSynth::Note(7)}, 0.12f);
    });
    AudioClip::RegisterGenerated(folder + PanelEnd::kLevelPassedSound, [] {
        return SoundSynth::Arpeggio(PanelEnd::kLevelPassedSound,
                                    {SoundSynth::Note(3), SoundSynth::Note(7), SoundSynth::Note(10), SoundSynth::Note(15),
                                     SoundSynth::Note(19)},
                                    0.1f);
    });
    AudioClip::RegisterGenerated(folder + PanelAgain::kGameOverSound, [] {
        return SoundSynth::Arpeggio(PanelAgain::kGameOverSound,
                                    {SoundSynth::Note(0), SoundSynth::Note(-2), SoundSynth::Note(-5), SoundSynth::Note(-9)}, 0.18f);
    });
}
