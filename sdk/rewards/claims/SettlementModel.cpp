#include "sdk/rewards/claims/SettlementModel.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "foundation/ReplyEnvelope.h"
#include "foundation/SdkUtil.h"
#include "sdk/core/diagnostics/reports/TrackModel.h"
#include "sdk/core/pages/QzView.h"
#include "sdk/core/pages/SDKUIManager.h"
#include "sdk/core/startup/DoubleExtensions.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/platform/NativeProtocol.h"
#include "sdk/rewards/coins/ScoreInfoSys.h"

namespace Zorvik::Marlo::QzSDK {

SceneType SettlementModel::sceneType = SceneType::None;
GameCode SettlementModel::gameCode = GameCode::None;
bool SettlementModel::isGetDoubleAward = false;

namespace {

constexpr const char* kLogPrefix = "[SettlementModel] ";

engine::StaticReset resetSettlement([] {
    SettlementModel::Data().reset();
    SettlementModel::sceneType = SceneType::None;
    SettlementModel::gameCode = GameCode::None;
    SettlementModel::isGetDoubleAward = false;
    SettlementModel::closeCallback().RemoveAllListeners();
});

const char* Word(bool yes) {
    return yes ? Platform::NativeProtocol::SuccessWord : Platform::NativeProtocol::FailureWord;
}

void Report(const std::string& eventName, TrackModel::Values values) {
    auto logged = values;
    TrackModel::ReportEvent(eventName, values, [eventName, logged] {
        engine::Log::Info("{}report {} {}", kLogPrefix, eventName, nlohmann::json(logged).dump());
    });
}

// The three entries of the reward reports: balance, coin system, doubled or not.
TrackModel::Values RewardValues(const VyDataCommon& data, bool isDouble) {
    return {{SettlementModel::kCoinKey, DoubleExtensions::ToCurrencyString(data.userCoin->coin, true)},
            {SettlementModel::kSysCodeKey, data.userCoin->sysCode},
            {SettlementModel::kDoubleKey, Word(isDouble)}};
}

}  // namespace

std::shared_ptr<VyDataCommon>& SettlementModel::Data() {
    static std::shared_ptr<VyDataCommon> data;
    return data;
}

SettlementModel::CloseEvent& SettlementModel::closeCallback() {
    static CloseEvent event;
    return event;
}

void SettlementModel::Show(std::shared_ptr<VyDataCommon> postData, SceneType scene,
                           std::shared_ptr<SDKViewLifeListener> listener) {
    if (!postData) {
        engine::Log::Info("{}no record to settle", kLogPrefix);
        return;
    }
    // The page, its reports and the doubling all read both members.
    if (!postData->HasAwardAndCoin()) {
        engine::Log::Warning("{}record without its award or coin account; not settled", kLogPrefix);
        return;
    }
    isGetDoubleAward = false;
    Data() = std::move(postData);
    sceneType = scene;
    if (auto code = FrameConst::GameCodeOf(scene)) gameCode = *code;
    SDKUIManager::Instance().ShowView(SceneType::Settlement, std::move(listener));
    const VyDataCommon& data = *Data();
    ScoreInfoSys::UpdateScore(data.userCoin->sysCode, data.userCoin->coin);
    ReportEvent_rewardReceive(false);
}

std::string SettlementModel::DoubleBody(GameCode code) {
    return std::string(kDoubleBodyPrefix) + std::string(GameCodeName(code)) + kDoubleBodySuffix;
}

std::string SettlementModel::FailureMessage(const std::string& text) {
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return {};
    auto it = json.find(ReplyEnvelope::kMessageKey);
    return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
}

SettlementModel::DoubleReply SettlementModel::ReadDoubleReply(const std::string& text) {
    DoubleReply out;
    ReplyEnvelope envelope = ReplyEnvelope::Read(text);
    if (!envelope.ok()) {
        out.message = envelope.message;
        return out;
    }
    out.record = VyDataDouble::FromJson(envelope.data);
    if (!out.record) engine::Log::Warning("{}doubling reply without its award or coin account", kLogPrefix);
    return out;
}

void SettlementModel::ReqDouble(Success success, Fail fail) {
    if (!Data()) return;
    auto failWith = [fail](const std::string& message) {
        if (fail) fail(message);
    };
    // The record answered for stays the one doubled, even if another is settled meanwhile.
    std::weak_ptr<VyDataCommon> asked = Data();
    auto onReply = [asked, success, failWith](const std::string& text) {
        DoubleReply reply = ReadDoubleReply(text);
        auto data = asked.lock();
        if (!reply.record || !data || !data->award) {
            failWith(reply.message);
            return;
        }
        reply.record->ApplyTo(*data);
        ScoreInfoSys::UpdateScore(data->userCoin->sysCode, data->userCoin->coin);
        if (data == Data()) {
            isGetDoubleAward = true;
            ReportEvent_rewardReceive(true);
        }
        if (success) success();
    };
    auto onFail = [failWith](const std::string& text) { failWith(FailureMessage(text)); };
    std::string url = FrameConst::ServerHost() + kDoublePath;
    if (!SdkUtil::StartOnHost(SdkUtil::SendPostRequest(url, DoubleBody(gameCode), onReply, onFail)))
        failWith({});
}

void SettlementModel::ReportEvent_rewardReceive(bool isDouble) {
    if (!Data() || !Data()->HasAwardAndCoin()) return;
    Report(kRewardReceiveEvent, RewardValues(*Data(), isDouble));
}

void SettlementModel::ReportEvent_rewardButtomClick(bool isNoThank) {
    if (isNoThank) {
        Report(kNoThanksEvent, {{kSceneKey, QzView::ReportNameOf(sceneType)}});
        return;
    }
    if (!Data() || !Data()->HasAwardAndCoin()) return;
    Report(kRewardButtonEvent, RewardValues(*Data(), Data()->award->doubles == 1));
}

}  // namespace Zorvik::Marlo::QzSDK
