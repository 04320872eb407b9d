#include "sdk/extends/invites/OldInvitedFeature.h"

#include "sdk/extends/invites/QzOldInvitedModel.h"
#include "sdk/rewards/guides/GuideHooks.h"

namespace Zorvik::Marlo::QzSDKExtends {

QzSDK::Feature OldInvitedFeature::Describe() {
    QzSDK::Feature feature;
    feature.id = kId;
    feature.name = "the old-user invitation";
    feature.connect = [] {
        QzSDK::GuideHooks hooks = QzSDK::GuideHooks::Get();
        hooks.oldInvitedData = []() -> std::optional<QzSDK::GuideHooks::OldInvitedData> {
            const auto& data = QzOldInvitedModel::Instance().commonData;
            if (!data) return std::nullopt;
            return QzSDK::GuideHooks::OldInvitedData{data->singleInviteAmount, data->needAdNum};
        };
        QzSDK::GuideHooks::Set(std::move(hooks));
    };
    return feature;
}

}  // namespace Zorvik::Marlo::QzSDKExtends
