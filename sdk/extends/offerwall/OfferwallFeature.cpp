/*
 * Describes the offerwall as a feature: three pages with their templates, and a connect hook that
 * plugs the wall into the entrances and the install count. The wall's entries go from
 * QzIntegralWallModel through OffersOf to the entrance button, while clicks and opens go to the
 * model's Show with an empty listener.
 */
#include "sdk/extends/offerwall/OfferwallFeature.h"

#include "engine/core/Object.h"
#include "sdk/extends/framework/QzExtendsEntrance.h"
#include "sdk/extends/framework/SDKExtendsReport.h"
#include "sdk/extends/framework/SDKExtendsReportEvent.h"
#include "sdk/core/pages/SDKResConfig.h"
#include "sdk/extends/offerwall/QzIntegralWallHomeModel.h"
#include "sdk/extends/offerwall/QzIntegralWallModel.h"
#include "sdk/extends/offerwall/QzIntegralWallRuleModel.h"
#include "sdk/extends/offerwall/QzIntegralWallView.h"
#include "sdk/extends/score/UserScoreSteps.h"

namespace Zorvik::Marlo::QzSDKExtends {

namespace {

// The wall's apps as the entrance's badge and home pop-up read them.
std::vector<ExtendsEntrances::WallOffer> OffersOf(const QzIntegralWallModel::Entries& entries) {
    std::vector<ExtendsEntrances::WallOffer> offers;
    for (const auto& entry : entries) {
        const auto* app = std::get_if<QzIntegralItem>(&entry);
        // Entries of the other variant type, the extra items, have no product id or tasks and are
        // left out.
        if (!app) continue;
        ExtendsEntrances::WallOffer offer;
        offer.prdId = app->prdId;
        // Without a task list the offer keeps its default count; an empty list sets 0.
        if (app->tasks) offer.taskCount = static_cast<int32_t>(app->tasks->size());
        offer.homeImage = app->homeImage;
        offer.invited = app->invitedType != 0;
        offer.pkgName = app->pkgName;
        offer.index = app->index;
        offers.push_back(std::move(offer));
    }
    return offers;
}

void ShowEntrance(QzExtendsEntrance& entrance) {
    engine::Ref<QzExtendsEntrance> self(&entrance);
    QzIntegralWallModel::Instance().ReqConfig(
        [self](const QzIntegralWallModel::Entries& entries) {
            // The entrance may be gone by the time the entries arrive, so the Ref is tested before
            // use.
            if (auto* button = self.get()) button->ShowIntegralWallTips(OffersOf(entries));
        },
        nullptr);
    SDKExtendsReport::Report(SDKExtendsReportEvent::Integral_Wall_entrance_show);
}

void ClickEntrance(QzExtendsEntrance& entrance) {
    SDKExtendsReport::Report(SDKExtendsReportEvent::Integral_Wall_entrance_click);
    QzIntegralWallModel::Instance().Show(QzIntegralWallModel::Listener{});
    entrance.ClearIntegralWallTips();
}

}  // namespace

QzSDK::Feature OfferwallFeature::Describe() {
    QzSDK::Feature feature;
    feature.id = kId;
    feature.name = "the offerwall";
    const char* layer = QzSDK::SDKResConfig::kDefaultSortingLayer;
    feature.Page(ExtendsSceneType::IntegralWall, {QzIntegralWallView::kTemplatePath, layer},
                 QzIntegralWallView::BuildTemplate);
    feature.Page(ExtendsSceneType::IntegralWallHome, {QzIntegralWallHomeView::kTemplatePath, layer},
                 QzIntegralWallHomeView::BuildTemplate);
    feature.Page(ExtendsSceneType::IntegralWallRule, {QzIntegralWallRuleView::kTemplatePath, layer},
                 QzIntegralWallRuleView::BuildTemplate);
    feature.connect = [] {
        // Changes are made on a local copy that takes effect only with Set; starting from Get
        // keeps the rows and openers already there.
        ExtendsEntrances entrances = ExtendsEntrances::Get();
        entrances.rows[ExtendsSceneType::IntegralWall] = {ShowEntrance, ClickEntrance};
        entrances.opens[ExtendsSceneType::IntegralWall] = [] {
            QzIntegralWallModel::Instance().Show(QzIntegralWallModel::Listener{});
        };
        entrances.openHome = [](const ExtendsEntrances::WallOffer& offer) {
            // Raised before Show, so code that Show runs already finds the flag set.
            QzIntegralWallHomeModel::Instance().isShow = true;
            QzIntegralWallHomeModel::Instance().Show(offer, QzIntegralWallHomeModel::Listener{});
        };
        ExtendsEntrances::Set(std::move(entrances));

        UserScoreSteps steps = UserScoreSteps::Get();
        steps.offerwallItems = []() -> std::optional<std::vector<UserScoreSteps::OfferwallItem>> {
            const auto& config = QzIntegralWallModel::Instance().integralWallConfig;
            // No configuration yet gives nullopt, which the caller can tell from an empty list, a
            // wall without apps.
            if (!config) return std::nullopt;
            std::vector<UserScoreSteps::OfferwallItem> items;
            // Any invitedType but 0 counts as invited, 2 included, by the same test as in
            // OffersOf.
            for (const auto& app : config->withdrawItems) items.push_back({app.invitedType != 0, app.pkgName});
            return items;
        };
        UserScoreSteps::Set(std::move(steps));
    };
    return feature;
}

}  // namespace Zorvik::Marlo::QzSDKExtends
