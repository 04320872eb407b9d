#include "sdk/extends/tasks/NoviceTaskModel.h"

#include <memory>

#include "engine/core/Statics.h"

namespace Zorvik::Marlo::QzSDKExtends {

namespace {
std::unique_ptr<NoviceTaskModel>& Holder() {
    static std::unique_ptr<NoviceTaskModel> instance;
    return instance;
}
engine::StaticReset resetNoviceTask([] { Holder().reset(); });
}  // namespace

NoviceTaskModel& NoviceTaskModel::Instance() {
    auto& holder = Holder();
    if (!holder) holder = std::make_unique<NoviceTaskModel>();
    return *holder;
}

}  // namespace Zorvik::Marlo::QzSDKExtends
