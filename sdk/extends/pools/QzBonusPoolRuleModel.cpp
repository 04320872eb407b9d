/*
 * Opens the rule page straight from memory: the amount waits in the shared model, where the page
 * reads it when it starts.
 */
#include "sdk/extends/pools/QzBonusPoolRuleModel.h"

#include "sdk/extends/framework/QzSDKExtends.h"

namespace Zorvik::Marlo::QzSDKExtends {

void QzBonusPoolRuleModel::Show(double amount, Listener caller) {
    // Written before the checks in Show, so the new amount stays in the model even when the page
    // is refused.
    minAmount = amount;
    Show(std::move(caller));
}

void QzBonusPoolRuleModel::Show(Listener caller) {
    if (!QzSDKExtends::SceneEntrance(ExtendsSceneType::BonusPoolRule) || ViewIsShow(ExtendsSceneType::BonusPoolRule)) {
        if (caller) caller->OnFail(kBlank);
        return;
    }
    listener = caller;
    sceneType = ExtendsSceneType::BonusPoolRule;
    // With no request there is nothing to answer, hence the null callbacks.
    ReqStar(nullptr, nullptr);
}

void QzBonusPoolRuleModel::ReqStar(Callback, Callback) { ShowView(); }

}  // namespace Zorvik::Marlo::QzSDKExtends
