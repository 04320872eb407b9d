#pragma once
#include "engine/core/Object.h"
#include "game/Singleton.h"

namespace engine::ui {
class Button;
}

// The pause screen over the board: continue, restart the level, back to the main screen, and
// the sound and vibration switches. The board's timers go on behind it.
class PanelPause : public Singleton<PanelPause> {
public:
    engine::Ref<engine::ui::Button> btnRestart, btnContinue, btnClose, btnMain, btnMusic, btnShake;

    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;
    void OnEnable() override;
};
