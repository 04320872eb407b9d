#pragma once
#include <functional>
#include <memory>
#include <string>

#include "sdk/core/config/GameCode.h"
#include "sdk/core/config/SceneType.h"
#include "sdk/core/pages/SDKViewLifeListener.h"
#include "sdk/core/sound/SoundName.h"
#include "sdk/rewards/ads/AdModel.h"

namespace Zorvik::Marlo::QzSDK {

class QzView;
class ViewModelBase;

// What the mini-game models and pages share: the show gate, the configured request, the
// rewarded advert before a play and the closing of a page.
class MiniGameShow {
public:
    using Callback = std::function<void()>;

    // Refused while the page is open or the scene is switched off for this player (the listener,
    // when given, hears OnFail with the blank text); otherwise sets the scene type, keeps the
    // listener and runs the model's ReqStar with a failure action that tells the listener.
    static void Show(ViewModelBase& model, SceneType type, std::shared_ptr<SDKViewLifeListener> listener);

    // The request of a configured game: the entrance configuration (none: `fail`), then the
    // scene configuration of `code`, `prepare`, and the gating that opens the page.
    static void ReqStar(ViewModelBase& model, GameCode code, Callback success, Callback fail, Callback prepare = {});

    // The actions of a rewarded advert that unlocks a play: `earned` runs on the close after a
    // finished video, `released` on a close without reward, `loadFailed` and `showFailed` on
    // the two failures.
    struct RewardedPlay {
        Callback earned;
        Callback released;
        Callback loadFailed;
        Callback showFailed;
    };
    static void PlayRewarded(const std::string& placement, RewardedPlay play);

    // An effect of the SDK sound player at full volume (nothing before the player exists).
    static void PlaySound(SoundName name);

    // A spin click (slot, wheel): the confirm sound (also while the page is locked), then,
    // unless locked, the spin report, the limit toast at the daily cap, or the page locked and
    // a rewarded video whose reward runs `start` (a video without reward unlocks the page).
    // `start` runs at once when no video is due.
    static void SpinClick(QzView& page, ViewModelBase& model, const std::string& placement,
                          std::function<void(QzView&)> start);

    // Closes a page: destroys it, reports the quit, marks the model shown and, for a close by
    // the player when one is due, plays an interstitial advert.
    static void ClosePage(QzView& page, ViewModelBase& model, bool isClick, const std::string& placement);
};

}  // namespace Zorvik::Marlo::QzSDK
