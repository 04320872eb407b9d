/*
 * Opens the wheel page through the shared helper and refuses the start request.
 */
#include "sdk/rewards/wheel/TurntableModel.h"

#include "sdk/rewards/minigames/MiniGameShow.h"

namespace Zorvik::Marlo::QzSDK {

void TurntableModel::Show(std::shared_ptr<SDKViewLifeListener> l) {
    MiniGameShow::Show(*this, SceneType::Turntable, std::move(l));
}

void TurntableModel::ReqStar(Callback, Callback fail) {
    if (fail) fail();
}

const std::vector<VyAward>& TurntableModel::Awards() const {
    // Static, so the returned reference stays valid after the call.
    static const std::vector<VyAward> none;
    return config ? config->awards : none;
}

}  // namespace Zorvik::Marlo::QzSDK
