#pragma once
#include "sdk/core/features/FeatureRegistry.h"

namespace Zorvik::Marlo::QzSDKExtends {

// The newcomer programme: its intro pop-up and task page, the entrance rows, the programme
// state the score state counts by, and the game's opening of the pop-up.
struct NewcomerFeature {
    static constexpr const char* kId = "newcomer";
    // The newcomer programme's intro pop-up (QzNewcomerWelfareModel.Show).
    static constexpr QzSDK::Op<void(QzSDK::PageListener)> kOpenNewcomer{"OpenNewcomer", "the newcomer welfare"};
    static QzSDK::Feature Describe();
};

}  // namespace Zorvik::Marlo::QzSDKExtends
