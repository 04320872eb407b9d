#include "sdk/extends/pools/QzBonusPoolModel.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "foundation/EventCenter.h"
#include "foundation/GameEvents.h"
#include "foundation/ReplyEnvelope.h"
#include "foundation/SdkUtil.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/extends/framework/QzSDKExtends.h"
#include "sdk/extends/framework/SDKExtendsReport.h"
#include "sdk/extends/framework/SDKExtendsReportEvent.h"

namespace Zorvik::Marlo::QzSDKExtends {

engine::ui::Event<QzBonusPoolModel::Info>& QzBonusPoolModel::infoSyncListener() {
    static engine::ui::Event<Info> listener;
    static engine::StaticReset reset([] { listener = engine::ui::Event<Info>{}; });
    return listener;
}

double QzBonusPoolModel::Cash(double bonus, int32_t rate) { return rate > 0 ? bonus / rate : 0; }

bool QzBonusPoolModel::IsWithdrawable(const QzAdRebateCoinInfo& info) {
    return info.take == 0 && info.rate > 0 && info.yesterdayBonus > 0 &&
           Cash(info.yesterdayBonus, info.rate) >= info.minAmount;
}

void QzBonusPoolModel::ReqConfig(std::function<void(const Info&)> success, std::function<void(const std::string&)> fail) {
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
        auto record = QzAdRebateCoinInfo::FromJson(envelope.data);
        if (!record) {
            engine::Log::Info("[QzBonusPoolModel] record unreadable");
            failed(std::string());
            return;
        }
        auto info = std::make_shared<QzAdRebateCoinInfo>(*record);
        if (success) success(info);
        infoSyncListener().Invoke(info);
    };
    if (!SdkUtil::StartOnHost(
            SdkUtil::SendGetRequest(QzSDK::FrameConst::ServerHost() + kPath, std::nullopt, answer, failed)))
        failed(SdkUtil::kNoHost);
}

void QzBonusPoolModel::Show(Listener caller) {
    if (!QzSDKExtends::SceneEntrance(ExtendsSceneType::BonusPool) || ViewIsShow(ExtendsSceneType::BonusPool)) {
        if (caller) caller->OnFail(kBlank);
        return;
    }
    listener = caller;
    sceneType = ExtendsSceneType::BonusPool;
    ReqStar([] { QzBonusPoolModel::Instance().ShowView(); },
            [] {
                auto& model = QzBonusPoolModel::Instance();
                if (model.listener) model.listener->OnFail(kBlank);
            });
}

void QzBonusPoolModel::Show(Info info, Listener caller) {
    if (!info || !QzSDKExtends::SceneEntrance(ExtendsSceneType::BonusPool) ||
        ViewIsShow(ExtendsSceneType::BonusPool)) {
        if (caller) caller->OnFail(kBlank);
        return;
    }
    sceneType = ExtendsSceneType::BonusPool;
    listener = caller;
    commonData = std::move(info);
    ShowView();
}

void QzBonusPoolModel::ReqStar(Callback success, Callback fail) {
    SetReqCallBack(std::move(success), std::move(fail));
    ShowLoading();
    ReqConfig(
        [](const Info& record) {
            auto& model = QzBonusPoolModel::Instance();
            model.HideLoading();
            model.commonData = record;
            model.ReqSuccessCallback();
        },
        [](const std::string&) {
            auto& model = QzBonusPoolModel::Instance();
            model.HideLoading();
            model.ReqFailCallback();
        });
}

void QzBonusPoolModel::OpenBonusPool() {
    SDKExtendsReport::Report(SDKExtendsReportEvent::bonus_pool_entrance_click);
    EventCenter::Notify(GameEvents::kHideGuide);
    Instance().Show(nullptr);
}

}  // namespace Zorvik::Marlo::QzSDKExtends
