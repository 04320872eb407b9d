#include "game/PanelGameEntrance.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "sdk/core/startup/DoubleExtensions.h"

bool PanelGameEntrance::FlushUI() {
    auto& gate = GameManager::Rewards().ExtendsSceneEntrance;
    bool open = gate && gate(sceneType);
    gameObject()->SetActive(open);
    return open;
}

void PanelGameEntrance::DiamondCurrencyUpdate(double /*amount*/, double bonusAmount) {
    bonus = bonusAmount;
    if (amountText) amountText->SetText(Zorvik::Marlo::QzSDK::DoubleExtensions::ToCashString(bonusAmount));
}
