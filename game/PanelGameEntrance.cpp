/*
 * Shows or hides a reward entrance by the gateway's answer for its sceneType, and turns a bonus
 * amount into cash text when a label is linked, storing the number either way.
 */
#include "game/PanelGameEntrance.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "game/RewardGateway.h"
#include "sdk/core/startup/DoubleExtensions.h"

bool PanelGameEntrance::FlushUI() {
    bool open = RewardGateway::Call<&SDKManager::ExtendsSceneEntrance>(
        static_cast<Zorvik::Marlo::QzSDK::ExtendsSceneType>(sceneType));
    gameObject()->SetActive(open);
    return open;
}

void PanelGameEntrance::DiamondCurrencyUpdate(double /*amount*/, double bonusAmount) {
    bonus = bonusAmount;
    if (amountText) amountText->SetText(Zorvik::Marlo::QzSDK::DoubleExtensions::ToCashString(bonusAmount));
}
