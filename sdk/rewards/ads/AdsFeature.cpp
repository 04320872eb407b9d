/*
 * Builds the registry entry that ties the two advert operations to AdModel and AdRebateModel.
 */
#include "sdk/rewards/ads/AdsFeature.h"

namespace Zorvik::Marlo::QzSDK {

Feature AdsFeature::Describe() {
    Feature feature;
    feature.id = kId;
    feature.name = "adverts";
    feature.Answer(kPlay, [](const std::string& placement, AdType type, BannerType banner, AdModel::Actions actions) {
        AdModel::Play(placement, type, banner, std::move(actions));
    });
    // This is the GET form, so no game code goes with the request.
    feature.Answer(kRebate, [](AdRebateModel::Finish finish) { AdRebateModel::ReqFinished(std::move(finish)); });
    return feature;
}

}  // namespace Zorvik::Marlo::QzSDK
