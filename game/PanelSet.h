#pragma once
#include "engine/core/Object.h"
#include "game/Singleton.h"

namespace engine::ui {
class Button;
class Dropdown;
}  // namespace engine::ui

// The settings screen: sound and vibration switches, the game language and the policy links.
// Every change is stored at once, so it holds across restarts.
class PanelSet : public Singleton<PanelSet> {
public:
    // The policy page both links open.
    static constexpr const char* kPolicyUrl = "https://example.com/ballpop/privacy";
    static constexpr const char* kLinkFailedKey = "settings_link_failed";

    engine::Ref<engine::ui::Button> btnClose, btnPrivacy, btnTerms, btnMusic, btnShake;
    engine::Ref<engine::ui::Dropdown> language;

    // The toggles shared with the pause screen.
    static void ToggleMusic();
    static void ToggleVibration();
    // Opens a link; a link that cannot open is told to the player as a toast.
    static void OpenLink(const std::string& url);
    // Shows the on or off pictures of the two switches.
    static void ShowToggles(engine::ui::Button* music, engine::ui::Button* shake);

    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;
    void OnEnable() override;
};
