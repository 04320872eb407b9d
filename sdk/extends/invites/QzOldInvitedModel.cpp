/*
 * Fetches the old-user invitation's configuration, turns the JSON reply into an OldInvitedConfig
 * and opens the page or its rules. Show passes the Refused gate first, keeps the listener and
 * scene type, then lets ReqStar send the request through ReqConfig. A good reply goes into
 * commonData before the success callback opens the page, because the page reads its figures from
 * there when it starts. The overload that is given a configuration skips the request, and
 * ReqConfig can be called by itself without opening anything.
 */
#include "sdk/extends/invites/QzOldInvitedModel.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "foundation/ReplyEnvelope.h"
#include "foundation/SdkUtil.h"
#include "protocol/Invites.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/extends/framework/QzSDKExtends.h"

namespace Zorvik::Marlo::QzSDKExtends {

namespace {

using Json = nlohmann::json;
constexpr const char* kLog = "[QzOldInvitedModel] ";

// A missing or null key keeps the field's default and still counts as success; only a value of the
// wrong type returns false. An int32_t field takes 3 but refuses 3.0, while a double field takes
// both.
template <typename T>
bool Read(const Json& j, const char* key, T& out) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return true;
    if constexpr (std::is_same_v<T, std::string>) {
        if (!it->is_string()) return false;
    } else if constexpr (std::is_integral_v<T>) {
        if (!it->is_number_integer()) return false;
    } else {
        if (!it->is_number()) return false;
    }
    out = it->get<T>();
    return true;
}

}  // namespace

std::optional<OldInvitedConfig> QzOldInvitedModel::FromJson(const Json& data) {
    if (!data.is_object()) return std::nullopt;
    OldInvitedConfig c;
    bool ok = Read(data, "amount", c.amount) && Read(data, "minAmount", c.minAmount) &&
              Read(data, "invitedUserNum", c.invitedUserNum) && Read(data, "yesterdayInviteNum", c.yesterdayInviteNum) &&
              Read(data, "rewardInviteNum", c.rewardInviteNum) && Read(data, "singleInviteAmount", c.singleInviteAmount) &&
              Read(data, "needAdNum", c.needAdNum);
    if (!ok) return std::nullopt;
    if (auto rows = data.find("invitedAdRebates"); rows != data.end() && !rows->is_null()) {
        if (!rows->is_array()) return std::nullopt;
        // One bad row refuses the whole configuration, so a shortened friend list is not returned.
        for (const auto& row : *rows) {
            OldInvitedAdRebates r;
            if (!row.is_object() || !Read(row, "amount", r.amount) || !Read(row, "num", r.num) ||
                !Read(row, "userId", r.userId))
                return std::nullopt;
            c.invitedAdRebates.push_back(std::move(r));
        }
    }
    return c;
}

// True means stop: the gate is closed or the page is already open, and a caller that was given has
// had OnFail. Test it before setting listener, so that a refused second Show leaves the open
// page's listener in place.
bool QzOldInvitedModel::Refused(const Listener& caller) {
    if (QzSDKExtends::SceneEntrance(ExtendsSceneType::OldInvited) && !ViewIsShow(ExtendsSceneType::OldInvited))
        return false;
    if (caller) caller->OnFail(kBlank);
    return true;
}

void QzOldInvitedModel::Show(Listener caller) {
    if (Refused(caller)) return;
    listener = caller;
    sceneType = ExtendsSceneType::OldInvited;
    ReqStar([this] { ShowView(); }, [caller] {
        if (caller) caller->OnFail(kBlank);
    });
}

void QzOldInvitedModel::Show(const OldInvitedConfig& info, Listener caller) {
    if (Refused(caller)) return;
    listener = std::move(caller);
    sceneType = ExtendsSceneType::OldInvited;
    commonData = info;
    ShowView();
}

void QzOldInvitedModel::ShowWithLoading(Listener caller) {
    isLoading = true;
    Show(std::move(caller));
}

void QzOldInvitedModel::ShowWithoutLoading(Listener caller) {
    isLoading = false;
    Show(std::move(caller));
}

// The callbacks are stored in the model and the reply handlers, which capture nothing, reach them
// through Instance(). Both handlers hide the loading before running a callback.
void QzOldInvitedModel::ReqStar(Callback success, Callback fail) {
    SetReqCallBack(std::move(success), std::move(fail));
    ShowLoading();
    ReqConfig(
        [](const OldInvitedConfig& config) {
            auto& model = Instance();
            model.HideLoading();
            model.commonData = config;
            model.ReqSuccessCallback();
        },
        [](const std::string&) {
            auto& model = Instance();
            model.HideLoading();
            model.ReqFailCallback();
        });
}

void QzOldInvitedModel::ReqConfig(std::function<void(const OldInvitedConfig&)> success,
                                  std::function<void(const std::string&)> fail) {
    auto onReply = [success, fail](const std::string& reply) {
        ReplyEnvelope envelope = ReplyEnvelope::Read(reply);
        auto config = envelope.ok() ? FromJson(envelope.data) : std::nullopt;
        // A refused envelope and data that FromJson rejects both end here, so fail gets the
        // envelope's message even when the envelope itself was ok.
        if (!config) {
            engine::Log::Info("{}configuration refused: code {} {}", kLog, envelope.code, envelope.message);
            if (fail) fail(envelope.message);
            return;
        }
        if (success) success(*config);
    };
    auto onFail = [fail](const std::string& error) {
        engine::Log::Info("{}configuration failed: {}", kLog, error);
        if (fail) fail(error);
    };
    // A request that could not be started takes the same failure path with kNoHost, so fail then
    // runs before ReqConfig returns.
    if (!SdkUtil::StartOnHost(SdkUtil::SendGetRequest(QzSDK::FrameConst::ServerHost() + wire::kOldInvitedRoute,
                                                      std::nullopt, onReply, onFail)))
        onFail(SdkUtil::kNoHost);
}

int32_t QzOldInvitedModel::HasShown() { return engine::Prefs::GetInt(kHasShownKey, 0); }
void QzOldInvitedModel::SetHasShown(int32_t value) { engine::Prefs::SetInt(kHasShownKey, value); }

void QzOldInvitedRuleModel::Show(Listener caller) {
    if (!QzSDKExtends::SceneEntrance(ExtendsSceneType::OldInvitedRule) || ViewIsShow(ExtendsSceneType::OldInvitedRule)) {
        if (caller) caller->OnFail(kBlank);
        return;
    }
    listener = std::move(caller);
    sceneType = ExtendsSceneType::OldInvitedRule;
    ShowView();
}

}  // namespace Zorvik::Marlo::QzSDKExtends
