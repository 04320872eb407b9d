/*
 * Fetches the daily bonus's record, adjusts it by the first advert's eCPM and hands the one shared
 * object to the page and the entrances. ReqConfig makes the request: its reply runs through the
 * envelope check, FromJson and CheckEcpm before success and then the broadcast. Both Show
 * overloads apply the same gate; one goes through ReqStar and its request, the other takes the
 * record it is given. Either way commonData must be set before ShowView, because the page reads it
 * when it starts.
 */
#include "sdk/extends/pools/QzDailyBonusModel.h"

#include <cmath>
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Utf8.h"
#include "foundation/ReplyEnvelope.h"
#include "foundation/SdkUtil.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/extends/framework/QzSDKExtends.h"
#include "sdk/extends/framework/SDKExtendsReport.h"
#include "sdk/extends/framework/SDKExtendsReportEvent.h"
#include "sdk/platform/PlatformUtil.h"

namespace Zorvik::Marlo::QzSDKExtends {

namespace {
constexpr int kEnvelopeNotOffered = 1;
constexpr const char* kNameMask = "***";
}  // namespace

engine::ui::Event<QzDailyBonusModel::Info>& QzDailyBonusModel::infoSyncListener() {
    static engine::ui::Event<Info> listener;
    // A reset swaps in an empty event, which drops the listeners added so far.
    static engine::StaticReset reset([] { listener = engine::ui::Event<Info>{}; });
    return listener;
}

void QzDailyBonusModel::CheckEcpm(QzDailyBonusConfigModel& record, float ecpm) {
    if (ecpm > 0 && record.ecpmItems) {
        // Every band is walked: each refusing band that holds the eCPM is reported.
        for (const QzNewUserEcpmItem& band : *record.ecpmItems) {
            // The floor is included and the ceiling is not: at eCPM 5 a refusing band of 0 to 5
            // does not hold, while one of 5 to -1 does.
            bool holds = band.minECPM <= ecpm && (ecpm < band.maxECPM || band.maxECPM < 0);
            if (!holds || band.canTake != 0) continue;
            std::string shown = fmt::format("{:.2f}", ecpm);
            engine::Log::Info("[QzDailyBonusModel] envelope refused at eCPM {}", shown);
            record.isTakeEnvelope = 1;
            SDKExtendsReport::Report(SDKExtendsReportEvent::novice_task_page_show_fail, {{{"ecpm", shown}}});
        }
    }
    if (record.envelopeRewardType == kEnvelopeNotOffered) record.isTakeEnvelope = 1;
}

std::string QzDailyBonusModel::RankPercent(double myRank) {
    // 0.4567 gives 456.7, cut to 456 and shown as 45.6; 0.9996 gives 99.9, not 100.0. NaN or
    // infinity shows 0.0.
    double tenths = std::trunc(myRank * 1000.0);
    if (!std::isfinite(tenths)) tenths = 0;
    return fmt::format("{:.1f}", tenths / 10.0);
}

std::string QzDailyBonusModel::MaskedName(const std::string& name) {
    // Alice becomes Al***ce, and Bob becomes Bo***ob as the two ends overlap.
    if (engine::utf8::CodePointCount(name) < 2) return name;
    return std::string(engine::utf8::First(name, 2)) + kNameMask + std::string(engine::utf8::Last(name, 2));
}

void QzDailyBonusModel::ReqConfig(std::function<void(const Info&)> success,
                                  std::function<void(const std::string&)> fail) {
    auto failed = [fail](const std::string& why) {
        if (fail) fail(why);
    };
    auto answer = [success, failed](const std::string& reply) {
        ReplyEnvelope envelope = ReplyEnvelope::Read(reply);
        if (!envelope.ok()) {
            engine::Log::Info("[QzDailyBonusModel] record refused: code {} {}", envelope.code, envelope.message);
            failed(envelope.message);
            return;
        }
        auto record = QzDailyBonusConfigModel::FromJson(envelope.data);
        if (!record) {
            engine::Log::Info("[QzDailyBonusModel] record unreadable");
            failed(std::string());
            return;
        }
        auto info = std::make_shared<QzDailyBonusConfigModel>(std::move(*record));
        CheckEcpm(*info, Platform::PlatformUtil::GetInstance().GetFirstAdEcpm());
        // Success runs first, so its caller has stored the record or set the clock by the time
        // listeners read either.
        if (success) success(info);
        infoSyncListener().Invoke(info);
    };
    // With no host to send to, fail runs before ReqConfig returns.
    if (!SdkUtil::StartOnHost(SdkUtil::SendPostRequest(QzSDK::FrameConst::ServerHost() + kPath, "", answer, failed)))
        failed(SdkUtil::kNoHost);
}

void QzDailyBonusModel::Show(Listener caller) {
    if (!QzSDKExtends::SceneEntrance(ExtendsSceneType::DailyBonus) || ViewIsShow(ExtendsSceneType::DailyBonus)) {
        if (caller) caller->OnFail(kBlank);
        return;
    }
    // Set only past the gate, so a refused caller does not replace the listener of a page already
    // open.
    listener = caller;
    sceneType = ExtendsSceneType::DailyBonus;
    ReqStar([] { QzDailyBonusModel::Instance().ShowView(); },
            [] {
                auto& model = QzDailyBonusModel::Instance();
                if (model.listener) model.listener->OnFail(kBlank);
            });
}

void QzDailyBonusModel::Show(Info info, Listener caller) {
    if (!info || !QzSDKExtends::SceneEntrance(ExtendsSceneType::DailyBonus) ||
        ViewIsShow(ExtendsSceneType::DailyBonus)) {
        if (caller) caller->OnFail(kBlank);
        return;
    }
    sceneType = ExtendsSceneType::DailyBonus;
    listener = caller;
    commonData = std::move(info);
    ShowView();
}

void QzDailyBonusModel::ReqStar(Callback success, Callback fail) {
    SetReqCallBack(std::move(success), std::move(fail));
    // Shown before the request, since a missing host fails at once and its HideLoading must come
    // after.
    ShowLoading();
    ReqConfig(
        [](const Info& record) {
            auto& model = QzDailyBonusModel::Instance();
            model.HideLoading();
            model.commonData = record;
            model.ReqSuccessCallback();
        },
        [](const std::string&) {
            auto& model = QzDailyBonusModel::Instance();
            model.HideLoading();
            model.ReqFailCallback();
        });
}

}  // namespace Zorvik::Marlo::QzSDKExtends
