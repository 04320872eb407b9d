#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Forward.h"

namespace Zorvik::Marlo::QzSDK {

// The members of the extension pages the feature guides read and lift. The pages live in the
// layer above; each fills the view of itself its guide takes when it opens the guide.

// One demo row of the friend list.
struct InvitedAdRebates {
    std::string userId;
    int32_t num = 0;
    double coin = 0;
};

// QzFriendRebateView, as its guide uses it.
struct FriendRebateHost {
    engine::Ref<engine::GameObject> page;
    // The friend list's scroll control; its parent is the friend list area.
    engine::Ref<engine::GameObject> ScrollRectControl;
    engine::Ref<engine::Transform> ItemP;
    // Adds a row to the list and answers it.
    std::function<engine::GameObject*(const InvitedAdRebates&)> AddFriendItem;
    engine::Ref<engine::ui::Text> FriendCountTxt;
    engine::Ref<engine::GameObject> TodayTxt;
    engine::Ref<engine::GameObject> CountDown;
    engine::Ref<engine::ui::Button> InvitedBtn;
};

// QzIntegralWallView (the offerwall), as its guide uses it.
struct IntegralWallHost {
    engine::Ref<engine::GameObject> page;
    engine::Ref<engine::Transform> GameItemContent;
};

// QzPointsMallView, as its guide uses it.
struct PointsMallHost {
    engine::Ref<engine::GameObject> page;
    // The mall's groups; the guide opens only when there is one.
    size_t groupCount = 0;
    engine::Ref<engine::ui::Text> cash;
};

// QzOldInvitedView, as its guide uses it.
struct OldInvitedHost {
    engine::Ref<engine::GameObject> page;
    engine::Ref<engine::ui::Button> InvitedBtn;
    engine::Ref<engine::ui::Button> FriendBtn;
};

// The new lucky wheel's page, as its guide uses it.
struct NewWheelHost {
    engine::Ref<engine::GameObject> page;
    engine::Ref<engine::ui::Button> playBtn;
};

// QzPointsMallView, as the new-user offer's guide uses it.
struct PointsMallNewUserHost {
    engine::Ref<engine::GameObject> page;
    // The mall's groups in display order; the guide opens only when there is one.
    std::vector<engine::Ref<engine::GameObject>> GroupItemList;
    // The first group's data.resetType.
    int32_t firstResetType = 0;
    engine::Ref<engine::ui::Button> convertBtn;
};

}  // namespace Zorvik::Marlo::QzSDK
