#pragma once
#include "engine/core/Object.h"
#include "game/Singleton.h"

namespace engine::ui {
class Text;
}

// The level intro: shows the level and its target for 1.5 s at every level start, blocking the
// board meanwhile, then destroys itself (each showing is a fresh screen).
class PanelNewLevel : public Singleton<PanelNewLevel> {
public:
    static constexpr float kShowSeconds = 1.5f;

    engine::Ref<engine::ui::Text> curLevel;
    engine::Ref<engine::ui::Text> goalScore;

    // Shows the intro with `level` and the target `score`. Shown again while up (a restart in
    // the middle of it), it takes the new values and its 1.5 s start over.
    static PanelNewLevel* Show(int level, int score);
    // The intro is up and holds the board.
    static bool IsBlocking();

    static void BuildTemplate(engine::GameObject& root);

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Restart();
    int generation_ = 0;
    bool leaving_ = false;
};
