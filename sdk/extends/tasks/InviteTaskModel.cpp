#include "sdk/extends/tasks/InviteTaskModel.h"

#include <nlohmann/json.hpp>

#include "protocol/Tasks.h"

namespace Zorvik::Marlo::QzSDKExtends {

void InviteTaskModel::Show(Listener caller) {
    OpenFeature(std::move(caller), ExtendsSceneType::InviteTask, std::nullopt);
}

void InviteTaskModel::ReqStar(Callback success, Callback fail) {
    SetReqCallBack(std::move(success), std::move(fail));
    nlohmann::json fields = {{wire::tasks::kPageKey, 1}, {wire::tasks::kSizeKey, wire::tasks::kInvitePageSize}};
    RequestPost(wire::kInviteTaskRoute, fields, [this](const nlohmann::json& data) {
        auto record = VyData_Invite::FromJson(data);
        if (!record) return false;
        commonData = std::move(record);
        return true;
    });
}

}  // namespace Zorvik::Marlo::QzSDKExtends
