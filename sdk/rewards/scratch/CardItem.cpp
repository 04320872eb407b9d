/*
 * Shows a picture in one grid cell and plays its animation, finding the image and the animation
 * when first needed and keeping them.
 */
#include "sdk/rewards/scratch/CardItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Image.h"

namespace Zorvik::Marlo::QzSDK {

void CardItem::SetIcon(int id, std::shared_ptr<engine::render::Sprite> sprite,
                       std::shared_ptr<engine::ui::Material> grayMat) {
    // Stored before the image is looked up, so the cell can be matched by id even when it has no
    // image.
    cardId = id;
    if (!cardIcon)
        if (auto* child = transform()->Find(kIconName)) cardIcon = child->GetComponent<engine::ui::Image>();
    auto* icon = cardIcon.get();
    if (!icon) return;
    icon->SetSprite(std::move(sprite));
    icon->SetMaterial(std::move(grayMat));
}

void CardItem::PlayAni() {
    if (!ani) ani = GetComponent<engine::ui::Animation>();
    if (auto* a = ani.get()) a->Play();
}

void CardItem::StopAni() {
    if (auto* a = ani.get()) a->Stop();
}

}  // namespace Zorvik::Marlo::QzSDK
