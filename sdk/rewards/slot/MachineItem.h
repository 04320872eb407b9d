#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "sdk/rewards/claims/VyAward.h"

namespace engine::render {
struct Sprite;
}

namespace Zorvik::Marlo::QzSDK {

// One picture of a slot reel.
class MachineItem : public engine::Component {
public:
    VyAward data;
    engine::Vector3 startPos;

    // Stores the award and shows its picture in the item's image.
    void Layout(const VyAward& award, std::shared_ptr<engine::render::Sprite> sprite);
};

}  // namespace Zorvik::Marlo::QzSDK
