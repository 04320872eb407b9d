#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Forward.h"

namespace Zorvik::Marlo::QzSDK {

// One cell of a scratch card's picture grid.
class CardItem : public engine::Component {
public:
    // The child that holds the picture when `cardIcon` is not set.
    static constexpr const char* kIconName = "Icon";

    engine::Ref<engine::ui::Image> cardIcon;
    int cardId = -1;
    engine::Ref<engine::ui::Animation> ani;

    // Shows a picture; a grey material greys it, none restores the normal look.
    void SetIcon(int id, std::shared_ptr<engine::render::Sprite> sprite,
                 std::shared_ptr<engine::ui::Material> grayMat);
    void PlayAni();
    void StopAni();
};

}  // namespace Zorvik::Marlo::QzSDK
