/*
 * Builds the record through which the malls join the SDK: the operations they answer, the
 * templates of their pages, and a connect function that fills in other features' hooks. Describe
 * shows nothing itself; the lambdas reach the model singletons only when they are called. Inside
 * connect, each set of hooks is fetched as a copy, changed and stored back, so entries that other
 * features have put there survive.
 */
#include "sdk/extends/malls/MallsFeature.h"

#include "sdk/extends/score/UserScoreInfo.h"
#include "sdk/core/pages/SDKResConfig.h"
#include "sdk/extends/framework/QzExtendsEntrance.h"
#include "sdk/extends/framework/SDKExtendsReport.h"
#include "sdk/extends/framework/SDKExtendsReportEvent.h"
#include "sdk/extends/malls/QzCurrencyMallModel.h"
#include "sdk/extends/malls/QzCurrencyMallRecordView.h"
#include "sdk/extends/malls/QzCurrencyMallView.h"
#include "sdk/extends/malls/QzPointsMallModel.h"
#include "sdk/extends/malls/QzPointsMallPages.h"
#include "sdk/extends/malls/QzPointsMallView.h"
#include "sdk/extends/malls/QzQuestionViewModel.h"
#include "sdk/rewards/card/CardHooks.h"
#include "sdk/rewards/claims/NoviceRewardHooks.h"
#include "sdk/rewards/guides/GuideHooks.h"

namespace Zorvik::Marlo::QzSDKExtends {

QzSDK::Feature MallsFeature::Describe() {
    QzSDK::Feature feature;
    feature.id = kId;
    feature.name = "the malls";
    // The listener is moved on to the model, which the hooks below call with nullptr instead
    // because they have nobody to notify.
    feature.Answer(kShowPointsMall, [](QzSDK::PageListener listener) { QzPointsMallModel::Instance().Show(std::move(listener)); });
    // One layer serves all the pages registered here, so a change to it moves them together.
    const std::string layer = QzSDK::SDKResConfig::kDefaultSortingLayer;
    feature.Page(ExtendsSceneType::PointsMall, {QzPointsMallView::kTemplatePath, layer}, QzPointsMallView::BuildTemplate);
    feature.Page(ExtendsSceneType::PointsMallRecord, {QzPointsMallRecordView::kTemplatePath, layer},
                 QzPointsMallRecordView::BuildTemplate);
    feature.Page(ExtendsSceneType::PointsMallRule, {QzPointsMallRuleView::kTemplatePath, layer},
                 QzPointsMallRuleView::BuildTemplate);
    feature.Page(ExtendsSceneType::Question, {QzQuestionView::kTemplatePath, layer}, QzQuestionView::BuildTemplate);
    feature.Page(ExtendsSceneType::Answer, {QzAnswerView::kTemplatePath, layer}, QzAnswerView::BuildTemplate);
    feature.Page(ExtendsSceneType::ConfirmInformation, {QzConfirmInformationView::kTemplatePath, layer},
                 QzConfirmInformationView::BuildTemplate);
    feature.Page(ExtendsSceneType::CurrencyMall, {QzCurrencyMallView::kTemplatePath, layer}, QzCurrencyMallView::BuildTemplate);
    feature.Page(ExtendsSceneType::CurrencyMallRecord, {QzCurrencyMallRecordView::kTemplatePath, layer},
                 QzCurrencyMallRecordView::BuildTemplate);
    feature.Answer(kSetGameLevel, [](int32_t level) { QzPointsMallModel::SetGameLevel(level); });
    // Captures nothing, so it stays valid after Describe has returned and its locals are gone.
    feature.connect = [] {
        QzSDK::GuideHooks guides = QzSDK::GuideHooks::Get();
        // No coin record gives an empty result, which keeps an unknown balance apart from a
        // balance of 0.
        guides.playerCoins = []() -> std::optional<double> {
            const auto& record = UserScoreInfo::coinInfo();
            return record ? std::optional<double>(record->coin) : std::nullopt;
        };
        // Takes the first item of the new-user list as it stands at the time of the call. The
        // empty test must come first, because front on an empty vector is undefined.
        guides.firstNewUserAmount = []() -> std::optional<double> {
            const auto& items = QzPointsMallModel::Instance().newUserWithdrawItems;
            return items.empty() ? std::nullopt : std::optional<double>(items.front().amount);
        };
        QzSDK::GuideHooks::Set(std::move(guides));
        QzSDK::NoviceRewardHooks novice = QzSDK::NoviceRewardHooks::Get();
        novice.showPointsMall = [] { QzPointsMallModel::Instance().Show(nullptr); };
        // Resets the amount to having no value, which is not the same as setting it to 0.
        novice.clearNewUserAmount = [] { QzPointsMallModel::Instance().newUserAmount.reset(); };
        QzSDK::NoviceRewardHooks::Set(std::move(novice));
        // The entrance button: its badge once the envelope is paid, and the mall on a tap.
        ExtendsEntrances entrances = ExtendsEntrances::Get();
        // The opens entry goes straight to the page. The rows entry below serves the entrance
        // button, with one function for its being shown and one for a tap, and only those two send
        // reports.
        entrances.opens[ExtendsSceneType::PointsMall] = [] { QzPointsMallModel::Instance().Show(nullptr); };
        entrances.rows[ExtendsSceneType::PointsMall] = {
            [](QzExtendsEntrance& entrance) {
                entrance.ShowPointsMallTips();
                SDKExtendsReport::Report(SDKExtendsReportEvent::Points_Mall_entrance_show);
            },
            [](QzExtendsEntrance& entrance) {
                SDKExtendsReport::Report(SDKExtendsReportEvent::Points_Mall_entrance_click);
                QzPointsMallModel::Instance().Show(nullptr);
                entrance.HidePointsMallTips();
            }};
        entrances.opens[ExtendsSceneType::CurrencyMall] = [] { QzCurrencyMallModel::Instance().Show(nullptr); };
        // The currency mall's button has no badge to show or hide, so both functions ignore the
        // entrance they are given.
        entrances.rows[ExtendsSceneType::CurrencyMall] = {
            [](QzExtendsEntrance&) { SDKExtendsReport::Report(SDKExtendsReportEvent::Current_Mall_entrance_show); },
            [](QzExtendsEntrance&) {
                SDKExtendsReport::Report(SDKExtendsReportEvent::Current_Mall_entrance_click);
                QzCurrencyMallModel::Instance().Show(nullptr);
            }};
        // Until this call the entries exist only in the local copy, so both malls must be filled
        // in before it.
        ExtendsEntrances::Set(std::move(entrances));
        QzSDK::CardHooks card = QzSDK::CardHooks::Get();
        // Gives the card feature a way to the question page without depending on the malls' own
        // types.
        card.showQuestion = [] { QzQuestionViewModel::Instance().Show(nullptr); };
        QzSDK::CardHooks::Set(std::move(card));
    };
    return feature;
}

}  // namespace Zorvik::Marlo::QzSDKExtends
