#pragma once
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/TextAnchor.h"

namespace engine::render {
struct Sprite;
}

namespace engine::ui {

class Image;
class Text;
class Button;

// A small fluent builder for screens written in code:
//     auto panel = UiNode::Create("Panel", canvas->transform()).Stretch().Image(sprite, color);
//     panel.Child("Title").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size({0, 160}).Label("Hi", 64);
class UiNode {
public:
    explicit UiNode(GameObject* go) : go_(go) {}
    static UiNode Create(const std::string& name, Transform* parent);

    UiNode Child(const std::string& name) const;

    UiNode& Anchors(Vector2 min, Vector2 max);
    UiNode& Anchor(Vector2 at) { return Anchors(at, at); }
    UiNode& Pivot(Vector2 pivot);
    UiNode& Pos(Vector2 anchoredPosition);
    UiNode& Size(Vector2 sizeDelta);
    // Fill the parent, inset by left, bottom, right, top.
    UiNode& Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    UiNode& Active(bool active);

    // Components (each returns this node for chaining; fetch the component with Get<T>()).
    UiNode& Image(std::shared_ptr<render::Sprite> sprite, Color color = Color::white());
    UiNode& Sliced(std::shared_ptr<render::Sprite> sprite, Color color = Color::white());
    UiNode& Label(const std::string& text, int fontSize, Color color = Color::white(),
                  TextAnchor alignment = TextAnchor::MiddleCenter);
    UiNode& Clickable();  // a Button on the node's Image (or an invisible hit area)

    template <typename T>
    T* Get() const { return go_->GetComponent<T>(); }
    GameObject* go() const { return go_; }
    RectTransform* rect() const { return go_->rectTransform(); }
    Transform* transform() const { return go_->transform(); }

private:
    GameObject* go_;
};

}  // namespace engine::ui
