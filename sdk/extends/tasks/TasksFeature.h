#pragma once
#include "sdk/core/features/FeatureRegistry.h"

namespace Zorvik::Marlo::QzSDKExtends {

// The task centre: the daily tasks with their guide, and the invite tasks.
struct TasksFeature {
    static constexpr const char* kId = "tasks";
    // The gateway's daily-task guide (DailyTaskModel.ShowGuideView without a listener); its
    // gate is closed, so the guide does not open.
    static constexpr QzSDK::Op<void()> kShowDailyTaskGuide{"ShowDailyTaskGuide", "the daily-task guide"};

    static QzSDK::Feature Describe();
};

}  // namespace Zorvik::Marlo::QzSDKExtends
