#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Text;
}

// A reward entrance of the board screen at its least: it shows itself exactly when its
// feature's gate is open (the gateway's ExtendsSceneEntrance of `sceneType`). The bonus-pool
// entrance also shows the bonus amount. The features' own entrances replace these when their
// features are built.
class PanelGameEntrance : public engine::Component {
public:
    int sceneType = 0;  // ExtendsSceneType value
    engine::Ref<engine::ui::Text> amountText;
    double bonus = 0;

    // Shows or hides the object by the gate; answers whether it is shown.
    bool FlushUI();
    // The bonus pool's amount display (the coin amount is not shown).
    void DiamondCurrencyUpdate(double amount, double bonusAmount);
};
