/*
 * Requests the pop-up box through the shared gate, in variants that differ only in the loading
 * flag.
 */
#include "sdk/rewards/boxes/PopupBoxModel.h"

#include "sdk/rewards/boxes/BoxGate.h"

namespace Zorvik::Marlo::QzSDK {

void PopupBoxModel::ReqStar(Callback success, Callback fail) {
    BoxGate::ReqStar([]() -> ViewModelBase& { return Instance(); }, GameCode::Openbox__popup, std::move(success),
                     std::move(fail));
}

void PopupBoxModel::Show(std::shared_ptr<SDKViewLifeListener> l) {
    if (BoxGate::Refuse(*this, l)) return;
    sceneType = SceneType::PopupBox;
    // Set again on each accepted show, so a placement left from an earlier one does not carry
    // over.
    source = SceneType::PopupBox;
    listener = l;
    ReqStar(nullptr, BoxGate::FailAction(l));
}

void PopupBoxModel::ShowWithLoading(std::shared_ptr<SDKViewLifeListener> l) {
    // Set before Show, and kept for later plain Show calls.
    isLoading = true;
    Show(std::move(l));
}

void PopupBoxModel::ShowWithoutLoading(std::shared_ptr<SDKViewLifeListener> l) {
    isLoading = false;
    Show(std::move(l));
}

}  // namespace Zorvik::Marlo::QzSDK
