/*
 * Decides whether a reward box may open and what a tap on it leads to. Refuse tests what is known
 * at once; ReqStar waits for the configuration and then tests the rest, so OtherBoxUp is asked in
 * both. ClaimBox ends a box's showing with either the scene advert or the reward page.
 */
#include "sdk/rewards/boxes/BoxGate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "sdk/core/pages/SDKUIManager.h"
#include "sdk/core/startup/ConfigManager.h"
#include "sdk/core/startup/EnterSDKConfigManager.h"
#include "sdk/core/startup/QzSDK.h"
#include "sdk/rewards/claims/QzRewardView.h"

namespace Zorvik::Marlo::QzSDK {

// The box's own page is skipped here; Refuse tests it separately through ViewIsShow.
bool BoxGate::OtherBoxUp(SceneType own) {
    auto& ui = SDKUIManager::Instance();
    for (SceneType box : {SceneType::FloatBox, SceneType::BubbleBox, SceneType::PopupBox, SceneType::OfflineBox})
        if (box != own && ui.IsShow(box)) return true;
    // A box's reward page is still the player's: no new box comes up over it.
    engine::GameObject* reward = ui.GetCommonView(SceneCommonType::RewardView);
    // The reward page may exist while hidden, so being active counts, not merely being there.
    return reward && reward->activeInHierarchy();
}

bool BoxGate::Refuse(ViewModelBase& model, const Listener& listener) {
    if (!model.ViewIsShow(model.sceneType) && QzSDK::SceneEntrance(model.sceneType) && !OtherBoxUp(model.sceneType))
        return false;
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
    // The actions are stored before the request because its answer reports through them.
    model().SetReqCallBack(std::move(success), std::move(fail));
    EnterSDKConfigManager::Instance().GetConfig([model, code, extra](const QzEnterSdkConfig* config) {
        ViewModelBase& m = model();
        if (!config) {
            m.ReqFailCallback();
            return;
        }
        // Set before the extra gate runs, so that gate sees the new scene configuration.
        m.SceneConfig = EnterSDKConfigManager::Instance().GetGameSceneConfig(std::string(GameCodeName(code)));
        if (extra && !extra(m)) return;
        // Another box may have come up while the configuration was on its way; this try is not
        // counted against the box's rules.
        if (OtherBoxUp(m.sceneType)) {
            m.ReqFailCallback();
            return;
        }
        if (!m.IsTimeToShow()) {
            m.ReqFailCallback();
            return;
        }
        // Success is reported only when the page has opened; a false answer runs neither action
        // here.
        if (m.ShowView()) m.ReqSuccessCallback();
    });
}

void BoxGate::ClaimBox(ViewModelBase& model) {
    const std::string name(SceneTypeName(model.sceneType));
    if (ConfigManager::Instance().IsTimeToShowSceneAd(name)) {
        // No reward page follows on this branch, so the showing is counted here and the level goes
        // up by one, say from 3 to 4.
        model.MarkShown();
        model.SetCurrentLevel(model.currentLevel() + 1);
    } else {
        OpenReward(model, name);
    }
    model.DestroyView();
}

void BoxGate::OpenReward(const ViewModelBase& model, std::string_view placement) {
    // Without a scene configuration, or with any value other than 1, the reward page opens without
    // doubling.
    bool doubles = model.SceneConfig && model.SceneConfig->doubles == 1;
    QzRewardView::ShowView(std::string(placement), true, doubles);
}

}  // namespace Zorvik::Marlo::QzSDK
