#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine::render {

// Procedural sprites, drawn on the CPU into Textures (no SDL needed) and cached by their
// parameters, so asking twice answers the same Sprite. Shapes and icons are white alpha masks
// (tint them with a vertex colour); the shaded ball bakes its colours in.
// Edges are antialiased over about one pixel. Sizes are in texture pixels; every sprite has
// pixelsPerUnit 100 and a centred pivot.
class SpriteFactory {
public:
    enum class Icon {
        Star, Heart, Check, Cross, Play, Pause, Coin, Gear, Arrow, Plus, Lightning, Bomb, Refresh, Hand
    };
    enum class GradientDirection { Vertical, Horizontal };

    // A 1x1 white sprite (solid fills, untinted quads).
    static std::shared_ptr<Sprite> White();
    static std::shared_ptr<Sprite> Circle(int diameter);
    // A game ball: `base` with a lighter highlight towards the top-left and a darker rim.
    static std::shared_ptr<Sprite> Ball(int diameter, Color base);
    // A ring whose band is `thickness` pixels wide, touching the texture's edge.
    static std::shared_ptr<Sprite> Ring(int diameter, float thickness);
    // A rounded rectangle with nine-slice borders of ceil(radius) on every side, so it stretches
    // to any size without distorting the corners. outline > 0 draws only a band that wide.
    static std::shared_ptr<Sprite> RoundedRect(int width, int height, float radius, float outline = 0);
    // Vertical runs `from` at the top to `to` at the bottom; horizontal, left to right.
    static std::shared_ptr<Sprite> Gradient(int width, int height, Color from, Color to,
                                            GradientDirection direction = GradientDirection::Vertical);
    // A square icon mask; Arrow points right (rotate it), Hand points up.
    static std::shared_ptr<Sprite> MakeIcon(Icon icon, int size);
    static const char* IconName(Icon icon);

    // Sprites cached so far (the cache is emptied by ResetStatics).
    static size_t cacheSize();
    static void ClearCache();
};

}  // namespace engine::render
