#pragma once
#include "engine/core/Task.h"
#include "sdk/rewards/guides/FeatureGuideHosts.h"
#include "sdk/rewards/guides/QzFeatureGuideView.h"

namespace Zorvik::Marlo::QzSDK {

// The points mall's new-user offer guide (common page GuideView_PointsMall_NewUser): when the
// player can afford the first new-user offer, its group is lifted and the convert button tapped
// by force. Otherwise the guide goes at once and opens again next time.
class QzGuideView_PointsMall_NewUser : public QzFeatureGuideView {
public:
    static constexpr const char* kTemplatePath = "QzSDK/UI/GuideView_PointsMall_NewUser";
    static constexpr const char* kSeenKey = "qz_guide_points_mall_new_user";
    // The group's resetType of the new-user offers.
    static constexpr int32_t kNewUserResetType = 3;

    PointsMallNewUserHost pointsMallView;
    engine::Ref<engine::GameObject> item;

    static QzGuideView_PointsMall_NewUser* ShowView(const PointsMallNewUserHost& pointsMallView);
    // Whether the player can take the first new-user offer on this page now.
    static bool OfferDue(const PointsMallNewUserHost& host);
    // Ends through the forced tap only.
    void OnNextGuideClick() override {}

    static void RegisterTemplate();
    static void BuildTemplate(engine::GameObject& root);

protected:
    void Start() override;

private:
    engine::Task PointLater();
};

}  // namespace Zorvik::Marlo::QzSDK
