#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Forward.h"

namespace Zorvik::Marlo::QzSDK {

// The art the box page templates share, drawn from the sprite factory.
class BoxesLayout {
public:
    struct Box {
        engine::GameObject* root = nullptr;  // the node that moves and scales
        engine::ui::Image* image = nullptr;  // the box body (its button's graphic)
        engine::ui::Button* button = nullptr;  // on `root`, so the whole box moves with it
    };
    // A closed gift box of `size` with its ribbon; the body takes the taps.
    static Box GiftBox(engine::GameObject* parent, const std::string& name, float size, engine::Vector2 position);
    // An open box: the lid up and a coin rising out of it.
    static engine::GameObject* OpenBox(engine::GameObject* parent, const std::string& name, float size,
                                       engine::Vector2 position);
    // A few sparkles around a box (hidden by the pages until their time).
    static engine::GameObject* Sparkles(engine::GameObject* parent, const std::string& name, float radius);
};

}  // namespace Zorvik::Marlo::QzSDK
