#pragma once
#include <memory>
#include <string>

#include "engine/render/Texture.h"

// How balls of one BallType look: their picture and the template of their own erase effect.
struct BallsLook {
    std::shared_ptr<engine::render::Sprite> sprite;
    std::string eraseEffect;  // registered template path; empty for none
};
