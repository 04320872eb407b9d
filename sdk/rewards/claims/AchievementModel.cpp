#include "sdk/rewards/claims/AchievementModel.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/StaticInstance.h"
#include "foundation/ReplyEnvelope.h"
#include "foundation/SdkUtil.h"
#include "sdk/core/diagnostics/reports/SDKReport.h"
#include "sdk/core/pages/SDKUIManager.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/rewards/claims/SettlementModel.h"
#include "sdk/rewards/claims/VyDataDouble.h"
#include "sdk/rewards/coins/ScoreInfoSys.h"

namespace Zorvik::Marlo::QzSDK {

namespace {

constexpr const char* kLogPrefix = "[AchievementModel] ";
constexpr const char* kUnreadable = "unreadable achievement reply";


void Publish(const VyDataCommon& data) {
    if (!data.userCoin) {
        engine::Log::Info("{}reply without a coin account: balance not published", kLogPrefix);
        return;
    }
    ScoreInfoSys::UpdateScore(data.userCoin->sysCode, data.userCoin->coin);
}

}  // namespace

AchievementModel& AchievementModel::Instance() { return engine::StaticInstance<AchievementModel>::Get(); }

int32_t AchievementModel::StepIndex(const VyData_Achievement& data) {
    if (!data.ads) return 0;
    int32_t level = data.ads->currentLevel;
    size_t steps = data.config ? data.config->scores.size() : 0;
    if (steps == 0) return level;
    auto n = static_cast<int32_t>(steps);
    return ((level % n) + n) % n;
}

void AchievementModel::Send(const char* path, std::string body, bool showLoading, Act act,
                            std::function<void()> succeeded, Fail fail) {
    if (showLoading) ShowLoading();
    auto failWith = [this, showLoading, fail](const std::string& message) {
        if (showLoading) HideLoading();
        if (fail) fail(message);
    };
    auto onReply = [this, showLoading, act, succeeded, failWith](const std::string& text) {
        ReplyEnvelope envelope = ReplyEnvelope::Read(text);
        if (!envelope.ok()) {
            failWith(envelope.message);
            return;
        }
        if (auto refused = act(envelope.data)) {
            engine::Log::Warning("{}{}", kLogPrefix, *refused);
            failWith(*refused);
            return;
        }
        succeeded();
        if (showLoading) HideLoading();
    };
    auto onFail = [failWith](const std::string& text) { failWith(text); };
    std::string url = FrameConst::ServerHost() + path;
    if (!SdkUtil::StartOnHost(SdkUtil::SendPostRequest(url, std::move(body), onReply, onFail)))
        failWith(SdkUtil::kNoHost);
}

void AchievementModel::GetData(bool showLoading, Success success, Fail fail) {
    SendForRecord(kDataPath, showLoading, false, std::move(success), std::move(fail));
}

void AchievementModel::ReachReward(bool showLoading, Success success, Fail fail) {
    SendForRecord(kReachPath, showLoading, true, std::move(success), std::move(fail));
}

void AchievementModel::SendForRecord(const char* path, bool showLoading, bool publish, Success success, Fail fail) {
    auto record = std::make_shared<Record>();
    Send(
        path, "", showLoading,
        [record, publish](const nlohmann::json& data) -> std::optional<std::string> {
            auto read = VyData_Achievement::FromJson(data);
            if (!read) return kUnreadable;
            *record = std::make_shared<VyData_Achievement>(std::move(*read));
            if (publish) Publish(**record);
            return std::nullopt;
        },
        [record, success] {
            if (success) success(*record);
        },
        std::move(fail));
}

void AchievementModel::DoubleReward(bool showLoading, Record data, Success success, Fail fail) {
    if (!data || !data->award) {
        if (fail) fail(kUnreadable);
        return;
    }
    Send(
        SettlementModel::kDoublePath, kDoubleBody, showLoading,
        [data](const nlohmann::json& reply) -> std::optional<std::string> {
            auto extra = VyDataDouble::FromJson(reply);
            if (!extra) return std::string("doubling reply without its award or coin account");
            extra->ApplyTo(*data);
            Publish(*data);
            return std::nullopt;
        },
        [data, success] {
            if (success) success(data);
        },
        std::move(fail));
}

void AchievementModel::ShowLoading() { SDKUIManager::Instance().ShowView(SceneType::Loading, nullptr); }
void AchievementModel::HideLoading() { SDKUIManager::Instance().HideView(SceneType::Loading); }
void AchievementModel::AdShow() { SDKReport::AchievementAdShow(); }
void AchievementModel::AdClick() { SDKReport::AchievementAdClick(); }
void AchievementModel::AdFailed() { SDKReport::AchievementAdFailed(); }
void AchievementModel::AdSuccess() { SDKReport::AchievementAdSuccess(); }

}  // namespace Zorvik::Marlo::QzSDK
