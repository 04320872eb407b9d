/*
 * Builds a tappable close button from a panel, a cross icon and a button component placed on the
 * panel.
 */
#include "sdk/rewards/card/CreditCardLayout.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "sdk/core/pages/QzViewLayout.h"

namespace Zorvik::Marlo::QzSDK {

engine::ui::Button* CreditCardLayout::CloseButton(engine::GameObject* parent, const std::string& name,
                                            engine::Vector2 position) {
    using engine::render::SpriteFactory;
    // The 48 is half of the 96 side, which makes the panel round.
    auto* close = QzViewLayout::Panel(parent, name, {96, 96}, position, engine::Color::FromRGB(0x2A3557), 48);
    auto* cross = QzViewLayout::Node(close->gameObject(), "Icon", {44, 44})->AddComponent<engine::ui::Image>();
    cross->SetSprite(SpriteFactory::MakeIcon(SpriteFactory::Icon::Cross, 64));
    // Taps on the cross must reach the panel, which carries the button.
    cross->SetRaycastTarget(false);
    return close->gameObject()->AddComponent<engine::ui::Button>();
}

}  // namespace Zorvik::Marlo::QzSDK
