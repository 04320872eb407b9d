#pragma once
#include "engine/core/Object.h"
#include "game/Singleton.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

// The revival offer after a failed level: a 5-second countdown, a rewarded advert that replays
// the level, and a skip to the game-over screen.
//
// The countdown stands still while the advert plays (it goes on if the advert fails or ends
// without its reward), and a grant that arrives after the offer ended (skipped, run out, or the
// game-over screen already up) is ignored.
class PanelRevival : public Singleton<PanelRevival> {
public:
    static constexpr float kSeconds = 5;
    // The revival advert's placement; the revival sound has the same name.
    static constexpr const char* kRevivalPlacement = "revival";
    static constexpr const char* kRevivalSound = kRevivalPlacement;

    engine::Ref<engine::ui::Image> cdImage;
    engine::Ref<engine::ui::Text> cdText;
    engine::Ref<engine::ui::Button> btnAds, btnSkip;

    float remaining() const { return remaining_; }
    bool advertPlaying() const { return advertPending_; }

    // The countdown's text for a number of seconds left.
    static std::string CountdownText(float seconds);

    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnAdvert();
    void OnGranted(int offer);
    void OnAdvertOver(int offer);
    void GameOver();

    float remaining_ = kSeconds;
    bool advertPending_ = false;
    int offer_ = 0;  // one per showing and per advert asked; stale answers compare unequal
};
