#pragma once
#include "engine/core/Object.h"
#include "game/Singleton.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// The main screen: the start button opens the board, the settings button the settings.
// A new player's first visit puts the guide spotlight on the start button.
class PanelMain : public Singleton<PanelMain> {
public:
    static constexpr const char* kScreenName = "PanelMain";
    static constexpr const char* kStartGuide = "guide_start";
    static constexpr const char* kStartKey = "play";
    static constexpr const char* kLevelKey = "level_n";

    engine::Ref<engine::ui::Button> BtnSet;
    engine::Ref<engine::ui::Button> BtnStart;
    engine::Ref<engine::ui::Text> levelLabel;

    static void RegisterTemplate();

protected:
    void Awake() override;
    void OnEnable() override;
    // The first-run spotlight: after activation, when the start button is itself active (the
    // screen's OnEnable runs before its children are switched on).
    void Start() override;

private:
    void OnStart();
    void OnSettings();
};
