/*
 * Describes the pages of the old-user invitation and the friend rebate, and wires both into the
 * entrances and the guides. Each page pairs a scene type with its template path, layer and
 * builder. The wiring sits in `connect`, which Describe only stores. Once that has run, an
 * entrance click reports itself and asks the model to show its page, and the guides can read the
 * invitation's figures from its model.
 */
#include "sdk/extends/invites/OldInvitedFeature.h"

#include "sdk/extends/framework/QzExtendsEntrance.h"
#include "sdk/extends/framework/SDKExtendsReport.h"
#include "sdk/extends/framework/SDKExtendsReportEvent.h"
#include "sdk/extends/invites/QzFriendRebateModel.h"
#include "sdk/extends/invites/QzFriendRebateSidePages.h"
#include "sdk/extends/invites/QzFriendRebateView.h"
#include "sdk/extends/invites/QzOldInvitedModel.h"
#include "sdk/extends/invites/QzOldInvitedView.h"
#include "sdk/rewards/guides/GuideHooks.h"

namespace Zorvik::Marlo::QzSDKExtends {

QzSDK::Feature OldInvitedFeature::Describe() {
    QzSDK::Feature feature;
    feature.id = kId;
    feature.name = "the old-user invitation";
    feature.Page(ExtendsSceneType::OldInvited,
                 {QzOldInvitedView::kTemplatePath, QzSDK::SDKResConfig::kDefaultSortingLayer},
                 QzOldInvitedView::BuildTemplate);
    feature.Page(ExtendsSceneType::OldInvitedRule,
                 {QzOldInvitedRuleView::kTemplatePath, QzSDK::SDKResConfig::kDefaultSortingLayer},
                 QzOldInvitedRuleView::BuildTemplate);
    const std::string layer = QzSDK::SDKResConfig::kDefaultSortingLayer;
    feature.Page(ExtendsSceneType::FriendRebateRank, {QzFriendRebateRankView::kTemplatePath, layer},
                 QzFriendRebateRankView::BuildTemplate);
    feature.Page(ExtendsSceneType::FriendRebateRecord, {QzFriendRebateRecordView::kTemplatePath, layer},
                 QzFriendRebateRecordView::BuildTemplate);
    feature.Page(ExtendsSceneType::FriendRebateRule, {QzFriendRebateRuleView::kTemplatePath, layer},
                 QzFriendRebateRuleView::BuildTemplate);
    // The folder's other pages: the friend rebate and its side pages.
    feature.Page(ExtendsSceneType::FriendRebate,
                 {QzFriendRebateView::kTemplatePath, QzSDK::SDKResConfig::kDefaultSortingLayer},
                 QzFriendRebateView::BuildTemplate);
    feature.connect = [] {
        using Event = SDKExtendsReportEvent;
        // Works on a copy of the current entrances and hands the whole back through Set, so that
        // entries put there earlier are carried along.
        ExtendsEntrances entrances = ExtendsEntrances::Get();
        // Shared by the click rows and by `opens`, so both ways in take the same path through the
        // model; only the click rows report an event first.
        auto openRebate = [] { QzFriendRebateModel::Instance().Show(nullptr); };
        auto openOld = [] { QzOldInvitedModel::Instance().Show(nullptr); };
        entrances.rows[ExtendsSceneType::FriendRebate] = {
            [](QzExtendsEntrance&) { SDKExtendsReport::Report(Event::friend_rebate_entrance_show); },
            [openRebate](QzExtendsEntrance&) {
                SDKExtendsReport::Report(Event::friend_rebate_entrance_click);
                openRebate();
            }};
        entrances.rows[ExtendsSceneType::OldInvited] = {
            [](QzExtendsEntrance&) { SDKExtendsReport::Report(Event::OldInvited_entrance_show); },
            [openOld](QzExtendsEntrance&) {
                SDKExtendsReport::Report(Event::OldInvited_entrance_click);
                openOld();
            }};
        entrances.opens[ExtendsSceneType::FriendRebate] = openRebate;
        entrances.opens[ExtendsSceneType::OldInvited] = openOld;
        ExtendsEntrances::Set(std::move(entrances));

        QzSDK::GuideHooks hooks = QzSDK::GuideHooks::Get();
        // Reads the model at each call instead of capturing values now, since its data may arrive
        // after connect has run. Until then the hook answers nullopt, so a caller can tell missing
        // data from zero amounts.
        hooks.oldInvitedData = []() -> std::optional<QzSDK::GuideHooks::OldInvitedData> {
            const auto& data = QzOldInvitedModel::Instance().commonData;
            if (!data) return std::nullopt;
            return QzSDK::GuideHooks::OldInvitedData{data->singleInviteAmount, data->needAdNum};
        };
        QzSDK::GuideHooks::Set(std::move(hooks));
    };
    return feature;
}

}  // namespace Zorvik::Marlo::QzSDKExtends
