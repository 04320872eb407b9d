#include "sdk/rewards/withdraw/WithdrawLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageManager.h"
#include "foundation/LanguageText.h"
#include "sdk/core/pages/QzViewLayout.h"

namespace Zorvik::Marlo::QzSDK {

using engine::GameObject;
using engine::Vector2;

namespace {

engine::ui::Text* KeyedLabel(GameObject* parent, const std::string& name, const std::string& key, int fontSize,
                             engine::Color color, Vector2 size, Vector2 position) {
    auto* label = QzViewLayout::Label(parent, name, LanguageManager::Ins().GetTextByKey(key), fontSize, color, size,
                                      position);
    label->gameObject()->AddComponent<LanguageText>()->LanguageKey = key;
    return label;
}

}  // namespace

GameObject* WithdrawLayout::Page(GameObject& root, const std::string& titleKey, Vector2 panelSize) {
    QzViewLayout::PageCanvas(root);
    QzViewLayout::Cover(&root, "Dim", QzViewLayout::kDim, true);
    GameObject* panel = QzViewLayout::Panel(&root, "Content", panelSize, {0, 60}, QzViewLayout::kPanel, 56)->gameObject();
    auto* title = KeyedLabel(panel, "Title", titleKey, 60, QzViewLayout::kAccent, {panelSize.x - 80, 100},
                             {0, panelSize.y / 2 - 90});
    title->SetFontStyle(engine::ui::FontStyle::Bold);
    return panel;
}

GameObject* WithdrawLayout::State(GameObject* panel, const std::string& name, bool active) {
    GameObject* state = panel->AddChild(name);
    state->rectTransform()->StretchToParent();
    state->SetActive(active);
    return state;
}

engine::ui::Button* WithdrawLayout::Button(GameObject* parent, const std::string& name, const std::string& labelKey,
                                           Vector2 position, engine::Color color, Vector2 size) {
    auto* panel = QzViewLayout::Panel(parent, name, size, position, color, size.y / 2);
    auto* button = panel->gameObject()->AddComponent<engine::ui::Button>();
    auto* label = KeyedLabel(panel->gameObject(), "Label", labelKey, 48, QzViewLayout::kText, {size.x - 30, size.y - 10}, {});
    label->SetFontStyle(engine::ui::FontStyle::Bold);
    return button;
}

engine::ui::InputField* WithdrawLayout::Input(GameObject* parent, const std::string& name, const std::string& hintKey,
                                              Vector2 position, engine::ui::InputField::ContentType contentType) {
    auto* field = QzViewLayout::Panel(parent, name, {800, 120}, position, kField, 24);
    auto* input = field->gameObject()->AddComponent<engine::ui::InputField>();
    input->contentType = contentType;
    input->characterLimit = 64;
    input->textComponent = QzViewLayout::Label(field->gameObject(), "Text", "", 44, QzViewLayout::kText, {760, 110});
    input->placeholder = KeyedLabel(field->gameObject(), "Placeholder", hintKey, 40,
                                    engine::Color(0.55f, 0.6f, 0.72f, 1.0f), {760, 110}, {});
    return input;
}

engine::ui::Text* WithdrawLayout::Tip(GameObject* parent, const std::string& name, const std::string& textKey,
                                      Vector2 position, int fontSize, Vector2 size) {
    return KeyedLabel(parent, name, textKey, fontSize, QzViewLayout::kTextSoft, size, position);
}

engine::ui::Text* WithdrawLayout::Value(GameObject* parent, const std::string& name, Vector2 position) {
    auto* field = QzViewLayout::Panel(parent, name + "Bg", {800, 120}, position, kField, 24);
    return QzViewLayout::Label(field->gameObject(), name, "", 46, QzViewLayout::kText, {760, 110});
}

engine::ui::Image* WithdrawLayout::Icon(GameObject* parent, const std::string& name, Vector2 position, float side) {
    auto* image = QzViewLayout::Node(parent, name, {side, side}, position)->AddComponent<engine::ui::Image>();
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return image;
}

}  // namespace Zorvik::Marlo::QzSDK
