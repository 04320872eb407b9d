#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Forward.h"

namespace Zorvik::Marlo::QzSDK {

// One gift of the offline box: a closed gift whose tap hands the gift's index to its page.
class GiftItem : public engine::Component {
public:
    // Set in the page template.
    engine::Ref<engine::ui::Button> close;
    engine::Ref<engine::Transform> open;
    engine::Ref<engine::ui::Image> bg;
    int32_t index = 0;
    engine::Ref<engine::ui::Animation> idle;
    std::function<void(int32_t)> callback;

    void Init(int32_t i, std::function<void(int32_t)> action) {
        index = i;
        callback = std::move(action);
    }
    void OpenGift() {
        if (callback) callback(index);
    }

protected:
    void Start() override;
};

}  // namespace Zorvik::Marlo::QzSDK
