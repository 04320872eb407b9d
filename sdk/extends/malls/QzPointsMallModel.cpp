#include "sdk/extends/malls/QzPointsMallModel.h"

#include "engine/core/Log.h"
#include "engine/core/StaticInstance.h"
#include "sdk/core/pages/ViewModelBase.h"

namespace Zorvik::Marlo::QzSDKExtends {

QzPointsMallModel& QzPointsMallModel::Instance() { return engine::StaticInstance<QzPointsMallModel>::Get(); }

void QzPointsMallModel::Show(std::shared_ptr<QzSDK::SDKViewLifeListener> listener) {
    engine::Log::Info("[QzPointsMallModel] the points mall is not available in this build");
    if (listener) listener->OnFail(QzSDK::ViewModelBase::kBlank);
}

}  // namespace Zorvik::Marlo::QzSDKExtends
