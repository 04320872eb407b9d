#pragma once
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Forward.h"
#include "engine/ui/TextAnchor.h"

namespace Zorvik::Marlo::QzSDK {

// The small set of pieces the reward pages are laid out with, so every page shares one look:
// a full-screen page canvas, rounded panels, labels and a spinner. Sizes and positions are
// canvas units of the 1080 × 1920 reference, positions from the parent's centre.
class QzViewLayout {
public:
    // The page palette.
    static constexpr engine::Color kPanel = engine::Color(0.106f, 0.145f, 0.247f, 0.96f);
    static constexpr engine::Color kToast = engine::Color(0.078f, 0.098f, 0.165f, 0.90f);
    static constexpr engine::Color kDim = engine::Color(0.0f, 0.0f, 0.0f, 0.55f);
    // A modal page over the game: the game's own dialogs' backdrop, and a card nothing shows
    // through.
    static constexpr engine::Color kBackdrop = engine::Color(0.02f, 0.02f, 0.08f, 0.72f);
    static constexpr engine::Color kPanelSolid = engine::Color(0.106f, 0.145f, 0.247f, 1.0f);
    static constexpr engine::Color kAccent = engine::Color(1.0f, 0.784f, 0.239f, 1.0f);
    static constexpr engine::Color kText = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    static constexpr engine::Color kTextSoft = engine::Color(0.80f, 0.85f, 0.95f, 1.0f);
    // Dialogs the player answers (rating, rewards) are cards in the game's own look: cream
    // with ink text, a light round close button.
    static constexpr engine::Color kCard = engine::Color::FromRGB(0xFFF8EC);
    static constexpr engine::Color kInk = engine::Color::FromRGB(0x3A2E5C);
    static constexpr engine::Color kSoftInk = engine::Color::FromRGB(0x7A6E9C);
    static constexpr engine::Color kCardButton = engine::Color::FromRGB(0xEDE4F2);

    // Makes `root` a page: a camera canvas scaled from the reference resolution, hit testing,
    // and the screen-ratio fit of the scaler.
    static engine::ui::Canvas* PageCanvas(engine::GameObject& root);
    // Screen pixels a canvas unit of a page canvas covers on the current screen.
    static float PageScale();
    // An empty UI node of `size` at `position`.
    static engine::GameObject* Node(engine::GameObject* parent, const std::string& name, engine::Vector2 size,
                                    engine::Vector2 position = {});
    // A full-size tinted cover (takes taps when `blocksTaps`).
    static engine::ui::Image* Cover(engine::GameObject* parent, const std::string& name, engine::Color color,
                                    bool blocksTaps);
    // A rounded panel.
    static engine::ui::Image* Panel(engine::GameObject* parent, const std::string& name, engine::Vector2 size,
                                    engine::Vector2 position, engine::Color color, float radius);
    static engine::ui::Text* Label(engine::GameObject* parent, const std::string& name, const std::string& text,
                                   int fontSize, engine::Color color, engine::Vector2 size,
                                   engine::Vector2 position = {},
                                   engine::ui::TextAnchor anchor = engine::ui::TextAnchor::MiddleCenter);
    // A clipped vertical scroll view: `name` holds a ScrollRect (clamped, vertical only) whose
    // content `contentName` hangs from the top, lays its rows out full width at their own height
    // and grows with them.
    struct VerticalList {
        engine::GameObject* view;
        engine::ui::ScrollRect* scroll;
        engine::GameObject* content;
    };
    static VerticalList ScrollList(engine::GameObject* parent, const std::string& name, engine::Vector2 size,
                                   engine::Vector2 position, const std::string& contentName, float spacing = 0);
    // A page's round close button: a light disc with a cross.
    static engine::ui::Button* CloseButton(engine::GameObject* parent, const std::string& name, engine::Vector2 position);
    // Takes every row but the first (a list's header) off a list's content: hidden at once,
    // destroyed at the frame's end. Null-safe.
    static void ClearRows(engine::GameObject* content);
    // A page's bold title "Title", showing `languageKey` in the player's language.
    static engine::ui::Text* Title(engine::GameObject* parent, const std::string& languageKey, int fontSize,
                                   engine::Color color, engine::Vector2 size, engine::Vector2 position = {});
    // A three-quarter ring turning once a second.
    static engine::GameObject* Spinner(engine::GameObject* parent, const std::string& name, float diameter,
                                       engine::Vector2 position, engine::Color color);

    // Registers, as preparations of the page template at `templatePath`, the layout of every
    // label it builds at the scale this screen draws it: an inactive copy is built (so its art
    // is made too), `more` may add to it what the page adds when it opens, and each label is
    // then laid out in a job of its own. The page's first frame finds its fonts open and its
    // glyphs loaded. The copy is dropped once its labels are done.
    static void PrepareLabels(const std::string& templatePath,
                              std::function<void(engine::GameObject& page)> more = {});
};

}  // namespace Zorvik::Marlo::QzSDK
