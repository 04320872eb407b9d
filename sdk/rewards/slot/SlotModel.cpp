#include "sdk/rewards/slot/SlotModel.h"

#include <string>

#include "sdk/rewards/minigames/MiniGameRandom.h"
#include "sdk/rewards/minigames/MiniGameShow.h"

namespace Zorvik::Marlo::QzSDK {

void SlotModel::Show(std::shared_ptr<SDKViewLifeListener> l) { MiniGameShow::Show(*this, SceneType::Slot, std::move(l)); }

void SlotModel::ReqStar(Callback success, Callback fail) {
    MiniGameShow::ReqStar(*this, GameCode::Slot, std::move(success), std::move(fail), [this] { BuildAwards(); });
}

void SlotModel::BuildAwards() {
    slotConfig = VySlotConfig();
    // The reels find their stop picture by comparing these ids with the drawn number's text.
    for (int i = 1; i <= kAwards; ++i) {
        VyAward award;
        award.id = std::to_string(i);
        slotConfig.awards.push_back(std::move(award));
    }
    awardId = MiniGameRandom::Range(1, static_cast<int>(slotConfig.awards.size()) + 1);
}

}  // namespace Zorvik::Marlo::QzSDK
