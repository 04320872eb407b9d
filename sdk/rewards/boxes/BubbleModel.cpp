/*
 * Runs the bubble box's requests through the shared gate, with a refused Show changing nothing on
 * this model itself.
 */
#include "sdk/rewards/boxes/BubbleModel.h"

#include "sdk/rewards/boxes/BoxGate.h"

namespace Zorvik::Marlo::QzSDK {

void BubbleModel::ReqStar(Callback success, Callback fail) {
    BoxGate::ReqStar([]() -> ViewModelBase& { return Instance(); }, GameCode::Openbox__bubble, std::move(success),
                     std::move(fail));
}

void BubbleModel::Show(std::shared_ptr<SDKViewLifeListener> l) {
    if (BoxGate::Refuse(*this, l)) return;
    sceneType = SceneType::BubbleBox;
    listener = l;
    ReqStar(nullptr, BoxGate::FailAction(l));
}

void BubbleModel::Show(engine::Vector3 pos, std::shared_ptr<SDKViewLifeListener> l) {
    if (BoxGate::Refuse(*this, l)) return;
    // Stored before the request, because the page reads showPos when it places the bubble.
    showPos = pos;
    Show(std::move(l));
}

}  // namespace Zorvik::Marlo::QzSDK
