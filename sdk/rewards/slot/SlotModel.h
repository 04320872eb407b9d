#pragma once
#include <memory>

#include "sdk/core/pages/ViewModel.h"
#include "sdk/rewards/slot/VySlotConfig.h"

namespace Zorvik::Marlo::QzSDK {

// Whether the slot page may open now, the reels' award list and the award drawn for the show.
class SlotModel : public ViewModel<SlotModel> {
public:
    static constexpr int kAwards = 9;

    VySlotConfig slotConfig;
    // The award of this show, from 1 to the number of awards.
    int awardId = 1;

    SlotModel() { sceneType = SceneType::Slot; }

    void ReqStar(Callback success, Callback fail) override;
    void ReqFinished(Callback, Callback) override {}
    void Show(std::shared_ptr<SDKViewLifeListener> listener) override;
    // Every spin wins.
    bool IsAward() const { return true; }

    // The nine awards (ids "1" … "9") and a fresh draw among them.
    void BuildAwards();
};

}  // namespace Zorvik::Marlo::QzSDK
