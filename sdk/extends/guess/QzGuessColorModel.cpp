#include "sdk/extends/guess/QzGuessColorModel.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "foundation/ReplyEnvelope.h"
#include "foundation/SdkUtil.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/extends/framework/QzSDKExtends.h"
#include "sdk/extends/malls/QzCurrencyMallModel.h"
#include "sdk/extends/score/UserScoreInfo.h"

namespace Zorvik::Marlo::QzSDKExtends {

namespace {

constexpr const char* kConfigLog = "[QzGuessColorModel] config: ";
constexpr const char* kPlayLog = "[QzGuessColorModel] play: ";

bool ReadInt(const nlohmann::json& data, const char* key, int32_t& out) {
    auto it = data.find(key);
    if (it == data.end() || it->is_null()) return true;
    if (!it->is_number_integer()) return false;
    int64_t v = it->get<int64_t>();
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return false;
    out = static_cast<int32_t>(v);
    return true;
}

bool ReadDouble(const nlohmann::json& data, const char* key, double& out) {
    auto it = data.find(key);
    if (it == data.end() || it->is_null()) return true;
    if (!it->is_number() || !std::isfinite(it->get<double>())) return false;
    out = it->get<double>();
    return true;
}

// The answer of a request: the data object when the code is 0, else the failure's text.
void AnswerOf(const std::string& reply, const char* log, const std::function<bool(const nlohmann::json&)>& onData,
            const std::function<void(const std::string&)>& fail) {
    ReplyEnvelope envelope = ReplyEnvelope::Read(reply);
    if (!envelope.ok()) {
        engine::Log::Info("{}{}", log, envelope.message);
        if (fail) fail(envelope.message);
        return;
    }
    if (!onData(envelope.data)) {
        engine::Log::Info("{}unreadable reply", log);
        if (fail) fail("unreadable reply");
    }
}

}  // namespace

std::optional<QzGuessColorConfigs> QzGuessColorConfigs::FromJson(const nlohmann::json& data) {
    if (!data.is_object()) return std::nullopt;
    QzGuessColorConfigs out;
    if (!ReadInt(data, "freeTimes", out.freeTimes) || !ReadInt(data, "playTimes", out.playTimes)) return std::nullopt;
    if (auto it = data.find("rewardHistory"); it != data.end() && !it->is_null()) {
        if (!it->is_array()) return std::nullopt;
        for (const auto& id : *it) {
            if (!id.is_number_integer()) return std::nullopt;
            int64_t v = id.get<int64_t>();
            if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return std::nullopt;
            out.rewardHistory.push_back(static_cast<int32_t>(v));
        }
    }
    return out;
}

std::optional<QzGuessColorReward> QzGuessColorReward::FromJson(const nlohmann::json& data) {
    if (!data.is_object()) return std::nullopt;
    QzGuessColorReward out;
    bool ok = ReadDouble(data, "addBonus", out.addBonus) && ReadDouble(data, "addCoin", out.addCoin) &&
              ReadDouble(data, "bonus", out.bonus) && ReadDouble(data, "coin", out.coin) &&
              ReadDouble(data, "rate", out.rate) && ReadInt(data, "result", out.result) &&
              ReadInt(data, "rewardType", out.rewardType) && ReadInt(data, "wheelId", out.wheelId) &&
              ReadDouble(data, "withdrawAmount", out.withdrawAmount);
    return ok ? std::optional<QzGuessColorReward>(out) : std::nullopt;
}

std::function<void(double)>& QzGuessColorModel::customRewardListener() {
    static std::function<void(double)> listener;
    static engine::StaticReset reset([] { listener = nullptr; });
    return listener;
}

void QzGuessColorModel::Show(Listener caller) {
    if (!QzSDKExtends::SceneEntrance(ExtendsSceneType::GuessColor) || ViewIsShow(ExtendsSceneType::GuessColor)) {
        if (caller) caller->OnFail(kBlank);
        return;
    }
    listener = caller;
    sceneType = ExtendsSceneType::GuessColor;
    ReqStar([] { Instance().ShowView(); }, [caller] {
        if (caller) caller->OnFail(kBlank);
    });
}

void QzGuessColorModel::ReqStar(Callback success, Callback fail) {
    SetReqCallBack(std::move(success), std::move(fail));
    ShowLoading();
    ReqConfig(
        [](const QzGuessColorConfigs& config) {
            HideLoading();
            Instance().ItemConfig = config;
            Instance().ReqSuccessCallback();
        },
        [](const std::string&) {
            HideLoading();
            Instance().ReqFailCallback();
        });
}

void QzGuessColorModel::ReqConfig(std::function<void(const QzGuessColorConfigs&)> success,
                                  std::function<void(const std::string&)> fail) {
    auto onReply = [success, fail](const std::string& reply) {
        AnswerOf(reply, kConfigLog, [&](const nlohmann::json& data) {
            auto config = QzGuessColorConfigs::FromJson(data);
            if (!config) return false;
            if (success) success(*config);
            return true;
        }, fail);
    };
    auto onFail = [fail](const std::string& error) {
        engine::Log::Info("{}{}", kConfigLog, error);
        if (fail) fail(error);
    };
    if (!SdkUtil::StartOnHost(
            SdkUtil::SendGetRequest(QzSDK::FrameConst::ServerHost() + kConfigPath, std::nullopt, onReply, onFail)))
        onFail(SdkUtil::kNoHost);
}

void QzGuessColorModel::ReqReward(int32_t index, std::function<void(const QzGuessColorReward&)> success,
                                  std::function<void(const std::string&)> fail) {
    auto onReply = [success, fail](const std::string& reply) {
        AnswerOf(reply, kPlayLog, [&](const nlohmann::json& data) {
            auto reward = QzGuessColorReward::FromJson(data);
            if (!reward) return false;
            if (reward->rewardType == wire::guess::kGameCoins && reward->addCoin > 0)
                QzCurrencyMallModel::SetGameCoin(QzCurrencyMallModel::GameCoin() + reward->addCoin);
            if (reward->rewardType == wire::guess::kCoins && reward->addCoin > 0)
                UserScoreInfo::UpdateScore(reward->coin, reward->bonus);
            if (success) success(*reward);
            return true;
        }, fail);
    };
    auto onFail = [fail](const std::string& error) {
        engine::Log::Info("{}{}", kPlayLog, error);
        if (fail) fail(error);
    };
    std::string body = nlohmann::json{{ReplyEnvelope::kDataKey, {{wire::guess::kCard, index}}}}.dump();
    if (!SdkUtil::StartOnHost(
            SdkUtil::SendPostRequest(QzSDK::FrameConst::ServerHost() + kPlayPath, std::move(body), onReply, onFail)))
        onFail(SdkUtil::kNoHost);
}

}  // namespace Zorvik::Marlo::QzSDKExtends
