/*
 * Sends the rebate request for a finished advert and turns the outcome into one AdRebateInfo for
 * the caller. The public requests all end in Send, which picks POST or GET and puts the start time
 * and finish into the reply lambdas. OnReply then opens the envelope, reports the elapsed time and
 * has ReadRebate check the amounts before finish sees them. The class keeps nothing between
 * requests; what a reply needs travels in its lambdas.
 */
#include "sdk/rewards/ads/AdRebateModel.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/ReplyEnvelope.h"
#include "foundation/SdkUtil.h"
#include "sdk/core/startup/DoubleExtensions.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/core/startup/HeaderUtils.h"
#include "sdk/core/diagnostics/reports/SDKReport.h"
#include "sdk/rewards/coins/ScoreHooks.h"

namespace Zorvik::Marlo::QzSDK {

namespace {

// A value the server may send as a JSON number or as a decimal text.
bool ReadAmount(const nlohmann::json& data, const char* key, double& out) {
    auto it = data.find(key);
    if (it == data.end()) return false;
    if (it->is_number()) {
        out = it->get<double>();
        // A non-finite number is already in `out` when it is refused, so a caller must not use
        // `out` after false.
        return std::isfinite(out);
    }
    if (!it->is_string()) return false;
    auto parsed = DoubleExtensions::TryParseToDouble(it->get_ref<const std::string&>());
    if (!parsed) return false;
    out = *parsed;
    return true;
}

}  // namespace

// Reads into a local record and copies it out only after every read has succeeded, so a bad bonus
// cannot leave good coin amounts behind.
bool AdRebateModel::ReadRebate(const nlohmann::json& data, AdRebateInfo& out) {
    out = {};
    if (!data.is_object()) return false;
    AdRebateInfo info;
    if (!ReadAmount(data, kAddCoinKey, info.addCoin) || !ReadAmount(data, kCoinsKey, info.coins)) return false;
    // The added bonus decides whether the pair is read: once present, both amounts must read;
    // without it, both stay 0. A coin pair of 100 and "250" with no added bonus gives 100, 250, 0,
    // 0.
    if (data.contains(kAddBonusKey) &&
        (!ReadAmount(data, kAddBonusKey, info.addBonus) || !ReadAmount(data, kBonusKey, info.bonus)))
        return false;
    out = info;
    return true;
}

void AdRebateModel::ReqFinished(const std::string& gameCode, Finish finish) { Send(true, gameCode, std::move(finish)); }

// The empty game code goes nowhere, as Send uses it only in the POST body.
void AdRebateModel::ReqFinished(Finish finish) { Send(false, {}, std::move(finish)); }

void AdRebateModel::ReqChristmas(Finish finish) { ReqFinished(kChristmasGameCode, std::move(finish)); }

void AdRebateModel::Send(bool post, const std::string& gameCode, Finish finish) {
    // Calling an empty std::function throws, so a missing finish becomes one that does nothing.
    if (!finish) {
        engine::Log::Warning("[AdRebateModel] a rebate request needs its finish; the answer will be dropped");
        finish = [](const AdRebateInfo&) {};
    }
    HeaderUtils::ChangeHeader();
    double started = engine::Time::realtimeSinceStartup();
    std::string url = FrameConst::ServerHost() + kRebatePath;
    // Both lambdas copy finish instead of moving it, because the branch for a task that did not
    // start still calls it below.
    auto onReply = [started, finish](const std::string& text) { OnReply(text, started, finish); };
    auto onFail = [finish](const std::string&) {
        engine::Log::Info("[AdRebateModel] rebate request failed");
        finish(AdRebateInfo{});
    };
    engine::Task task;
    if (post) {
        nlohmann::json body = {{ReplyEnvelope::kDataKey, {{kGameCodeKey, gameCode}}}};
        task = SdkUtil::SendPostRequest(url, body.dump(), std::move(onReply), std::move(onFail));
    } else {
        task = SdkUtil::SendGetRequest(url, std::nullopt, std::move(onReply), std::move(onFail));
    }
    // A task that did not start brings no reply, so finish runs here, before the request call
    // returns. Callers must be ready for that.
    if (!SdkUtil::StartOnHost(std::move(task))) {
        engine::Log::Warning("[AdRebateModel] {}", SdkUtil::kNoHost);
        finish(AdRebateInfo{});
    }
}

void AdRebateModel::OnReply(const std::string& text, double started, const Finish& finish) {
    double seconds = engine::Time::realtimeSinceStartup() - started;
    ReplyEnvelope envelope = ReplyEnvelope::Read(text);
    if (!envelope.ok()) {
        SDKReport::TrackAdRebate(seconds, false);
        engine::Log::Info("[AdRebateModel] rebate refused: code {}", envelope.code);
        finish(AdRebateInfo{});
        return;
    }
    // Success here means an accepted envelope; it is reported before the amounts are read.
    SDKReport::TrackAdRebate(seconds, true);
    AdRebateInfo info;
    if (!ReadRebate(envelope.data, info)) {
        // A value that does not read is no rebate: never a half-read record, never a throw.
        engine::Log::Warning("[AdRebateModel] rebate reply has unreadable values; treated as no rebate");
        finish(AdRebateInfo{});
        return;
    }
    engine::Log::Info("[AdRebateModel] rebate: +{} coins (now {}), +{} bonus (now {})", info.addCoin, info.coins,
                      info.addBonus, info.bonus);
    finish(info);
    // The score hook is optional and runs after finish, only when coins were added.
    if (info.addCoin > 0)
        if (const auto& update = ScoreHooks::Get().updateScore) update(info.coins, info.bonus);
}

}  // namespace Zorvik::Marlo::QzSDK
