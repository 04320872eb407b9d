#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Text;
class Image;
}  // namespace engine::ui

// The desktop host's simulated advert: a full-screen overlay above every page, with a
// countdown and, once the advert has played, a close button. It sends the events a real ad kit
// sends, through the sink it is given: the shown event when it appears, the reward event when
// the countdown ends (rewarded kinds only), the close event when it closes. It closes when the
// close button is tapped, or by itself a while after the reward; an overlay destroyed any
// other way still reports its close, so a caller waiting for it is never stuck.
//
// Once closed it is no longer Current() and shows nothing, but it stays a moment longer
// catching taps (kTapGuardSeconds): the tap that closed it, and a quick second tap of the same
// gesture, never reach the page under it.
//
// Its clock is real time, so a paused game (time scale 0) does not stop the advert.
class DesktopAdOverlay : public engine::Component {
public:
    using EventSink = std::function<void(const std::string& event)>;

    struct Options {
        std::string placement;
        // The advert kind as the bridge sends it: "0" rewarded, "1" interstitial, "2" rewarded.
        std::string adType = "0";
        // Length of the countdown; 0 plays at once.
        double playSeconds = 3.0;
        // After the countdown the overlay waits this long for the close button, then closes
        // itself; negative waits for the tap.
        double closeAfterSeconds = 2.0;
    };

    static constexpr const char* kObjectName = "DesktopAdOverlay";
    static constexpr const char* kCloseButtonName = "CloseButton";
    static constexpr const char* kCountdownName = "Countdown";
    static constexpr const char* kStatusName = "Status";
    // Above every page band of the reward layer.
    static constexpr int kSortingOrder = 30000;
    // How long a closed overlay keeps catching taps: a double tap's second tap comes within it.
    static constexpr double kTapGuardSeconds = 0.35;

    // Builds the overlay on a persistent object and sends the shown event.
    static DesktopAdOverlay* Show(Options options, EventSink sink);
    // The overlay on screen, or nullptr.
    static DesktopAdOverlay* Current();

    // What the close button does: the close event, then the overlay goes.
    void Close();

    bool played() const { return played_; }
    bool closed() const { return closed_; }
    // Whole seconds left on the countdown, as shown.
    int secondsLeft() const;
    const Options& options() const { return options_; }

protected:
    void Update() override;
    // Minimised, the advert is not being watched: its clock stops until the window is back.
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void Build();
    void Send(const char* event);
    void Finish();
    bool rewarded() const;

    Options options_;
    EventSink sink_;
    // Real seconds the advert has been on a visible window: the clock of its countdown.
    double WatchClock() const;
    double shownAt_ = 0;
    bool minimised_ = false;
    double minimisedAt_ = 0;
    double awaySeconds_ = 0;
    double playedAt_ = 0;
    double closedAt_ = 0;
    bool played_ = false;
    bool closed_ = false;
    engine::Ref<engine::ui::Text> countdown_;
    engine::Ref<engine::ui::Text> status_;
    engine::Ref<engine::ui::Image> ring_;
    engine::Ref<engine::GameObject> closeButton_;
};
