/*
 * Keeps its own copy of the award and gives the sprite to an Image in the item; without one, only
 * the award is stored.
 */
#include "sdk/rewards/slot/MachineItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace Zorvik::Marlo::QzSDK {

void MachineItem::Layout(const VyAward& award, std::shared_ptr<engine::render::Sprite> sprite) {
    data = award;
    if (auto* image = GetComponentInChildren<engine::ui::Image>(true)) image->SetSprite(std::move(sprite));
}

}  // namespace Zorvik::Marlo::QzSDK
