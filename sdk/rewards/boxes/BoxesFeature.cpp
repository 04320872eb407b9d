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
    feature.name = "the reward boxes";
    const std::string layer = SDKResConfig::kDefaultSortingLayer;
    // The flying and the bubble box sit over the board, below the modal pages.
    feature.pages.push_back({SceneType::FloatBox, QzFloatBoxView::kTemplatePath, layer, ShowType::Bottom});
    feature.pages.push_back({SceneType::BubbleBox, QzBubbleBoxView::kTemplatePath, layer, ShowType::Bottom});
    feature.pages.push_back({SceneType::PopupBox, QzPopupBoxView::kTemplatePath, layer, ShowType::Free});
    feature.pages.push_back({SceneType::OfflineBox, QzOfflineBoxView::kTemplatePath, layer, ShowType::Free});

    feature.models["FloatBox"] = []() -> ViewModelBase* { return &FloatModel::Instance(); };
    feature.models["BubbleBox"] = []() -> ViewModelBase* { return &BubbleModel::Instance(); };
    feature.models["PopupBox"] = []() -> ViewModelBase* { return &PopupBoxModel::Instance(); };
    feature.models["OfflineBox"] = []() -> ViewModelBase* { return &OfflineBoxModel::Instance(); };

    feature.Operation<void()>(kOpenFloatBox, [] { FloatModel::Instance().Show(nullptr); });
    feature.Operation<void()>(kRemoveFloatBox, [] { FloatModel::Instance().Remove(); });
    feature.Operation<void()>(kOpenBubbleBox, [] { BubbleModel::Instance().Show({0, kBubbleY, 0}, nullptr); });
    feature.Operation<void()>(kRemoveBubbleBox, [] { BubbleModel::Instance().Remove(); });
    feature.Operation<void()>(kOpenPopupBox, [] { PopupBoxModel::Instance().ShowWithoutLoading(nullptr); });
    feature.Operation<void()>(kOpenOfflineBox, [] { OfflineBoxModel::Instance().AutoShow(nullptr); });

    feature.connect = [] {
        QzFloatBoxView::RegisterTemplate();
        QzBubbleBoxView::RegisterTemplate();
        QzPopupBoxView::RegisterTemplate();
        QzOfflineBoxView::RegisterTemplate();
        StartupHooks hooks = QzSDK::startupHooks();
        hooks.autoShowOfflineBox = [] { OfflineBoxModel::Instance().AutoShow(nullptr); };
        QzSDK::SetStartupHooks(std::move(hooks));
    };
    return feature;
}

}  // namespace Zorvik::Marlo::QzSDK
