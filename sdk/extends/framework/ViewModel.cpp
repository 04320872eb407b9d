#include "sdk/extends/framework/ViewModel.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "foundation/ReplyEnvelope.h"
#include "sdk/core/diagnostics/reports/TrackModel.h"
#include "sdk/core/pages/SDKUIManager.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/extends/framework/QzSDKExtends.h"

namespace Zorvik::Marlo::QzSDKExtends {

void ExtendsModelBase::SetReqCallBack(Callback success, Callback fail) {
    reqSuccess = std::move(success);
    reqFail = std::move(fail);
}

void ExtendsModelBase::ReqSuccessCallback() {
    if (reqSuccess) reqSuccess();
}

void ExtendsModelBase::ReqFailCallback() {
    if (reqFail) reqFail();
}

bool ExtendsModelBase::ViewIsShow(ExtendsSceneType scene) { return QzSDK::SDKUIManager::Instance().IsShow(scene); }

void ExtendsModelBase::ShowLoading() { QzSDKExtends::ShowLoading(); }

void ExtendsModelBase::HideLoading() { QzSDKExtends::HideLoading(); }

void ExtendsModelBase::ShowView() {
    ReportEvent_pageShow(sceneType);
    QzSDK::SDKUIManager::Instance().ShowView(sceneType, listener);
}

void ExtendsModelBase::DestroyView() { QzSDK::SDKUIManager::Instance().DestroyView(sceneType); }

void ExtendsModelBase::ReportEvent_pageShow(ExtendsSceneType scene) {
    QzSDK::TrackModel::Values values{{kSceneKey, std::string(QzSDK::ExtendsSceneTypeName(scene))}};
    QzSDK::TrackModel::ReportEvent(kPageShowEvent, values, [values] {
        engine::Log::Info("[QzSDKExtends] {} {}", kPageShowEvent, nlohmann::json(values).dump());
    });
}

bool ExtendsModelBase::OpenFeature(Listener caller, ExtendsSceneType page, std::optional<ExtendsSceneType> gate) {
    if ((gate && !QzSDKExtends::SceneEntrance(*gate)) || ViewIsShow(page)) {
        if (caller) caller->OnFail(kBlank);
        return false;
    }
    listener = caller;
    sceneType = page;
    ReqStar(nullptr, [caller] {
        if (caller) caller->OnFail(kBlank);
    });
    return true;
}

void ExtendsModelBase::RequestGet(const std::string& path, std::optional<SdkUtil::QueryData> query, Keep keep) {
    ShowLoading();
    std::weak_ptr<ExtendsModelBase*> self = self_;
    auto onReply = [self, keep](const std::string& reply) {
        if (auto alive = self.lock()) (*alive)->Answer(reply, keep);
    };
    auto onFail = [self](const std::string& error) {
        if (auto alive = self.lock()) (*alive)->Failed(error);
    };
    if (!SdkUtil::StartOnHost(SdkUtil::SendGetRequest(QzSDK::FrameConst::ServerHost() + path, std::move(query),
                                                      onReply, onFail)))
        Failed(SdkUtil::kNoHost);
}

void ExtendsModelBase::RequestPost(const std::string& path, const nlohmann::json& fields, Keep keep) {
    SendPost(path, nlohmann::json{{ReplyEnvelope::kDataKey, fields}}.dump(), std::move(keep));
}

void ExtendsModelBase::RequestPost(const std::string& path, Keep keep) { SendPost(path, std::string(), std::move(keep)); }

void ExtendsModelBase::SendPost(const std::string& path, std::string body, Keep keep) {
    ShowLoading();
    std::weak_ptr<ExtendsModelBase*> self = self_;
    auto onReply = [self, keep](const std::string& reply) {
        if (auto alive = self.lock()) (*alive)->Answer(reply, keep);
    };
    auto onFail = [self](const std::string& error) {
        if (auto alive = self.lock()) (*alive)->Failed(error);
    };
    if (!SdkUtil::StartOnHost(
            SdkUtil::SendPostRequest(QzSDK::FrameConst::ServerHost() + path, std::move(body), onReply, onFail)))
        Failed(SdkUtil::kNoHost);
}

void ExtendsModelBase::Answer(const std::string& reply, const Keep& keep) {
    ReplyEnvelope envelope = ReplyEnvelope::Read(reply);
    if (!envelope.ok() || !keep || !keep(envelope.data)) {
        engine::Log::Info("[QzSDKExtends] {} refused: code {} {}", QzSDK::ExtendsSceneTypeName(sceneType),
                          envelope.code, envelope.message);
        HideLoading();
        ReqFailCallback();
        return;
    }
    HideLoading();
    ShowView();
    ReqSuccessCallback();
}

void ExtendsModelBase::Failed(const std::string& why) {
    engine::Log::Info("[QzSDKExtends] {} request failed: {}", QzSDK::ExtendsSceneTypeName(sceneType), why);
    HideLoading();
    ReqFailCallback();
}

}  // namespace Zorvik::Marlo::QzSDKExtends
