#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "sdk/rewards/guides/FeatureGuideHosts.h"
#include "sdk/rewards/guides/QzFeatureGuideView.h"

namespace Zorvik::Marlo::QzSDK {

// The friend-rebate page's one-time guide (common page GuideView_FriendRebate): three demo
// friends fill the list, then the guide walks the friend count, today's rebate and the count
// down, and ends with a forced tap on the invite button.
class QzGuideView_FriendRebate : public QzFeatureGuideView {
public:
    static constexpr const char* kTemplatePath = "QzSDK/UI/GuideView_FriendRebate";
    static constexpr const char* kSeenKey = "qz_guide_friend_rebate";
    static constexpr const char* kDemoUserPrefix = "user_10";
    static constexpr std::array<int32_t, 3> kDemoNum = {200, 100, 100};
    static constexpr std::array<const char*, 6> kStepKeys = {"guide_friend_rebate_0", "guide_friend_rebate_1",
                                                             "guide_friend_rebate_2", "guide_friend_rebate_3",
                                                             "guide_friend_rebate_4", "guide_friend_rebate_5"};

    FriendRebateHost rebateView;
    int32_t guideIndex = 0;
    bool isBreakClick = false;

    // Opens above the host page unless seen; the page, or nullptr.
    static QzGuideView_FriendRebate* ShowView(const FriendRebateHost& rebateView);
    // The demo rows for an account currency.
    static std::vector<InvitedAdRebates> DemoRows(const std::string& currency);
    void OnNextGuideClick() override;
    void AddUser();

    static void RegisterTemplate();
    static void BuildTemplate(engine::GameObject& root);

protected:
    void Start() override;

private:
    void Step(int index);
    // Only the rows this guide added: the host's own rows stay.
    std::vector<engine::Ref<engine::GameObject>> demoRows_;
};

}  // namespace Zorvik::Marlo::QzSDK
