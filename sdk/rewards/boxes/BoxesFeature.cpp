/*
 * Describes the four reward boxes to the feature registry: their pages, their models, the gateway
 * operations and one startup hook. Describe only fills in the record; the box models are reached
 * later, when one of the stored lambdas runs. A gateway call goes from its operation key through
 * the lambda to the model, whose page has its template registered here.
 */
#include "sdk/rewards/boxes/BoxesFeature.h"

#include "sdk/core/pages/SDKResConfig.h"
#include "sdk/core/startup/QzSDK.h"
#include "sdk/rewards/boxes/BubbleModel.h"
#include "sdk/rewards/boxes/FloatModel.h"
#include "sdk/rewards/boxes/OfflineBoxModel.h"
#include "sdk/rewards/boxes/PopupBoxModel.h"
#include "sdk/rewards/boxes/QzBubbleBoxView.h"
#include "sdk/rewards/boxes/QzFloatBoxView.h"
#include "sdk/rewards/boxes/QzOfflineBoxView.h"
#include "sdk/rewards/boxes/QzPopupBoxView.h"

namespace Zorvik::Marlo::QzSDK {

Feature BoxesFeature::Describe() {
    Feature feature;
    feature.id = kId;
    feature.name = "the reward boxes";
    const std::string layer = SDKResConfig::kDefaultSortingLayer;
    // The flying and the bubble box sit over the board, below the modal pages.
    feature.Page({SceneType::FloatBox, QzFloatBoxView::kTemplatePath, layer, ShowType::Bottom}, QzFloatBoxView::BuildTemplate);
    feature.Page({SceneType::BubbleBox, QzBubbleBoxView::kTemplatePath, layer, ShowType::Bottom},
                 QzBubbleBoxView::BuildTemplate);
    feature.Page({SceneType::PopupBox, QzPopupBoxView::kTemplatePath, layer, ShowType::Free}, QzPopupBoxView::BuildTemplate);
    feature.Page({SceneType::OfflineBox, QzOfflineBoxView::kTemplatePath, layer, ShowType::Free},
                 QzOfflineBoxView::BuildTemplate);

    // Each entry is a lambda, so the instance is looked up at every call and no pointer is kept
    // from the time of Describe.
    feature.models["FloatBox"] = []() -> ViewModelBase* { return &FloatModel::Instance(); };
    feature.models["BubbleBox"] = []() -> ViewModelBase* { return &BubbleModel::Instance(); };
    feature.models["PopupBox"] = []() -> ViewModelBase* { return &PopupBoxModel::Instance(); };
    feature.models["OfflineBox"] = []() -> ViewModelBase* { return &OfflineBoxModel::Instance(); };

    feature.Answer(kOpenFloatBox, [](PageListener listener) { FloatModel::Instance().Show(std::move(listener)); });
    feature.Answer(kRemoveFloatBox, [] { FloatModel::Instance().Remove(); });
    // The operation carries no position, so the lambda supplies one: the bubble is shown at (0,
    // 300, 0).
    feature.Answer(kOpenBubbleBox,
                   [](PageListener listener) { BubbleModel::Instance().Show({0, kBubbleY, 0}, std::move(listener)); });
    feature.Answer(kRemoveBubbleBox, [] { BubbleModel::Instance().Remove(); });
    feature.Answer(kOpenPopupBox,
                   [](PageListener listener) { PopupBoxModel::Instance().ShowWithoutLoading(std::move(listener)); });
    feature.Answer(kOpenOfflineBox, [](PageListener listener) { OfflineBoxModel::Instance().AutoShow(std::move(listener)); });

    // Runs when connect is called, not during Describe. It copies the current hooks, changes one
    // and stores the whole set back; starting from an empty StartupHooks would drop the hooks
    // already set.
    feature.connect = [] {
        StartupHooks hooks = StartupHooks::Get();
        // No caller waits for this opening, so it has no listener, unlike the gateway's
        // kOpenOfflineBox, which passes one to the same AutoShow.
        hooks.autoShowOfflineBox = [] { OfflineBoxModel::Instance().AutoShow(nullptr); };
        StartupHooks::Set(std::move(hooks));
    };
    return feature;
}

}  // namespace Zorvik::Marlo::QzSDK
