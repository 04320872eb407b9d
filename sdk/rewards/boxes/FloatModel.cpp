/*
 * Runs the floating box's requests through the shared gate, keeping any path given by the caller
 * for the page to read.
 */
#include "sdk/rewards/boxes/FloatModel.h"

#include "sdk/rewards/boxes/BoxGate.h"

namespace Zorvik::Marlo::QzSDK {

void FloatModel::ReqStar(Callback success, Callback fail) {
    BoxGate::ReqStar([]() -> ViewModelBase& { return Instance(); }, GameCode::Openbox__float, std::move(success),
                     std::move(fail));
}

void FloatModel::Show(std::shared_ptr<SDKViewLifeListener> l) {
    if (BoxGate::Refuse(*this, l)) return;
    sceneType = SceneType::FloatBox;
    listener = l;
    ReqStar(nullptr, BoxGate::FailAction(l));
}

void FloatModel::Show(std::vector<engine::Vector3> path, std::shared_ptr<SDKViewLifeListener> l) {
    if (BoxGate::Refuse(*this, l)) return;
    // An empty vector still counts as set: the page then has no points and destroys itself.
    paths = std::move(path);
    Show(std::move(l));
}

}  // namespace Zorvik::Marlo::QzSDK
