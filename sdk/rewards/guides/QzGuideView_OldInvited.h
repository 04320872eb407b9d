#pragma once
#include <array>
#include <cstdint>

#include "engine/core/Task.h"
#include "sdk/rewards/guides/FeatureGuideHosts.h"
#include "sdk/rewards/guides/QzFeatureGuideView.h"

namespace Zorvik::Marlo::QzSDK {

// The old-user invitation page's one-time guide (common page QzGuideView_OldInvited): a forced
// tap on the invite button with the reward per invite, then the friend button with the adverts
// a friend has to watch.
class QzGuideView_OldInvited : public QzFeatureGuideView {
public:
    static constexpr const char* kTemplatePath = "QzSDK/UI/QzGuideView_OldInvited";
    static constexpr const char* kSeenKey = "qz_guide_old_invited";
    static constexpr std::array<const char*, 3> kStepKeys = {"guide_old_invited_0", "guide_old_invited_1",
                                                             "guide_old_invited_2"};
    static constexpr const char* kHighlightPrefix = "[";
    static constexpr const char* kHighlightSuffix = "]";

    OldInvitedHost rebateView;
    int32_t guideIndex = 0;
    bool isBreakClick = false;

    static QzGuideView_OldInvited* ShowView(const OldInvitedHost& rebateView);
    void OnNextGuideClick() override;

    static void RegisterTemplate();
    static void BuildTemplate(engine::GameObject& root);

protected:
    void Start() override;

private:
    engine::Task AdvanceLater();
    void Step(int index);
    // A step text with its one value highlighted.
    void SetStepText(const char* key, const std::string& value);
};

}  // namespace Zorvik::Marlo::QzSDK
