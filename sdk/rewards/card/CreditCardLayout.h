#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Forward.h"

namespace Zorvik::Marlo::QzSDK {

// The pieces the card pages share on top of the cash-out layout.
class CreditCardLayout {
public:
    // The round close button with its cross.
    static engine::ui::Button* CloseButton(engine::GameObject* parent, const std::string& name, engine::Vector2 position);
};

}  // namespace Zorvik::Marlo::QzSDK
