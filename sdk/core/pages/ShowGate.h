#pragma once
#include <optional>
#include <string_view>

#include "sdk/core/config/QzGameSceneConfig.h"

namespace Zorvik::Marlo::QzSDK {

// The show gating and interstitial cadence of a page with game-scene rules (first appearance,
// lock count, lock interval, daily cap; first and every-n interstitial). Core models and the
// extension pages that follow the same rules each hold one. Counters live for the run only.
class ShowGate {
public:
    // May the page open now? Counts the call (not when the daily cap refuses); refusals are
    // logged. Without a config every call passes. `secondsSinceShown` is none for a page
    // never shown (long ago).
    bool IsTimeToShow(std::string_view name, const QzGameSceneConfig* config, int currentLevel,
                      std::optional<double> secondsSinceShown);
    // Is an interstitial due as the page closes? Counts the call when a config is given.
    bool IsShowInterstitialAd(std::string_view name, const QzGameSceneConfig* config);

    int firstOpenTimes() const { return _firstOpenTimes; }
    int openTimes() const { return _OpenTimes; }
    int firstSceneCloseTime() const { return _firstSceneCloseTime; }
    int sceneCloseTime() const { return _sceneCloseTime; }

private:
    int _firstOpenTimes = 0;
    int _OpenTimes = 0;
    int _firstSceneCloseTime = 0;
    int _sceneCloseTime = 0;
};

}  // namespace Zorvik::Marlo::QzSDK
