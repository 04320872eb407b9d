/*
 * Describes the slot machine as a feature record: its page with the template builder, a getter for
 * its model keyed by scene name, and a connect step that sets the entrance's opener.
 */
#include "sdk/rewards/slot/SlotFeature.h"

#include "sdk/core/pages/QzEntrance.h"
#include "sdk/rewards/slot/QzSlotView.h"
#include "sdk/rewards/slot/SlotModel.h"

namespace Zorvik::Marlo::QzSDK {

Feature SlotFeature::Describe() {
    Feature feature;
    feature.id = kId;
    feature.name = "the slot machine";
    feature.Page({SceneType::Slot, QzSlotView::kTemplatePath, SDKResConfig::kDefaultSortingLayer, ShowType::Free},
                 QzSlotView::BuildTemplate);
    feature.models[std::string(SceneTypeName(SceneType::Slot))] = []() -> ViewModelBase* {
        return &SlotModel::Instance();
    };
    // The opener is set only when connect runs, not while the record is built.
    feature.connect = [] {
        QzEntrance::SetOpener(SceneType::Slot, [] { SlotModel::Instance().Show(nullptr); });
    };
    return feature;
}

}  // namespace Zorvik::Marlo::QzSDK
