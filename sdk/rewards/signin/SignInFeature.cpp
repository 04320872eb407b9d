#include "sdk/rewards/signin/SignInFeature.h"

#include "sdk/core/startup/QzSDK.h"
#include "sdk/core/startup/StartupHooks.h"
#include "sdk/rewards/minigames/MiniGameShow.h"
#include "sdk/rewards/signin/QzSignInView.h"
#include "sdk/rewards/signin/SignInModel.h"

namespace Zorvik::Marlo::QzSDK {

Feature SignInFeature::Describe() {
    Feature feature;
    feature.name = "sign-in";
    feature.pages.push_back(
        {SceneType::SignIn, QzSignInView::kTemplatePath, SDKResConfig::kDefaultSortingLayer, ShowType::Free});
    feature.Operation<Open>(kOpen, [] {
        SignInModel::Instance().AutoShow(std::make_shared<MiniGameLogListener>(SceneType::SignIn));
    });
    feature.connect = [] {
        QzSignInView::RegisterTemplate();
        StartupHooks hooks = QzSDK::startupHooks();
        hooks.autoShowSignIn = [] { SignInModel::Instance().AutoShow(nullptr); };
        QzSDK::SetStartupHooks(std::move(hooks));
    };
    return feature;
}

}  // namespace Zorvik::Marlo::QzSDK
