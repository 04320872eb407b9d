#include "sdk/extends/tasks/NoviceTaskModel.h"

#include <cmath>
#include <cstdlib>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/StaticInstance.h"
#include "foundation/ReplyEnvelope.h"
#include "foundation/SdkUtil.h"
#include "sdk/core/startup/FrameConst.h"

namespace Zorvik::Marlo::QzSDKExtends {

NoviceTaskModel& NoviceTaskModel::Instance() { return engine::StaticInstance<NoviceTaskModel>::Get(); }

std::optional<QzSDK::QzNewUserAmount> NoviceTaskModel::EnvelopeFromJson(const nlohmann::json& data) {
    if (!data.is_object()) return std::nullopt;
    QzSDK::QzNewUserAmount amount;
    auto cash = data.find("cash");
    if (cash == data.end()) return std::nullopt;
    if (cash->is_string()) {
        const std::string& text = cash->get_ref<const std::string&>();
        char* end = nullptr;
        amount.cash = std::strtod(text.c_str(), &end);
        if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(amount.cash)) return std::nullopt;
    } else if (cash->is_number()) {
        amount.cash = cash->get<double>();
    } else {
        return std::nullopt;
    }
    // The envelope pays something or nothing, never a debt.
    if (!(amount.cash >= 0)) return std::nullopt;
    auto text = [&](const char* key, std::string& out) {
        auto it = data.find(key);
        if (it == data.end() || it->is_null()) return true;
        if (!it->is_string()) return false;
        out = it->get<std::string>();
        return true;
    };
    auto number = [&](const char* key, int32_t& out) {
        auto it = data.find(key);
        if (it == data.end() || it->is_null()) return true;
        if (!it->is_number_integer()) return false;
        out = it->get<int32_t>();
        return true;
    };
    if (!text("currency", amount.currency) || !text("withdrawType", amount.withdrawType) ||
        !text("withdrawTypeIcon", amount.withdrawTypeIcon) || !number("video", amount.video) ||
        !number("rewardType", amount.rewardType))
        return std::nullopt;
    return amount;
}

void NoviceTaskModel::ReqNewUserEnvelope(std::function<void(const QzSDK::QzNewUserAmount&)> success,
                                         std::function<void()> fail) {
    auto onReply = [success, fail](const std::string& reply) {
        ReplyEnvelope envelope = ReplyEnvelope::Read(reply);
        auto amount = envelope.ok() ? EnvelopeFromJson(envelope.data) : std::nullopt;
        if (!amount) {
            engine::Log::Info("[NoviceTaskModel] no new-user envelope: code {} {}", envelope.code, envelope.message);
            if (fail) fail();
            return;
        }
        if (success) success(*amount);
    };
    auto onFail = [fail](const std::string&) {
        engine::Log::Info("[NoviceTaskModel] new-user envelope request failed");
        if (fail) fail();
    };
    std::string url = QzSDK::FrameConst::ServerHost() + kEnvelopePath;
    if (!SdkUtil::StartOnHost(SdkUtil::SendPostRequest(std::move(url), kEnvelopeBody, onReply, onFail)))
        onFail(SdkUtil::kNoHost);
}

}  // namespace Zorvik::Marlo::QzSDKExtends
