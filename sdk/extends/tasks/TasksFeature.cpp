#include "sdk/extends/tasks/TasksFeature.h"

#include "sdk/extends/tasks/DailyTaskModel.h"
#include "sdk/extends/tasks/QzDailyTaskView.h"
#include "sdk/extends/tasks/QzInviteTaskView.h"

namespace Zorvik::Marlo::QzSDKExtends {

QzSDK::Feature TasksFeature::Describe() {
    QzSDK::Feature feature;
    feature.id = kId;
    feature.name = "the task centre";
    const std::string layer = QzSDK::SDKResConfig::kDefaultSortingLayer;
    feature.Page(ExtendsSceneType::DailyTask, {QzDailyTaskView::kTemplatePath, layer}, QzDailyTaskView::BuildTemplate);
    feature.Page(ExtendsSceneType::DailyTaskGuide, {QzDailyTaskGuideView::kTemplatePath, layer},
                 QzDailyTaskGuideView::BuildTemplate);
    feature.Page(ExtendsSceneType::InviteTask, {QzInviteTaskView::kTemplatePath, layer}, QzInviteTaskView::BuildTemplate);
    feature.Answer(kShowDailyTaskGuide, [] { DailyTaskModel::Instance().ShowGuideView(nullptr); });
    return feature;
}

}  // namespace Zorvik::Marlo::QzSDKExtends
