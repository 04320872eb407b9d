#pragma once
#include "engine/core/Object.h"
#include "game/Singleton.h"

namespace engine::ui {
class Button;
}

// The first level's guide: how to play, shown once; its button closes it.
class PanelGuide : public Singleton<PanelGuide> {
public:
    engine::Ref<engine::ui::Button> close;

    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;
};
