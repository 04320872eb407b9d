#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Forward.h"

namespace Zorvik::Marlo::QzSDK {

// The pieces every guide page template shares: the page canvas with its dim layer, the pointing
// hand and the step text box.
class GuideLayout {
public:
    // Makes `root` a guide page: the page canvas and a dim layer that blocks the taps it covers.
    // When `tapToAdvance` the dim layer is also a button (answered), so a tap anywhere on the
    // guide reaches the page.
    static engine::ui::Button* Page(engine::GameObject& root, bool tapToAdvance);
    // The hand object: a node holding the hand picture, pointing at its position.
    static engine::GameObject* Hand(engine::GameObject* parent, const std::string& name);
    struct TextBox {
        engine::GameObject* box = nullptr;
        engine::ui::Text* text = nullptr;
    };
    static TextBox StepText(engine::GameObject* parent, engine::Vector2 position);
};

}  // namespace Zorvik::Marlo::QzSDK
