#pragma once
#include "sdk/core/pages/ViewModel.h"

namespace Zorvik::Marlo::QzSDK {

// The offline box: greets a player who starts again after a pause of at least the lock
// interval with a choice of gifts. The launch and pause times are written by the reward host.
class OfflineBoxModel : public ViewModel<OfflineBoxModel> {
public:
    OfflineBoxModel() { sceneType = SceneType::OfflineBox; }

    void ReqStar(Callback success, Callback fail) override;
    void ReqFinished(Callback, Callback) override {}
    void Show(std::shared_ptr<SDKViewLifeListener> listener) override;
    void AutoShow(std::shared_ptr<SDKViewLifeListener> listener) { Show(std::move(listener)); }

    // Seconds from the last pause to this launch. The first check (no pause yet) stores now as
    // the pause and answers 0; an entry that does not read as a date counts as 0 seconds. Both
    // local times go through the time zone, so a daylight-saving step between them is no gap.
    static double GetOfflineTime();
};

}  // namespace Zorvik::Marlo::QzSDK
