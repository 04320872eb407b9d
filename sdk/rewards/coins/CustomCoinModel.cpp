/*
 * Asks the reward server for the game-coin balance or for more coins, and keeps the display rate
 * and balance in preferences. Both requests go through Send, which checks the reply in stages and
 * lets a per-request function turn its data into the answer. A total reply can update the stored
 * rate; an add reply updates the stored balance through SetGameCoin, which also informs the
 * listener.
 */
#include "sdk/rewards/coins/CustomCoinModel.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Statics.h"
#include "foundation/ReplyEnvelope.h"
#include "foundation/SdkUtil.h"
#include "sdk/core/startup/DoubleExtensions.h"
#include "sdk/core/startup/FrameConst.h"

namespace Zorvik::Marlo::QzSDK {

namespace {

// Built on first use, so it exists whenever the reset below or a subscriber reaches for it.
engine::ui::Event<double>& Listener() {
    static engine::ui::Event<double> listener;
    return listener;
}
// The reset swaps in an empty event, so earlier subscribers are dropped and have to subscribe
// again.
engine::StaticReset resetGameCoin([] { Listener() = {}; });

// std::to_chars ignores the locale and writes the shortest text that reads back as the same
// double, which StoredAmount depends on.
std::string AmountText(double value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) return "0";
    return std::string(buffer, end);
}

double StoredAmount(const char* key, double fallback = 0) {
    std::string text = engine::Prefs::GetString(key, "");
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a finite number: "12abc" gives the fallback, as does "inf", which
    // std::from_chars would accept.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return fallback;
    return value;
}

}  // namespace

std::optional<double> CustomCoinModel::ReadAmount(const nlohmann::json& data, const char* key) {
    if (!data.is_object()) return std::nullopt;
    auto it = data.find(key);
    if (it == data.end()) return std::nullopt;
    if (it->is_number()) {
        double value = it->get<double>();
        // A number that is not finite counts as missing, so the request using it fails instead of
        // passing it on.
        return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
    }
    if (it->is_string()) return DoubleExtensions::TryParseToDouble(it->get_ref<const std::string&>());
    return std::nullopt;
}

std::optional<int32_t> CustomCoinModel::ReadRate(const nlohmann::json& data, const char* key) {
    if (!data.is_object()) return std::nullopt;
    auto it = data.find(key);
    if (it == data.end()) return std::nullopt;
    if (it->is_number_integer()) {
        int64_t value = it->get<int64_t>();
        // Tested as unsigned first, because a value above the int64 range would wrap:
        // 18446744073709551615 turns into -1 and would pass the range check below.
        if (it->is_number_unsigned() && it->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
            return std::nullopt;
        if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
            return std::nullopt;
        return static_cast<int32_t>(value);
    }
    if (it->is_string()) {
        const std::string& text = it->get_ref<const std::string&>();
        int32_t value = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        // Leftover characters fail the read, so "12.5" is not cut to 12; std::from_chars also
        // takes no leading space or plus sign.
        if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
        return value;
    }
    return std::nullopt;
}

// The balance is only answered, not stored; a caller that wants it kept has to pass it to
// SetGameCoin.
void CustomCoinModel::ReqTotalCoin(Finish finish) {
    Send(kTotalPath, "ReqTotalCoin", [](const nlohmann::json& data) -> std::optional<double> {
        auto balance = ReadAmount(data, kCoinsKey);
        if (!balance) return std::nullopt;
        // The rate is optional: without a readable one the stored rate stays.
        auto rate = ReadRate(data, kShowRateKey);
        if (rate && *rate > 0) SetGameCoinShowRate(*rate);
        return balance;
    }, std::move(finish));
}

void CustomCoinModel::ReqAddCoin(Finish finish) {
    Send(kAddPath, "ReqAddCoin", [](const nlohmann::json& data) -> std::optional<double> {
        auto added = ReadAmount(data, kAddCoinKey);
        auto balance = ReadAmount(data, kCoinsKey);
        // Both values are required before anything is stored, so an incomplete reply leaves the
        // old balance alone.
        if (!added || !balance) return std::nullopt;
        // Taken before SetGameCoin runs the listeners, so one that changes the rate does not alter
        // this answer. With 50 coins added at rate 2 the answer is 100.
        double rate = GameCoinShowRate();
        SetGameCoin(*balance);
        return *added * rate;
    }, std::move(finish));
}

// `operation` is kept as a bare pointer until the reply arrives, so it must point to text that
// outlives the request, such as the literals passed above.
void CustomCoinModel::Send(const char* path, const char* operation,
                           std::function<std::optional<double>(const nlohmann::json& data)> onData, Finish finish) {
    // `finish` is copied, not moved, because the failure callback and the start check below need
    // it too; `onData` is used here alone.
    auto onReply = [operation, onData = std::move(onData), finish](const std::string& text) {
        ReplyEnvelope envelope = ReplyEnvelope::Read(text);
        if (!envelope.wellFormed) {
            engine::Log::Warning("[CustomCoinModel] {} failed: the reply is not an envelope; answering 0", operation);
            finish(0);
            return;
        }
        if (!envelope.ok()) {
            engine::Log::Warning("[CustomCoinModel] {} failed: refused with code {} ({}); answering 0", operation,
                                 envelope.code, envelope.message);
            finish(0);
            return;
        }
        // Runs only for an accepted envelope, so a refused reply cannot change the stored rate or
        // balance.
        std::optional<double> amount = onData(envelope.data);
        if (!amount) {
            engine::Log::Warning("[CustomCoinModel] {} failed: a reply value is missing or unreadable; answering 0",
                                 operation);
            finish(0);
            return;
        }
        finish(*amount);
    };
    auto onFail = [operation, finish](const std::string& error) {
        // A refused POST hands over its body, a request that never left its reason.
        std::string reason = ReplyEnvelope::MessageOf(error);
        // Without a message in the body, the raw error is logged, cut to 120 characters.
        if (reason.empty()) reason = error.empty() ? std::string("no reply") : error.substr(0, 120);
        engine::Log::Warning("[CustomCoinModel] {} failed: the request failed ({}); answering 0", operation, reason);
        finish(0);
    };
    // When the request cannot be started, the caller still gets its answer, here and now, before
    // Send returns.
    if (!SdkUtil::StartOnHost(SdkUtil::SendPostRequest(FrameConst::ServerHost() + path, "", onReply, onFail))) {
        engine::Log::Warning("[CustomCoinModel] {} failed: {}; answering 0", operation, SdkUtil::kNoHost);
        finish(0);
    }
}

double CustomCoinModel::GameCoinShowRate() { return StoredAmount(kShowRateStoreKey, kGameCoinRate); }

void CustomCoinModel::SetGameCoinShowRate(double rate) { engine::Prefs::SetString(kShowRateStoreKey, AmountText(rate)); }

double CustomCoinModel::GameCoin() { return StoredAmount(kGameCoinStoreKey); }

void CustomCoinModel::SetGameCoin(double balance) {
    // A non-finite balance would be stored as text that never reads back: the old one stays.
    if (!std::isfinite(balance)) {
        engine::Log::Warning("[CustomCoinModel] a game-coin balance that is not a number was refused; {} stays",
                             GameCoin());
        return;
    }
    // Listeners run before the balance is stored, so one that calls GameCoin() still reads the old
    // value. A balance of 120 at rate 2 is announced as 240.
    Listener().Invoke(balance * GameCoinShowRate());
    engine::Prefs::SetString(kGameCoinStoreKey, AmountText(balance));
}

engine::ui::Event<double>& CustomCoinModel::gameCoinListener() { return Listener(); }

}  // namespace Zorvik::Marlo::QzSDK
