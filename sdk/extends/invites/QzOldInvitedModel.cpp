#include "sdk/extends/invites/QzOldInvitedModel.h"

#include <memory>

#include "engine/core/Statics.h"

namespace Zorvik::Marlo::QzSDKExtends {

namespace {
std::unique_ptr<QzOldInvitedModel>& Holder() {
    static std::unique_ptr<QzOldInvitedModel> instance;
    return instance;
}
engine::StaticReset resetOldInvited([] { Holder().reset(); });
}  // namespace

QzOldInvitedModel& QzOldInvitedModel::Instance() {
    auto& holder = Holder();
    if (!holder) holder = std::make_unique<QzOldInvitedModel>();
    return *holder;
}

}  // namespace Zorvik::Marlo::QzSDKExtends
