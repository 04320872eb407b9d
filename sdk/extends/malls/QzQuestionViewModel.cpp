#include "sdk/extends/malls/QzQuestionViewModel.h"

#include "sdk/core/config/SceneType.h"
#include "sdk/core/pages/SDKUIManager.h"
#include "sdk/core/pages/ViewModelBase.h"

namespace Zorvik::Marlo::QzSDKExtends {

void QzQuestionViewModel::Show(std::shared_ptr<QzSDK::SDKViewLifeListener> listener) {
    auto& ui = QzSDK::SDKUIManager::Instance();
    if (ui.IsShow(QzSDK::ExtendsSceneType::Question)) {
        if (listener) listener->OnFail(QzSDK::ViewModelBase::kBlank);
        return;
    }
    ui.ShowView(QzSDK::ExtendsSceneType::Question, std::move(listener));
}

}  // namespace Zorvik::Marlo::QzSDKExtends
