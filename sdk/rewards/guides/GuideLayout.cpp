/*
 * Builds the nodes that guide templates are put together from: a canvas with a dim cover, a
 * pointing hand and a text box that grows with its text. The functions keep no state: they add
 * children under the node they are given and answer pointers, which the page component stores.
 */
#include "sdk/rewards/guides/GuideLayout.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "sdk/core/pages/QzViewLayout.h"

namespace Zorvik::Marlo::QzSDK {

engine::ui::Button* GuideLayout::Page(engine::GameObject& root, bool tapToAdvance) {
    QzViewLayout::PageCanvas(root);
    // The dim always takes the taps it covers: only what a guide lifts above it stays usable.
    auto* dim = QzViewLayout::Cover(&root, "Dim", QzViewLayout::kDim, true);
    // Without the button the dim still swallows taps but reports none, so callers must expect
    // nullptr.
    return tapToAdvance ? dim->gameObject()->AddComponent<engine::ui::Button>() : nullptr;
}

engine::GameObject* GuideLayout::Hand(engine::GameObject* parent, const std::string& name) {
    // Two nodes, so a caller can place the outer one on a target while the pulse scales the
    // picture, which callers fetch as child 0.
    engine::GameObject* hand = QzViewLayout::Node(parent, name, {160, 160});
    // The finger tip sits on the hand's position; the picture hangs below and right of it.
    auto* image = QzViewLayout::Node(hand, "Image", {150, 150}, {50, -60})->AddComponent<engine::ui::Image>();
    image->SetSprite(engine::render::SpriteFactory::MakeIcon(engine::render::SpriteFactory::Icon::Hand, 160));
    image->SetColor(engine::Color::white());
    // The picture lies over its target and would otherwise take the tap meant for it.
    image->SetRaycastTarget(false);
    return hand;
}

GuideLayout::TextBox GuideLayout::StepText(engine::GameObject* parent, engine::Vector2 position) {
    auto* bg = QzViewLayout::Panel(parent, "GuideTextBg", {900, 160}, position, QzViewLayout::kPanel, 40);
    bg->SetRaycastTarget(false);
    auto* layout = bg->gameObject()->AddComponent<engine::ui::VerticalLayoutGroup>();
    layout->padding = {40, 40, 30, 30};
    layout->childAlignment = engine::ui::TextAnchor::MiddleCenter;
    // Only the height follows the text: the width stays 900, and 40 of padding on either side
    // leaves the label its 820.
    bg->gameObject()->AddComponent<engine::ui::ContentSizeFitter>()->verticalFit =
        engine::ui::ContentSizeFitter::FitMode::PreferredSize;
    auto* text = QzViewLayout::Label(bg->gameObject(), "GuideText", "", 44, QzViewLayout::kText, {820, 100});
    text->SetRaycastTarget(false);
    return {bg->gameObject(), text};
}

}  // namespace Zorvik::Marlo::QzSDK
