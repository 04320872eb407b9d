/*
 * Builds UI objects through chained calls, each of which acts at once on the wrapped GameObject.
 * Create and Child make an object and return a node for it, so calls chained after Child apply to
 * the child, not to the parent. The layout setters go through the object's RectTransform, while
 * Image, Sliced, Label and Clickable find or add components. A node holds just a plain pointer
 * that it neither checks nor deletes, so the object must outlive its use.
 */
#include "engine/ui/UiNode.h"

#include "engine/render/SpriteFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine::ui {

UiNode UiNode::Create(const std::string& name, Transform* parent) { return UiNode(GameObject::CreateUI(name, parent)); }

UiNode UiNode::Child(const std::string& name) const { return UiNode(go_->AddChild(name, true)); }

UiNode& UiNode::Anchors(Vector2 min, Vector2 max) {
    rect()->SetAnchors(min, max);
    return *this;
}

UiNode& UiNode::Pivot(Vector2 pivot) {
    rect()->SetPivot(pivot);
    return *this;
}

UiNode& UiNode::Pos(Vector2 p) {
    rect()->SetAnchoredPosition(p);
    return *this;
}

UiNode& UiNode::Size(Vector2 s) {
    rect()->SetSizeDelta(s);
    return *this;
}

// The right and top insets are negated because the maximum offset is measured from the parent's
// top-right corner, where inward is negative. Stretch(10, 20, 30, 40) sets offsets (10, 20) and
// (-30, -40). Anchors go first, as the offsets are relative to them.
UiNode& UiNode::Stretch(float left, float bottom, float right, float top) {
    rect()->SetAnchors({0, 0}, {1, 1});
    rect()->SetPivot({0.5f, 0.5f});
    rect()->SetOffsetMin({left, bottom});
    rect()->SetOffsetMax({-right, -top});
    return *this;
}

UiNode& UiNode::Active(bool active) {
    go_->SetActive(active);
    return *this;
}

UiNode& UiNode::Image(std::shared_ptr<render::Sprite> sprite, Color color) {
    // An image already on the node is reused, so a second call restyles it instead of adding
    // another. The `ui::` prefix is needed because inside this class the plain name means the
    // method.
    auto* image = go_->GetComponent<ui::Image>();
    if (!image) image = go_->AddComponent<ui::Image>();
    image->SetSprite(std::move(sprite));
    image->SetColor(color);
    return *this;
}

UiNode& UiNode::Sliced(std::shared_ptr<render::Sprite> sprite, Color color) {
    Image(std::move(sprite), color);
    go_->GetComponent<ui::Image>()->SetType(ui::Image::Type::Sliced);
    return *this;
}

UiNode& UiNode::Label(const std::string& text, int fontSize, Color color, TextAnchor alignment) {
    auto* label = go_->GetComponent<ui::Text>();
    if (!label) label = go_->AddComponent<ui::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(alignment);
    return *this;
}

// Call this after Image or Label: a graphic that is already there then serves as the hit area, and
// no clear white image is added. Repeated calls add nothing more.
UiNode& UiNode::Clickable() {
    if (!go_->GetComponent<ui::Graphic>()) Image(render::SpriteFactory::White(), Color::clear());
    if (!go_->GetComponent<ui::Button>()) go_->AddComponent<ui::Button>();
    return *this;
}

}  // namespace engine::ui
