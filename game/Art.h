#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "game/BallType.h"

// The game's procedural pictures, drawn once and cached (emptied by ResetStatics).
//
// The five balls differ in hue and in the symbol embossed on them (ring, leaf, diamond, heart,
// star), so a player who cannot tell the colours apart still tells the balls apart.
class Art {
public:
    enum class BoosterIcon { Bomb, Refresh, SameColour, ClearAll };

    // The ball's main colour (also used for its erase sparks).
    static engine::Color BallColor(BallType type);
    static std::shared_ptr<engine::render::Sprite> Ball(BallType type, int diameter = 128);
    // The booster's symbol in full colour on a transparent square.
    static std::shared_ptr<engine::render::Sprite> Booster(BoosterIcon icon, int size = 128);
    // A soft round glow (white, tint it): sparks, halos, the level-clear burst.
    static std::shared_ptr<engine::render::Sprite> Glow(int diameter = 64);
    // A rounded panel that nine-slices (white, tint it).
    static std::shared_ptr<engine::render::Sprite> Panel(float radius = 40);
    // The board's backdrop: a vertical gradient.
    static std::shared_ptr<engine::render::Sprite> Backdrop();
    // The same-colour booster's link: a bright band that stretches along x.
    static std::shared_ptr<engine::render::Sprite> Link();

    // Registers the game's synthesized sounds under the sound player's folder: click, music,
    // the pops by group size and the cheers, the level clear and the boosters' sounds.
    // Idempotent.
    static void RegisterSounds();

    // Colours of the screens, in one place so the game reads as one design.
    static constexpr engine::Color kBackdropTop = engine::Color::FromRGB(0x3B2A78);
    static constexpr engine::Color kBackdropBottom = engine::Color::FromRGB(0x121436);
    static constexpr engine::Color kBoardPanel = engine::Color(1, 1, 1, 0.08f);
    static constexpr engine::Color kAccent = engine::Color::FromRGB(0xFFC83D);
    static constexpr engine::Color kGoodGreen = engine::Color::FromRGB(0x2BB673);
    static constexpr engine::Color kPanelDark = engine::Color::FromRGB(0x24205A);
};
