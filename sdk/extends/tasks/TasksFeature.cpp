/*
 * Describes the task centre to the feature registry: three pages with their templates, the answer
 * to the guide operation, and a connect step that hooks the tasks into the entrances. Describe
 * only stores connect as a callback and does not run it. Once connected, an entrance's show and
 * click are reported, and a click also opens the page through its model.
 */
#include "sdk/extends/tasks/TasksFeature.h"

#include "sdk/extends/framework/QzExtendsEntrance.h"
#include "sdk/extends/framework/SDKExtendsReport.h"
#include "sdk/extends/framework/SDKExtendsReportEvent.h"
#include "sdk/extends/tasks/DailyTaskModel.h"
#include "sdk/extends/tasks/InviteTaskModel.h"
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
    feature.connect = [] {
        using Event = SDKExtendsReportEvent;
        // The entrances are changed in a local value and handed back by Set at the end, so the
        // additions go in together and entries for other scenes are left alone.
        ExtendsEntrances entrances = ExtendsEntrances::Get();
        auto openInvite = [] { InviteTaskModel::Instance().Show(nullptr); };
        auto openDaily = [] { DailyTaskModel::Instance().Show(nullptr); };
        entrances.rows[ExtendsSceneType::InviteTask] = {
            [](QzExtendsEntrance&) { SDKExtendsReport::TrackInviteEntranceShow(); },
            [openInvite](QzExtendsEntrance&) {
                SDKExtendsReport::TrackInviteEntranceClick();
                openInvite();
            }};
        entrances.rows[ExtendsSceneType::DailyTask] = {
            [](QzExtendsEntrance&) { SDKExtendsReport::Report(Event::daily_task_entrance_show); },
            [openDaily](QzExtendsEntrance&) {
                SDKExtendsReport::Report(Event::daily_task_entrance_click);
                openDaily();
            }};
        // These open the pages without reporting a click, unlike the row callbacks above, which
        // use the same lambdas.
        entrances.opens[ExtendsSceneType::InviteTask] = openInvite;
        entrances.opens[ExtendsSceneType::DailyTask] = openDaily;
        ExtendsEntrances::Set(std::move(entrances));
    };
    return feature;
}

}  // namespace Zorvik::Marlo::QzSDKExtends
