/*
 * Draws the mini-games' pictures and covers pixel by pixel and builds their two kinds of button.
 * Picture and Cover ask Resources::Generated for a result under a key made of id and size, and
 * pass the Make function that draws it. Both drawings take their colour from PictureColor, so ids
 * eight apart share one. The button builders assemble a panel, a ButtonCustom and child nodes
 * under the given parent.
 */
#include "sdk/rewards/minigames/MiniGameArt.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "foundation/ButtonCustom.h"
#include "sdk/core/pages/QzViewLayout.h"

namespace Zorvik::Marlo::QzSDK {

using engine::Color;
using engine::render::SpriteFactory;
using engine::render::Texture;

namespace {

// This table and the icon table are read with the same index, so they must stay equally long and
// match kPictures.
constexpr uint32_t kPictureColors[] = {0xF25C54, 0xF7B32B, 0x5BC0EB, 0x9BC53D,
                                       0xC879FF, 0xFF8C42, 0x2EC4B6, 0xE71D73};
constexpr SpriteFactory::Icon kPictureIcons[] = {SpriteFactory::Icon::Star,      SpriteFactory::Icon::Heart,
                                                 SpriteFactory::Icon::Coin,      SpriteFactory::Icon::Lightning,
                                                 SpriteFactory::Icon::Bomb,      SpriteFactory::Icon::Check,
                                                 SpriteFactory::Icon::Gear,      SpriteFactory::Icon::Play};
constexpr int kPictures = 8;

// Clamps first, then rounds to the nearest step: 0.5 gives 128 and 1.07 gives 255 instead of
// wrapping round.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

// The second modulo keeps negative ids in range: -1 gives -1, then 7, then 7; 9 gives 1.
Color MiniGameArt::PictureColor(int id) { return Color::FromRGB(kPictureColors[((id % kPictures) + kPictures) % kPictures]); }

std::shared_ptr<engine::render::Sprite> MiniGameArt::Picture(int id, int size) {
    // Wrapped before the key is built, so ids 1 and 9 share one sprite.
    const int index = ((id % kPictures) + kPictures) % kPictures;
    return engine::Resources::Generated<engine::render::Sprite>(
        "MiniGameArt/Picture/" + std::to_string(index) + "/" + std::to_string(size), [&] { return MakePicture(index, size); });
}

std::shared_ptr<Texture> MiniGameArt::Cover(int id, int width, int height) {
    // The key holds the id unwrapped, so covers 1 and 9 have separate entries though their tint is
    // the same.
    return engine::Resources::Generated<Texture>(
        "MiniGameArt/Cover/" + std::to_string(id) + "/" + std::to_string(width) + "x" + std::to_string(height),
        [&] { return MakeCover(id, width, height); });
}

std::shared_ptr<engine::render::Sprite> MiniGameArt::MakePicture(int index, int size) {
    const Color base = PictureColor(index);
    auto icon = SpriteFactory::MakeIcon(kPictureIcons[index], size * 5 / 8);
    auto texture = Texture::Create(size, size);
    auto& out = texture->mutablePixels();
    const float r = size / 2.0f;
    // Centres the icon by its texture's real width: at size 128 an icon of 80 is asked for, and a
    // texture that wide starts at 24.
    const int inset = (size - icon->texture->width()) / 2;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float dx = x + 0.5f - r, dy = y + 0.5f - r;
            float d = std::sqrt(dx * dx + dy * dy);
            // Alpha falls from 1 to 0 over the last pixel of the radius, which smooths the rim:
            // with r 64, distance 63 gives 1, 63.5 gives 0.5, and from 64 on the pixel is skipped.
            float edge = std::clamp(r - d, 0.0f, 1.0f);
            if (edge <= 0) continue;
            // A lighter top-left, a darker rim.
            float light = 1.0f + 0.25f * (-(dx + dy) / (2 * r)) - 0.25f * std::pow(d / r, 4.0f);
            // The light is 1 at the centre, and at the rim about 0.93 top-left and 0.57
            // bottom-right. Between them it can pass 1, which Byte clamps.
            Color c{base.r * light, base.g * light, base.b * light, edge};
            int ix = x - inset, iy = y - inset;
            if (ix >= 0 && iy >= 0 && ix < icon->texture->width() && iy < icon->texture->height()) {
                float a = icon->texture->GetPixel(ix, iy).a;
                // Mixes towards white by the icon's alpha and keeps the disc's own: a channel of
                // 0.4 under alpha 0.25 becomes 0.55.
                c = {c.r + (1 - c.r) * a, c.g + (1 - c.g) * a, c.b + (1 - c.b) * a, c.a};
            }
            // Four bytes a pixel, row by row: x 3, y 2 at size 100 starts at byte 812. The cast
            // widens the product before it can overflow an int.
            size_t i = (static_cast<size_t>(y) * size + x) * 4;
            out[i] = Byte(c.r);
            out[i + 1] = Byte(c.g);
            out[i + 2] = Byte(c.b);
            out[i + 3] = Byte(c.a);
        }
    texture->Apply();
    return engine::render::Sprite::FromTexture(texture, "Picture" + std::to_string(index));
}

std::shared_ptr<Texture> MiniGameArt::MakeCover(int id, int width, int height) {
    const Color tint = PictureColor(id);
    auto texture = Texture::Create(width, height);
    auto& out = texture->mutablePixels();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The grey runs from 0.72 in the first row to just under 0.84 in the last. Sums of x
            // and y from 0 to 23 get the stripe's extra 0.06, 24 to 47 do not, and so on.
            float shade = 0.72f + 0.12f * static_cast<float>(y) / static_cast<float>(height);
            // Diagonal stripes and a faint tint make each cover its own.
            if (((x + y) / 24) % 2 == 0) shade += 0.06f;
            // 85 parts grey to 15 parts tint: grey 0.72 with a full tint channel gives 0.762.
            Color c{shade * 0.85f + tint.r * 0.15f, shade * 0.85f + tint.g * 0.15f, shade * 0.85f + tint.b * 0.15f, 1};
            size_t i = (static_cast<size_t>(y) * width + x) * 4;
            out[i] = Byte(c.r);
            out[i + 1] = Byte(c.g);
            out[i + 2] = Byte(c.b);
            out[i + 3] = 255;
        }
    texture->Apply();
    return texture;
}

ButtonCustom* MiniGameArt::CloseButton(engine::GameObject* parent, engine::Vector2 position) {
    // A radius of 55, half the side, makes the panel a circle.
    auto* back = QzViewLayout::Panel(parent, "CloseButton", {110, 110}, position, Color::FromRGB(0x2A3557), 55);
    auto* button = back->gameObject()->AddComponent<ButtonCustom>();
    auto* cross = QzViewLayout::Node(back->gameObject(), "Cross", {56, 56})->AddComponent<engine::ui::Image>();
    cross->SetSprite(SpriteFactory::MakeIcon(SpriteFactory::Icon::Cross, 64));
    // The cross lies over the panel and must not catch the taps meant for the button.
    cross->SetRaycastTarget(false);
    return button;
}

ButtonCustom* MiniGameArt::ActionButton(engine::GameObject* parent, const std::string& name, const std::string& label,
                                        engine::Vector2 size, engine::Vector2 position, Color color,
                                        engine::GameObject** videoMark) {
    auto* back = QzViewLayout::Panel(parent, name, size, position, color, size.y / 2);
    auto* button = back->gameObject()->AddComponent<ButtonCustom>();
    button->isOpenClickScale = true;
    // Sits 70 in from the left edge: a width of 600 puts it at -230. The label, 440 wide and moved
    // 30 right, then starts at -190, clear of the mark's edge at -198.
    auto* video = QzViewLayout::Node(back->gameObject(), "Video", {64, 64}, {-size.x / 2 + 70, 0});
    auto* mark = video->AddComponent<engine::ui::Image>();
    mark->SetSprite(SpriteFactory::MakeIcon(SpriteFactory::Icon::Play, 64));
    mark->SetRaycastTarget(false);
    // The mark is made either way; a caller that wants to reach it passes a pointer, others pass
    // null.
    if (videoMark) *videoMark = video;
    QzViewLayout::Label(back->gameObject(), "Label", label, kActionLabelSize, QzViewLayout::kText, {size.x - 160, size.y}, {30, 0});
    return button;
}

}  // namespace Zorvik::Marlo::QzSDK
