#include "sdk/rewards/boxes/BoxGate.h"

#include <string>

#include "sdk/core/startup/ConfigManager.h"
#include "sdk/core/startup/EnterSDKConfigManager.h"
#include "sdk/core/startup/QzSDK.h"
#include "sdk/rewards/claims/QzRewardView.h"

namespace Zorvik::Marlo::QzSDK {

bool BoxGate::Refuse(ViewModelBase& model, const Listener& listener) {
    if (!model.ViewIsShow(model.sceneType) && QzSDK::SceneEntrance(model.sceneType)) return false;
    if (listener) listener->OnFail(kRefusal);
    return true;
}

ViewModelBase::Callback BoxGate::FailAction(const Listener& listener) {
    return [listener] {
        if (listener) listener->OnFail(kRefusal);
    };
}

void BoxGate::ReqStar(ModelRef model, GameCode code, ViewModelBase::Callback success, ViewModelBase::Callback fail,
                      ExtraGate extra) {
    model().SetReqCallBack(std::move(success), std::move(fail));
    EnterSDKConfigManager::Instance().GetConfig([model, code, extra](const QzEnterSdkConfig* config) {
        ViewModelBase& m = model();
        if (!config) {
            m.ReqFailCallback();
            return;
        }
        m.SceneConfig = EnterSDKConfigManager::Instance().GetGameSceneConfig(std::string(GameCodeName(code)));
        if (extra && !extra(m)) return;
        if (!m.IsTimeToShow()) {
            m.ReqFailCallback();
            return;
        }
        if (m.ShowView()) m.ReqSuccessCallback();
    });
}

void BoxGate::ClaimBox(ViewModelBase& model) {
    const std::string name(SceneTypeName(model.sceneType));
    if (ConfigManager::Instance().IsTimeToShowSceneAd(name)) {
        model.MarkShown();
        model.SetCurrentLevel(model.currentLevel() + 1);
    } else {
        OpenReward(model, name);
    }
    model.DestroyView();
}

void BoxGate::OpenReward(const ViewModelBase& model, std::string_view placement) {
    bool doubles = model.SceneConfig && model.SceneConfig->doubles == 1;
    QzRewardView::ShowView(std::string(placement), true, doubles);
}

}  // namespace Zorvik::Marlo::QzSDK
