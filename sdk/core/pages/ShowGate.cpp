#include "sdk/core/pages/ShowGate.h"

#include <limits>

#include "engine/core/Log.h"

namespace Zorvik::Marlo::QzSDK {

bool ShowGate::IsTimeToShow(std::string_view name, const QzGameSceneConfig* c, int currentLevel,
                            std::optional<double> secondsSinceShown) {
    if (c && c->levelMaxPerDay >= 0 && currentLevel >= c->levelMaxPerDay) {
        engine::Log::Info("[ViewModel] {} refused: daily cap {} reached", name, c->levelMaxPerDay);
        return false;
    }
    ++_firstOpenTimes;
    ++_OpenTimes;
    if (c) {
        if (_firstOpenTimes == c->firstTimes) {
            _OpenTimes = 0;
            return true;
        }
        if (_OpenTimes < c->lockTimes) {
            engine::Log::Info("[ViewModel] {} refused: lock times {} > {}", name, c->lockTimes, _OpenTimes);
            return false;
        }
    }
    double seconds = secondsSinceShown.value_or(std::numeric_limits<double>::infinity());
    if (!c || seconds > c->lockInterval) {
        _OpenTimes = 0;
        return true;
    }
    engine::Log::Info("[ViewModel] {} refused: {:.1f} s since last show, interval {}", name, seconds, c->lockInterval);
    return false;
}

bool ShowGate::IsShowInterstitialAd(std::string_view name, const QzGameSceneConfig* c) {
    if (!c) return false;
    ++_firstSceneCloseTime;
    ++_sceneCloseTime;
    if (c->firstInterstitial >= 1 && _firstSceneCloseTime == c->firstInterstitial) {
        _sceneCloseTime = 0;
        return true;
    }
    if (c->screenInterstitial >= 1 && _sceneCloseTime >= c->screenInterstitial) {
        _sceneCloseTime = 0;
        return true;
    }
    engine::Log::Info("[ViewModel] {} no interstitial: every {}, {} closes so far", name, c->screenInterstitial,
                      _sceneCloseTime);
    return false;
}

}  // namespace Zorvik::Marlo::QzSDK
