/*
 * Describes the holiday event to the feature system: two pages with their template builders, one
 * gateway answer, and a connect step that hooks the tree page into the shared entrance table. The
 * lambdas fetch the model through Instance() when they run, so they hold no pointer to it.
 */
#include "sdk/extends/holiday/HolidayFeature.h"

#include "sdk/extends/framework/QzExtendsEntrance.h"
#include "sdk/extends/holiday/QzChristmasBoxView.h"
#include "sdk/extends/holiday/QzChristmasTaskModel.h"
#include "sdk/extends/holiday/QzChristmasTaskView.h"

namespace Zorvik::Marlo::QzSDKExtends {

QzSDK::Feature HolidayFeature::Describe() {
    QzSDK::Feature feature;
    feature.id = kId;
    feature.name = "the holiday event";
    const std::string layer = QzSDK::SDKResConfig::kDefaultSortingLayer;
    feature.Page(ExtendsSceneType::ChristmasTask, {QzChristmasTaskView::kTemplatePath, layer},
                 QzChristmasTaskView::BuildTemplate);
    feature.Page(ExtendsSceneType::ChristmasReward, {QzChristmasBoxView::kTemplatePath, layer},
                 QzChristmasBoxView::BuildTemplate);
    feature.Answer(kAddChristmas, [] { QzChristmasTaskModel::Instance().AddChristmasTaskLevel(); });
    feature.connect = [] {
        // The table is read, extended and written back whole, so openers already in it for other
        // scenes survive.
        ExtendsEntrances entrances = ExtendsEntrances::Get();
        entrances.opens[ExtendsSceneType::ChristmasTask] = [] { QzChristmasTaskModel::Instance().Show(nullptr); };
        ExtendsEntrances::Set(std::move(entrances));
    };
    return feature;
}

}  // namespace Zorvik::Marlo::QzSDKExtends
