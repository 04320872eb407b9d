/*
 * Fetches the player's bonus-pool record and hands it on in two ways. ReqConfig only passes it to
 * its callbacks and leaves the model untouched; ReqStar wraps that call with the loading cover,
 * keeps the record in commonData and then answers through the stored request callbacks.
 */
#include "sdk/extends/pools/QzBonusPoolModel.h"

#include "engine/core/Log.h"
#include "foundation/ReplyEnvelope.h"
#include "foundation/SdkUtil.h"
#include "sdk/core/startup/FrameConst.h"

namespace Zorvik::Marlo::QzSDKExtends {

void QzBonusPoolModel::ReqConfig(std::function<void(const QzAdRebateCoinInfo&)> success,
                                 std::function<void(const std::string&)> fail) {
    // Calling an empty std::function throws, so every failure goes through this guard; the
    // transport, the reply check and the missing host all share it.
    auto failed = [fail](const std::string& why) {
        if (fail) fail(why);
    };
    auto answer = [success, failed](const std::string& reply) {
        ReplyEnvelope envelope = ReplyEnvelope::Read(reply);
        if (!envelope.ok()) {
            engine::Log::Info("[QzBonusPoolModel] record refused: code {} {}", envelope.code, envelope.message);
            failed(envelope.message);
            return;
        }
        // A reply can be ok and still hold no readable record. That case fails with an empty text,
        // because the envelope has no error message to pass on.
        auto record = QzAdRebateCoinInfo::FromJson(envelope.data);
        if (!record) {
            engine::Log::Info("[QzBonusPoolModel] record unreadable");
            failed(std::string());
            return;
        }
        if (success) success(*record);
    };
    // If the request cannot be started, neither handler would ever run, so the failure is reported
    // here, before ReqConfig returns.
    if (!SdkUtil::StartOnHost(
            SdkUtil::SendGetRequest(QzSDK::FrameConst::ServerHost() + kPath, std::nullopt, answer, failed)))
        failed(SdkUtil::kNoHost);
}

void QzBonusPoolModel::Show(Listener caller) {
    engine::Log::Info("[QzBonusPoolModel] the bonus pool's page is not built yet");
    if (caller) caller->OnFail(kBlank);
}

void QzBonusPoolModel::ReqStar(Callback success, Callback fail) {
    // The callbacks and the loading cover must be in place before ReqConfig, which can fail before
    // it returns when there is no host.
    SetReqCallBack(std::move(success), std::move(fail));
    ShowLoading();
    ReqConfig(
        [](const QzAdRebateCoinInfo& record) {
            auto& model = QzBonusPoolModel::Instance();
            model.HideLoading();
            // The record is stored before the success callback runs, so that callback can already
            // read commonData.
            model.commonData = record;
            model.ReqSuccessCallback();
        },
        [](const std::string&) {
            auto& model = QzBonusPoolModel::Instance();
            model.HideLoading();
            model.ReqFailCallback();
        });
}

}  // namespace Zorvik::Marlo::QzSDKExtends
