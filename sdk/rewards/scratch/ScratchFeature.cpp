/*
 * Builds the scratch card's Feature record, whose page row, model lookup, gateway answer and
 * entrance opener lead to one ScratchCardModel instance or to the view's template.
 */
#include "sdk/rewards/scratch/ScratchFeature.h"

#include "sdk/core/pages/QzEntrance.h"
#include "sdk/rewards/scratch/QzScratcherView.h"
#include "sdk/rewards/scratch/ScratchCardModel.h"

namespace Zorvik::Marlo::QzSDK {

Feature ScratchFeature::Describe() {
    Feature feature;
    feature.id = kId;
    feature.name = "the scratch card";
    feature.Page({SceneType::ScratchCard, QzScratcherView::kTemplatePath, SDKResConfig::kDefaultSortingLayer, ShowType::Free},
                 QzScratcherView::BuildTemplate);
    // Hands out the address of the shared instance, so whoever looks the model up gets the same
    // state and must not delete it.
    feature.models[std::string(SceneTypeName(SceneType::ScratchCard))] = []() -> ViewModelBase* {
        return &ScratchCardModel::Instance();
    };
    feature.Answer(kOpen, [](PageListener listener) { ScratchCardModel::Instance().Show(std::move(listener)); });
    feature.connect = [] {
        QzScratcherView::RegisterPreparations();
        // An opening from the entrance has no listener, unlike one through kOpen, which moves the
        // caller's in.
        QzEntrance::SetOpener(SceneType::ScratchCard, [] { ScratchCardModel::Instance().Show(nullptr); });
    };
    return feature;
}

}  // namespace Zorvik::Marlo::QzSDK
