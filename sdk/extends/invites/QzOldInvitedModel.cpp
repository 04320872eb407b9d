#include "sdk/extends/invites/QzOldInvitedModel.h"

#include <memory>

#include "engine/core/StaticInstance.h"

namespace Zorvik::Marlo::QzSDKExtends {

QzOldInvitedModel& QzOldInvitedModel::Instance() { return engine::StaticInstance<QzOldInvitedModel>::Get(); }

}  // namespace Zorvik::Marlo::QzSDKExtends
