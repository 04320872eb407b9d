/*
 * Decides whether the announcement page opens. Show turns away a closed entrance or a page already
 * up, then ReqStar asks for the configuration and OnConfig ends in the success or the fail
 * callback. Success shows the view, which reads the text from popUpAnnounce; failure answers the
 * caller with kBlank.
 */
#include "sdk/extends/notices/QzAnnounceModel.h"

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "sdk/core/startup/EnterSDKConfigManager.h"
#include "sdk/extends/framework/QzSDKExtends.h"

namespace Zorvik::Marlo::QzSDKExtends {

uint32_t QzAnnounceModel::Hash(std::string_view text) {
    uint32_t hash = 2166136261u;
    for (char c : text) {
        // Plain char may be signed; without the cast, bytes from 0x80 up would be sign-extended
        // and the hash would differ between platforms.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

bool QzAnnounceModel::IsSeen(std::string_view text) {
    if (!engine::Prefs::HasKey(kSeenKey)) return false;
    // MarkSeen stores the hash as an int, so large values come back negative; casting back to
    // unsigned restores the same 32 bits.
    return static_cast<uint32_t>(engine::Prefs::GetInt(kSeenKey, 0)) == Hash(text);
}

void QzAnnounceModel::MarkSeen(std::string_view text) {
    engine::Prefs::SetInt(kSeenKey, static_cast<int>(Hash(text)));
}

void QzAnnounceModel::Show(Listener caller) {
    if (!QzSDKExtends::SceneEntrance(ExtendsSceneType::Announce) || ViewIsShow(ExtendsSceneType::Announce)) {
        if (caller) caller->OnFail(kBlank);
        return;
    }
    listener = caller;
    sceneType = ExtendsSceneType::Announce;
    ReqStar([] { QzAnnounceModel::Instance().ShowView(); },
            [caller] {
                if (caller) caller->OnFail(kBlank);
            });
}

void QzAnnounceModel::ReqStar(Callback success, Callback fail) {
    // The callbacks are stored before the request, so they are in place even if the configuration
    // answers within the call.
    SetReqCallBack(std::move(success), std::move(fail));
    // The configuration may answer after a reset of the statics: the model of that moment answers.
    QzSDK::EnterSDKConfigManager::Instance().GetConfig(
        [](const QzSDK::QzEnterSdkConfig* config) { QzAnnounceModel::Instance().OnConfig(config); });
}

void QzAnnounceModel::OnConfig(const QzSDK::QzEnterSdkConfig* config) {
    // Cleared first, so that a missing configuration cannot leave an earlier announcement to be
    // shown.
    popUpAnnounce.reset();
    if (config && config->announceConfig) popUpAnnounce = config->announceConfig->popUpAnnounce;
    if (!popUpAnnounce || popUpAnnounce->content.empty()) {
        ReqFailCallback();
        return;
    }
    if (IsSeen(popUpAnnounce->content)) {
        engine::Log::Info("[QzAnnounceModel] announcement marked seen; not shown");
        ReqFailCallback();
        return;
    }
    ReqSuccessCallback();
}

}  // namespace Zorvik::Marlo::QzSDKExtends
