#pragma once
#include "engine/core/Object.h"
#include "game/Singleton.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// The level-passed screen: the balls left and the bonus they earned, and the way on to the
// next level (the board has already moved the level index on).
class PanelEnd : public Singleton<PanelEnd> {
public:
    static constexpr const char* kLevelPassedSound = "level_passed";

    engine::Ref<engine::ui::Text> remainBallsCount, remainBallsScore;
    engine::Ref<engine::ui::Button> btnNextLevel;

    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;
    void OnEnable() override;
};
