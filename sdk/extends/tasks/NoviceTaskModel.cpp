#include "sdk/extends/tasks/NoviceTaskModel.h"

#include <cmath>
#include <cstdlib>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "foundation/ReplyEnvelope.h"
#include "foundation/SdkUtil.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/extends/framework/QzSDKExtends.h"
#include "sdk/extends/framework/SDKExtendsReport.h"
#include "sdk/extends/score/UserScoreInfo.h"
#include "sdk/platform/PlatformUtil.h"

namespace Zorvik::Marlo::QzSDKExtends {

namespace {

constexpr const char* kLogPrefix = "[NoviceTaskModel] ";

// A number sent as a number or as its decimal text; nullopt otherwise.
std::optional<double> NumberOf(const nlohmann::json& value) {
    if (value.is_number()) return value.get<double>();
    if (!value.is_string()) return std::nullopt;
    const std::string& text = value.get_ref<const std::string&>();
    char* end = nullptr;
    double out = std::strtod(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(out)) return std::nullopt;
    return out;
}

void ReportFailure(const std::string& code, const std::string& message) {
    SDKExtendsReport::Report(NoviceTaskModel::kFailEvent,
                             SDKExtendsReport::Values{{NoviceTaskModel::kCodeKey, code},
                                                      {NoviceTaskModel::kMessageKey, message}});
}

}  // namespace

std::optional<QzSDK::QzNewUserAmount> NoviceTaskModel::EnvelopeFromJson(const nlohmann::json& data) {
    if (!data.is_object()) return std::nullopt;
    QzSDK::QzNewUserAmount amount;
    auto cash = data.find("cash");
    if (cash == data.end()) return std::nullopt;
    auto value = NumberOf(*cash);
    // The envelope pays something or nothing, never a debt.
    if (!value || !(*value >= 0)) return std::nullopt;
    amount.cash = *value;
    auto text = [&](const char* key, std::string& out) {
        auto it = data.find(key);
        if (it == data.end() || it->is_null()) return true;
        if (!it->is_string()) return false;
        out = it->get<std::string>();
        return true;
    };
    auto number = [&](const nlohmann::json& from, const char* key, int32_t& out) {
        auto it = from.find(key);
        if (it == from.end() || it->is_null()) return true;
        if (!it->is_number_integer()) return false;
        out = it->get<int32_t>();
        return true;
    };
    auto real = [&](const nlohmann::json& from, const char* key, double& out) {
        auto it = from.find(key);
        if (it == from.end() || it->is_null()) return true;
        auto v = NumberOf(*it);
        if (!v) return false;
        out = *v;
        return true;
    };
    if (!text("currency", amount.currency) || !text("withdrawType", amount.withdrawType) ||
        !text("withdrawTypeIcon", amount.withdrawTypeIcon) || !number(data, "video", amount.video) ||
        !number(data, "rewardType", amount.rewardType))
        return std::nullopt;
    if (auto bands = data.find(wire::malls::kEcpmItems); bands != data.end() && !bands->is_null()) {
        if (!bands->is_array()) return std::nullopt;
        for (const auto& band : *bands) {
            QzSDK::QzNewUserEcpmItem item;
            if (!band.is_object() || !real(band, "minECPM", item.minECPM) || !real(band, "maxECPM", item.maxECPM) ||
                !number(band, "canTake", item.canTake) || !number(band, "id", item.id))
                return std::nullopt;
            amount.ecpmItems.push_back(item);
        }
    }
    return amount;
}

const QzSDK::QzNewUserEcpmItem* NoviceTaskModel::RefusingBand(const QzSDK::QzNewUserAmount& amount, double ecpm) {
    if (!(ecpm > 0)) return nullptr;
    for (const auto& band : amount.ecpmItems)
        if (band.Holds(ecpm) && band.canTake == 0) return &band;
    return nullptr;
}

void NoviceTaskModel::Show(Listener caller) {
    OpenFeature(std::move(caller), ExtendsSceneType::NoviceTaskReward, ExtendsSceneType::NoviceTask);
}

void NoviceTaskModel::ShowWithLoading(Listener caller) {
    isLoading = true;
    Show(std::move(caller));
}

void NoviceTaskModel::ShowWithoutLoading(Listener caller) {
    isLoading = false;
    Show(std::move(caller));
}

void NoviceTaskModel::ReqStar(Callback success, Callback fail) {
    SetReqCallBack(std::move(success), std::move(fail));
    if (isLoading) ShowLoading();
    ReqNewUserEnvelope([](const QzSDK::QzNewUserAmount& amount) { Instance().OnEnvelope(amount); },
                       [](int code, const std::string& text) {
                           HideLoading();
                           Instance().ReqFailCallback();
                           ReportFailure(std::to_string(code), text);
                       });
}

void NoviceTaskModel::OnEnvelope(QzSDK::QzNewUserAmount amount) {
    HideLoading();
    double ecpm = Platform::PlatformUtil::GetInstance().GetFirstAdEcpm();
    if (RefusingBand(amount, ecpm)) {
        engine::Log::Info("{}envelope refused at the first advert's eCPM {}", kLogPrefix, ecpm);
        ReqFailCallback();
        SDKExtendsReport::Report(kEcpmRefusedEvent, SDKExtendsReport::Values{{kEcpmKey, fmt::format("{:.2f}", ecpm)}});
        return;
    }
    if (amount.rewardType == 1) {
        Open(std::move(amount));
        return;
    }
    ReqCoin([amount](double reward) mutable {
        NoviceTaskModel& self = Instance();
        if (reward > 0) {
            amount.cash = reward;
            self.Open(std::move(amount));
            return;
        }
        ReportFailure(kNoRewardText, "");
        self.ReqFailCallback();
    });
}

void NoviceTaskModel::Open(QzSDK::QzNewUserAmount amount) {
    commonData = std::move(amount);
    ShowView();
    ReqSuccessCallback();
}

void NoviceTaskModel::ReqNewUserEnvelope(EnvelopeSuccess success, EnvelopeFail fail) {
    auto onReply = [success, fail](const std::string& reply) {
        ReplyEnvelope envelope = ReplyEnvelope::Read(reply);
        if (!envelope.ok()) {
            engine::Log::Info("{}no new-user envelope: code {} {}", kLogPrefix, envelope.code, envelope.message);
            if (fail) fail(envelope.code, envelope.message);
            return;
        }
        auto amount = EnvelopeFromJson(envelope.data);
        if (!amount) {
            engine::Log::Info("{}the new-user envelope does not read", kLogPrefix);
            if (fail) fail(kNoReplyCode, ReplyEnvelope::kMalformedMessage);
            return;
        }
        if (success) success(*amount);
    };
    auto onFail = [fail](const std::string& error) {
        engine::Log::Info("{}new-user envelope request failed: {}", kLogPrefix, error);
        if (fail) fail(kNoReplyCode, error);
    };
    std::string url = QzSDK::FrameConst::ServerHost() + kEnvelopePath;
    if (!SdkUtil::StartOnHost(SdkUtil::SendPostRequest(std::move(url), kEmptyBody, onReply, onFail)))
        onFail(SdkUtil::kNoHost);
}

void NoviceTaskModel::ReqCoin(std::function<void(double reward)> success) {
    bool cover = isLoading;
    if (cover) ShowLoading();
    auto onReply = [success, cover](const std::string& reply) {
        if (cover) HideLoading();
        ReplyEnvelope envelope = ReplyEnvelope::Read(reply);
        std::optional<double> reward, balance;
        if (envelope.ok() && envelope.data.is_object()) {
            if (auto it = envelope.data.find(wire::malls::kReward); it != envelope.data.end()) reward = NumberOf(*it);
            if (auto it = envelope.data.find(wire::malls::kBalance); it != envelope.data.end()) balance = NumberOf(*it);
        }
        if (!envelope.ok() || !reward || !balance) {
            engine::Log::Info("{}no novice coins: code {} {}", kLogPrefix, envelope.code, envelope.message);
            ReportFailure(std::to_string(envelope.code), envelope.message);
            if (success) success(-1);
            return;
        }
        if (*reward > 0) UserScoreInfo::UpdateScore(*balance);
        if (success) success(*reward);
    };
    auto onFail = [success, cover](const std::string& error) {
        if (cover) HideLoading();
        engine::Log::Info("{}novice coin request failed: {}", kLogPrefix, error);
        ReportFailure(kNoReplyText, error);
        if (success) success(-1);
    };
    std::string url = QzSDK::FrameConst::ServerHost() + kCoinPath;
    if (!SdkUtil::StartOnHost(SdkUtil::SendPostRequest(std::move(url), kEmptyBody, onReply, onFail)))
        onFail(SdkUtil::kNoHost);
}

}  // namespace Zorvik::Marlo::QzSDKExtends
