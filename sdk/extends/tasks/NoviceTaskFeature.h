#pragma once
#include "sdk/core/features/FeatureRegistry.h"

namespace Zorvik::Marlo::QzSDKExtends {

// The novice task, as far as this build has it: the reward page's hooks into the novice-task
// model, the points mall and the extension reports.
struct NoviceTaskFeature {
    static constexpr const char* kId = "novice-task";
    // The gateway's opener of the novice-task reward page (NoviceTaskModel.Show); this build's
    // model has no page to open yet, so nothing answers it.
    static constexpr QzSDK::Op<void(QzSDK::PageListener)> kOpenNoviceTask{"OpenNoviceTask", "the novice task"};

    static QzSDK::Feature Describe();
};

}  // namespace Zorvik::Marlo::QzSDKExtends
