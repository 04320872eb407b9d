#pragma once
#include <string>

#include "engine/ui/Forward.h"

namespace Zorvik::Marlo::QzSDK {

// Small pieces the modal box pages share: the tap sound and the idle wobble of a waiting box.
class BoxSound {
public:
    // The SDK's confirm sound at full volume.
    static void PlayEnsure();
    // A looping wobble clip named `clip` on `target`, played from the start.
    static engine::ui::Animation* IdleShake(engine::GameObject* target, const std::string& clip);
};

}  // namespace Zorvik::Marlo::QzSDK
