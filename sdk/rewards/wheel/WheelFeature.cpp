#include "sdk/rewards/wheel/WheelFeature.h"

#include "sdk/core/pages/QzEntrance.h"
#include "sdk/rewards/wheel/QzTurntableView.h"
#include "sdk/rewards/wheel/TurntableModel.h"

namespace Zorvik::Marlo::QzSDK {

Feature WheelFeature::Describe() {
    Feature feature;
    feature.id = kId;
    feature.name = "the lucky wheel";
    feature.Page({SceneType::Turntable, QzTurntableView::kTemplatePath, SDKResConfig::kDefaultSortingLayer, ShowType::Free},
                 QzTurntableView::BuildTemplate);
    feature.Answer(kOpen, [](PageListener listener) { TurntableModel::Instance().Show(std::move(listener)); });
    feature.connect = [] {
        QzEntrance::SetOpener(SceneType::Turntable, [] { TurntableModel::Instance().Show(nullptr); });
    };
    return feature;
}

}  // namespace Zorvik::Marlo::QzSDK
