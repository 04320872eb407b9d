#include "sdk/extends/malls/QzPointsMallModel.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "sdk/core/pages/ViewModelBase.h"

namespace Zorvik::Marlo::QzSDKExtends {

namespace {
std::unique_ptr<QzPointsMallModel>& Holder() {
    static std::unique_ptr<QzPointsMallModel> instance;
    return instance;
}
engine::StaticReset resetPointsMall([] { Holder().reset(); });
}  // namespace

QzPointsMallModel& QzPointsMallModel::Instance() {
    auto& holder = Holder();
    if (!holder) holder = std::make_unique<QzPointsMallModel>();
    return *holder;
}

void QzPointsMallModel::Show(std::shared_ptr<QzSDK::SDKViewLifeListener> listener) {
    engine::Log::Info("[QzPointsMallModel] the points mall is not available in this build");
    if (listener) listener->OnFail(QzSDK::ViewModelBase::kBlank);
}

}  // namespace Zorvik::Marlo::QzSDKExtends
