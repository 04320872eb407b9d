/*
 * Draws the box pictures from plain panels and generated icons. Sizes and offsets in the two boxes
 * are fractions of one `size`, so a box scales as a whole, and both share the same colours.
 * GiftBox is the closed box that takes taps; OpenBox and Sparkles are decoration and return only
 * their root node.
 */
#include "sdk/rewards/boxes/BoxesLayout.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "sdk/core/pages/QzViewLayout.h"

namespace Zorvik::Marlo::QzSDK {

namespace {

using engine::Color;
using engine::render::SpriteFactory;

const Color kBody = Color::FromRGB(0xE8463C);
const Color kRibbon = Color::FromRGB(0xFFD24A);
const Color kLid = Color::FromRGB(0xC7352C);

// A panel that ignores raycasts, so lids and ribbons do not catch taps meant for the box or for
// what lies behind them.
engine::ui::Image* Rect(engine::GameObject* parent, const std::string& name, engine::Vector2 size,
                        engine::Vector2 position, Color color, float radius) {
    auto* image = QzViewLayout::Panel(parent, name, size, position, color, radius);
    image->SetRaycastTarget(false);
    return image;
}

}  // namespace

BoxesLayout::Box BoxesLayout::GiftBox(engine::GameObject* parent, const std::string& name, float size,
                                      engine::Vector2 position) {
    Box box;
    box.root = QzViewLayout::Node(parent, name, {size, size}, position);
    // Made with Panel directly, not with Rect, because this graphic belongs to the button and must
    // not have its raycasts switched off. At size 200 it is 172 by 132, centred 28 below the
    // middle.
    box.image = QzViewLayout::Panel(box.root, "Body", {size * 0.86f, size * 0.66f}, {0, -size * 0.14f}, kBody,
                                    size * 0.08f);
    // The button sits on the root, while the body serves as its target graphic. Callers get both
    // in the Box.
    box.button = box.root->AddComponent<engine::ui::Button>();
    box.button->SetTargetGraphic(box.image);
    Rect(box.root, "Lid", {size, size * 0.22f}, {0, size * 0.24f}, kLid, size * 0.06f);
    Rect(box.root, "RibbonV", {size * 0.16f, size * 0.9f}, {0, -size * 0.03f}, kRibbon, size * 0.04f);
    Rect(box.root, "RibbonH", {size * 0.86f, size * 0.12f}, {0, -size * 0.14f}, kRibbon, size * 0.04f);
    Rect(box.root, "BowL", {size * 0.3f, size * 0.2f}, {-size * 0.14f, size * 0.42f}, kRibbon, size * 0.1f);
    Rect(box.root, "BowR", {size * 0.3f, size * 0.2f}, {size * 0.14f, size * 0.42f}, kRibbon, size * 0.1f);
    return box;
}

engine::GameObject* BoxesLayout::OpenBox(engine::GameObject* parent, const std::string& name, float size,
                                         engine::Vector2 position) {
    // The root is 1.4 times as high as wide to make room for the coin above the body. At size 200
    // it is 280 high, and the coin is 120 across, centred 72 above the middle.
    engine::GameObject* root = QzViewLayout::Node(parent, name, {size, size * 1.4f}, position);
    auto* coin = QzViewLayout::Node(root, "Coin", {size * 0.6f, size * 0.6f}, {0, size * 0.36f})
                     ->AddComponent<engine::ui::Image>();
    coin->SetSprite(SpriteFactory::MakeIcon(SpriteFactory::Icon::Coin, 128));
    coin->SetRaycastTarget(false);
    Rect(root, "Body", {size * 0.86f, size * 0.66f}, {0, -size * 0.3f}, kBody, size * 0.08f);
    Rect(root, "RibbonV", {size * 0.16f, size * 0.66f}, {0, -size * 0.3f}, kRibbon, size * 0.04f);
    // The lid is moved left by 0.3 of the size and then turned by 25 degrees, so it looks thrown
    // open.
    auto* lid = Rect(root, "Lid", {size, size * 0.22f}, {-size * 0.3f, size * 0.16f}, kLid, size * 0.06f);
    lid->rectTransform()->SetLocalRotationZ(25);
    return root;
}

engine::GameObject* BoxesLayout::Sparkles(engine::GameObject* parent, const std::string& name, float radius) {
    // The star centres lie on the circle of `radius`, so the stars themselves can reach past this
    // square.
    engine::GameObject* root = QzViewLayout::Node(parent, name, {radius * 2, radius * 2});
    constexpr int kCount = 6;
    for (int i = 0; i < kCount; ++i) {
        // Steps of a sixth of a turn, shifted by 0.4 radians so that no star sits exactly to the
        // right. For i = 1 the angle is about 1.45, which at radius 100 gives roughly (12, 99).
        float a = static_cast<float>(i) * 6.2831853f / kCount + 0.4f;
        // Sizes alternate between 44 and 30; with an even count the last star also differs from
        // the first.
        float s = (i % 2 == 0) ? 44.0f : 30.0f;
        auto* star = QzViewLayout::Node(root, "Sparkle", {s, s}, {std::cos(a) * radius, std::sin(a) * radius})
                         ->AddComponent<engine::ui::Image>();
        star->SetSprite(SpriteFactory::MakeIcon(SpriteFactory::Icon::Star, 64));
        star->SetColor(kRibbon);
        star->SetRaycastTarget(false);
    }
    return root;
}

}  // namespace Zorvik::Marlo::QzSDK
