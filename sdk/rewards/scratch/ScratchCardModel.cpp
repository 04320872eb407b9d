/*
 * Both methods pass this model to the shared MiniGameShow functions, showing with the ScratchCard
 * scene and requesting with the LuckyScratch game code.
 */
#include "sdk/rewards/scratch/ScratchCardModel.h"

#include "sdk/rewards/minigames/MiniGameShow.h"

namespace Zorvik::Marlo::QzSDK {

void ScratchCardModel::Show(std::shared_ptr<SDKViewLifeListener> l) {
    MiniGameShow::Show(*this, SceneType::ScratchCard, std::move(l));
}

void ScratchCardModel::ReqStar(Callback success, Callback fail) {
    MiniGameShow::ReqStar(*this, GameCode::LuckyScratch, std::move(success), std::move(fail));
}

}  // namespace Zorvik::Marlo::QzSDK
