/*
 * Builds the sign-in's Feature record, in which the gateway operation and the startup hook both
 * end in SignInModel::AutoShow, the first with the caller's listener and the second with none.
 */
#include "sdk/rewards/signin/SignInFeature.h"

#include "sdk/core/startup/QzSDK.h"
#include "sdk/core/startup/StartupHooks.h"
#include "sdk/rewards/signin/QzSignInView.h"
#include "sdk/rewards/signin/SignInModel.h"

namespace Zorvik::Marlo::QzSDK {

Feature SignInFeature::Describe() {
    Feature feature;
    feature.id = kId;
    feature.name = "sign-in";
    feature.Page({SceneType::SignIn, QzSignInView::kTemplatePath, SDKResConfig::kDefaultSortingLayer, ShowType::Free},
                 QzSignInView::BuildTemplate);
    feature.Answer(kOpen, [](PageListener listener) { SignInModel::Instance().AutoShow(std::move(listener)); });
    feature.connect = [] {
        // Reads the current hooks, changes one and stores the set back; setting a fresh
        // StartupHooks would lose the hooks other features installed.
        StartupHooks hooks = StartupHooks::Get();
        hooks.autoShowSignIn = [] { SignInModel::Instance().AutoShow(nullptr); };
        StartupHooks::Set(std::move(hooks));
    };
    return feature;
}

}  // namespace Zorvik::Marlo::QzSDK
