#pragma once
#include <functional>

#include "sdk/extends/framework/ViewModel.h"
#include "sdk/extends/tasks/TaskRecords.h"

namespace Zorvik::Marlo::QzSDKExtends {

// The invite tasks: the progress towards the next award and the first page of invited friends.
// No gate is asked here (the entrance asks it).
class InviteTaskModel : public ViewModel<InviteTaskModel, VyData_Invite> {
public:
    void Show(Listener listener) override;
    // The first page, ten friends.
    void ReqStar(Callback success, Callback fail) override;
};

}  // namespace Zorvik::Marlo::QzSDKExtends
