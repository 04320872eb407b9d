#include "sdk/rewards/scratch/ScratchFeature.h"

#include "sdk/core/pages/QzEntrance.h"
#include "sdk/rewards/minigames/MiniGameShow.h"
#include "sdk/rewards/scratch/QzScratcherView.h"
#include "sdk/rewards/scratch/ScratchCardModel.h"

namespace Zorvik::Marlo::QzSDK {

Feature ScratchFeature::Describe() {
    Feature feature;
    feature.name = "the scratch card";
    feature.pages.push_back(
        {SceneType::ScratchCard, QzScratcherView::kTemplatePath, SDKResConfig::kDefaultSortingLayer, ShowType::Free});
    feature.models[std::string(SceneTypeName(SceneType::ScratchCard))] = []() -> ViewModelBase* {
        return &ScratchCardModel::Instance();
    };
    feature.Operation<Open>(kOpen, [] {
        ScratchCardModel::Instance().Show(std::make_shared<MiniGameLogListener>(SceneType::ScratchCard));
    });
    feature.connect = [] {
        QzScratcherView::RegisterTemplate();
        QzEntrance::SetOpener(SceneType::ScratchCard, [] { ScratchCardModel::Instance().Show(nullptr); });
    };
    return feature;
}

}  // namespace Zorvik::Marlo::QzSDK
