/*
 * Gives the invite and daily task singletons as one list of borrowed base pointers.
 */
#include <vector>

#include "sdk/extends/tasks/DailyTaskModel.h"
#include "sdk/extends/tasks/InviteTaskModel.h"

namespace Zorvik::Marlo::QzSDKExtends::test {

std::vector<ExtendsModelBase*> TaskCentreModels() { return {&InviteTaskModel::Instance(), &DailyTaskModel::Instance()}; }

}  // namespace Zorvik::Marlo::QzSDKExtends::test
