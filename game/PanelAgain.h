#pragma once
#include "engine/core/Object.h"
#include "game/Singleton.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// The game-over screen: the target missed and the score reached; both buttons start again
// from the first level with no score (guide steps and counters are kept).
class PanelAgain : public Singleton<PanelAgain> {
public:
    static constexpr const char* kGameOverSound = "game_over";

    engine::Ref<engine::ui::Text> targetScore, curScore;
    engine::Ref<engine::ui::Button> restart, close;

    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    static void StartOver();
};
