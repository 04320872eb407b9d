#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/Singleton.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace Zorvik::Marlo::QzSDKExtends {
class QzNoticeTips;
}

// The main screen: the start button opens the board, the settings button the settings.
// A new player's first visit puts the guide spotlight on the start button. The server's notice
// scrolls across the strip at the top.
class PanelMain : public Singleton<PanelMain> {
public:
    static constexpr const char* kScreenName = "PanelMain";
    static constexpr const char* kStartGuide = "guide_start";
    static constexpr const char* kStartKey = "play";
    static constexpr const char* kLevelKey = "level_n";

    engine::Ref<engine::ui::Button> BtnSet;
    engine::Ref<engine::ui::Button> BtnStart;
    engine::Ref<engine::ui::Text> levelLabel;
    engine::Ref<Zorvik::Marlo::QzSDKExtends::QzNoticeTips> noticeTips;
    // The strip's centre, from the screen's top centre.
    static constexpr engine::Vector2 kNoticePosition{0, -120};
    // The promotion banner, under the start button.
    static constexpr engine::Vector2 kBannerPosition{0, -620};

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
