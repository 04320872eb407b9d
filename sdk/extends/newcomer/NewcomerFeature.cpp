/*
 * Describes the newcomer programme to the SDK as one Feature value: two page templates on the
 * default sorting layer, a handler for kOpenNewcomer and a connect function. Describe itself opens
 * nothing; connect, when run, hooks the programme into the score steps and the entrance tables.
 * From then on grown counters reach the newcomer data event, and the task page can be opened
 * through the entrances.
 */
#include "sdk/extends/newcomer/NewcomerFeature.h"

#include "engine/core/Log.h"
#include "sdk/extends/framework/QzExtendsEntrance.h"
#include "sdk/extends/newcomer/QzNewcomerWelfareEntrance.h"
#include "sdk/extends/newcomer/QzNewcomerWelfareTaskModel.h"
#include "sdk/extends/newcomer/QzNewcomerWelfareTaskView.h"
#include "sdk/extends/newcomer/QzNewcomerWelfareView.h"
#include "sdk/extends/score/UserScoreSteps.h"

namespace Zorvik::Marlo::QzSDKExtends {

QzSDK::Feature NewcomerFeature::Describe() {
    QzSDK::Feature feature;
    feature.id = kId;
    feature.name = "the newcomer programme";
    const std::string layer = QzSDK::SDKResConfig::kDefaultSortingLayer;
    feature.Page(ExtendsSceneType::NewcomerWelfare, {QzNewcomerWelfareView::kTemplatePath, layer},
                 QzNewcomerWelfareView::BuildTemplate);
    feature.Page(ExtendsSceneType::NewcomerWelfareTask, {QzNewcomerWelfareTaskView::kTemplatePath, layer},
                 QzNewcomerWelfareTaskView::BuildTemplate);
    feature.Answer(kOpenNewcomer,
                   [](QzSDK::PageListener listener) { QzNewcomerWelfareModel::Instance().Show(std::move(listener)); });
    feature.connect = [] {
        // A copy is taken, changed and set back whole, so fields that were filled in before are
        // kept; setting a fresh UserScoreSteps would drop them.
        UserScoreSteps steps = UserScoreSteps::Get();
        steps.newcomerRunning = [] { return QzNewcomerWelfareEntrance::NewcomerWelfareGuide() == 1; };
        steps.newcomerDataListener = [](int32_t taskType, int32_t count) {
            QzNewcomerWelfareTaskModel::NewcomerWelfareDataListener().Invoke(taskType, count);
        };
        UserScoreSteps::Set(std::move(steps));

        ExtendsEntrances entrances = ExtendsEntrances::Get();
        // The row's handler logs an error but still opens the page; the `opens` entry below does
        // the same without the log.
        entrances.rows[ExtendsSceneType::NewcomerWelfareTask] = {
            nullptr, [](QzExtendsEntrance&) {
                engine::Log::Error("[QzExtendsEntrance] the newcomer task page opened from an entrance button");
                QzNewcomerWelfareTaskModel::Instance().Show(nullptr);
            }};
        entrances.opens[ExtendsSceneType::NewcomerWelfareTask] = [] {
            QzNewcomerWelfareTaskModel::Instance().Show(nullptr);
        };
        ExtendsEntrances::Set(std::move(entrances));
    };
    return feature;
}

}  // namespace Zorvik::Marlo::QzSDKExtends
