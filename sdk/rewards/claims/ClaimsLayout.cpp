/*
 * Builds the two pieces the claim pages share. The ActionButton template calls ButtonBody, adds
 * the button component to that node and then calls AddLabel. LabelOf later finds the text again by
 * its child name, and Amount returns pointers so that a page can swap the icon or set the text.
 */
#include "sdk/rewards/claims/ClaimsLayout.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageText.h"
#include "sdk/core/pages/QzViewLayout.h"

namespace Zorvik::Marlo::QzSDK {

engine::GameObject* ClaimsLayout::ButtonBody(engine::GameObject* parent, const std::string& name,
                                             engine::Vector2 size, engine::Vector2 position, engine::Color color) {
    // Half the height as the corner size rounds the ends fully: a 600 × 150 button gets 75.
    return QzViewLayout::Panel(parent, name, size, position, color, size.y / 2)->gameObject();
}

void ClaimsLayout::AddLabel(engine::GameObject* body, engine::Vector2 size, const std::string& textKey,
                            int fontSize) {
    // LabelOf looks up the name "Label", so both must change together. A 600 × 150 button gets a
    // 560 × 130 text box.
    auto* label = QzViewLayout::Label(body, "Label", "", fontSize, QzViewLayout::kText, {size.x - 40, size.y - 20});
    label->SetFontStyle(engine::ui::FontStyle::Bold);
    label->SetRaycastTarget(false);
    // With an empty key the text stays blank and no LanguageText is attached.
    if (!textKey.empty()) label->gameObject()->AddComponent<LanguageText>()->LanguageKey = textKey;
}

engine::ui::Text* ClaimsLayout::LabelOf(engine::ui::Button* button) {
    if (!button) return nullptr;
    auto* label = button->gameObject()->transform()->Find("Label");
    return label ? label->gameObject()->GetComponent<engine::ui::Text>() : nullptr;
}

ClaimsLayout::AmountRow ClaimsLayout::Amount(engine::GameObject* parent, const std::string& name,
                                             engine::Vector2 position, int fontSize, engine::Color textColor) {
    AmountRow row;
    row.row = QzViewLayout::Node(parent, name, {760, static_cast<float>(fontSize) * 1.8f}, position);
    // Everything scales with the font: size 100 gives a row 180 high, an icon of 130 and a text
    // box 160 high.
    float iconSize = static_cast<float>(fontSize) * 1.3f;
    row.icon = QzViewLayout::Node(row.row, "Icon", {iconSize, iconSize}, {-300, 0})->AddComponent<engine::ui::Image>();
    row.icon->SetSprite(engine::render::SpriteFactory::MakeIcon(engine::render::SpriteFactory::Icon::Coin, 128));
    row.icon->SetColor(QzViewLayout::kAccent);
    row.icon->SetPreserveAspect(true);
    row.icon->SetRaycastTarget(false);
    row.text = QzViewLayout::Label(row.row, "Amount", "", fontSize, textColor, {560, static_cast<float>(fontSize) * 1.6f},
                                   {40, 0});
    row.text->SetFontStyle(engine::ui::FontStyle::Bold);
    row.text->SetRaycastTarget(false);
    return row;
}

}  // namespace Zorvik::Marlo::QzSDK
