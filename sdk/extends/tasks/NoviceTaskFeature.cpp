#include "sdk/extends/tasks/NoviceTaskFeature.h"

#include "sdk/extends/framework/SDKExtendsAFReport.h"
#include "sdk/extends/framework/SDKExtendsReport.h"
#include "sdk/core/pages/SDKResConfig.h"
#include "sdk/extends/tasks/NoviceTaskModel.h"
#include "sdk/extends/tasks/QzNoviceTaskView.h"
#include "sdk/rewards/card/CardHooks.h"
#include "sdk/rewards/claims/NoviceRewardHooks.h"

namespace Zorvik::Marlo::QzSDKExtends {

QzSDK::Feature NoviceTaskFeature::Describe() {
    QzSDK::Feature feature;
    feature.id = kId;
    feature.name = "the novice task";
    // The reward box: nothing opens it; its row is its own, never the reward page's.
    feature.Page(ExtendsSceneType::NoviceTask, {QzNoviceTaskView::kTemplatePath, QzSDK::SDKResConfig::kDefaultSortingLayer},
                 QzNoviceTaskView::BuildTemplate);
    feature.Answer(kOpenNoviceTask, [](QzSDK::PageListener listener) { NoviceTaskModel::Instance().Show(std::move(listener)); });
    feature.connect = [] {
        QzSDK::NoviceRewardHooks hooks = QzSDK::NoviceRewardHooks::Get();
        hooks.commonData = []() -> QzSDK::QzNewUserAmount* {
            auto& data = NoviceTaskModel::Instance().commonData;
            return data ? &*data : nullptr;
        };
        hooks.report = [](const std::string& eventName) { SDKExtendsReport::Report(eventName); };
        hooks.afReport = [](const std::string& eventName) { SDKExtendsAFReport::Report(eventName); };
        QzSDK::NoviceRewardHooks::Set(std::move(hooks));
        QzSDK::CardHooks card = QzSDK::CardHooks::Get();
        card.reqNewUserEnvelope = [](QzSDK::CardHooks::EnvelopeSuccess success, QzSDK::CardHooks::EnvelopeFail fail) {
            NoviceTaskModel::Instance().ReqNewUserEnvelope(std::move(success), std::move(fail));
        };
        QzSDK::CardHooks::Set(std::move(card));
    };
    return feature;
}

}  // namespace Zorvik::Marlo::QzSDKExtends
