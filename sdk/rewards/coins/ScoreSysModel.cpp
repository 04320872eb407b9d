/*
 * Turns each ledger operation into one call over the native bridge and its text answer into a
 * success or fail callback. The public operations differ in the bridge call, the payload reader
 * and the record type; Handler joins these into the callback, which splits the answer with
 * ReadAnswer, logs refusals and bad payloads, and runs the caller's functions. The one thing kept
 * from an answer here is the configuration list, put into ScoreInfoSys.
 */
#include "sdk/rewards/coins/ScoreSysModel.h"

#include <charconv>
#include <optional>

#include "engine/core/Log.h"
#include "foundation/JsonFields.h"
#include "sdk/platform/NativeProtocol.h"
#include "sdk/platform/PlatformUtil.h"
#include "sdk/rewards/coins/ScoreInfoSys.h"

namespace Zorvik::Marlo::QzSDK {

namespace {

using Platform::NativeProtocol;
using Platform::PlatformUtil;

// Reads a success payload into the caller's value; false when it does not read.
template <typename T>
using Reader = std::function<std::optional<T>(const std::string& payload)>;

// The answer handler of one call: `read` runs only when `success` is given (for add and
// subtract the payload is never read for a caller who does not want it).
template <typename T>
PlatformUtil::Callback Handler(const char* operation, Reader<T> read, std::function<void(const T&)> success,
                               ScoreSysModel::Fail fail, bool readOnlyForSuccess,
                               std::function<void(const T&)> beforeSuccess = {}) {
    // The callbacks are moved into the lambda, so they outlive the call that started the
    // operation. operation is held as a bare pointer and must point to text that lasts as long,
    // such as the literals passed below.
    return [operation, read = std::move(read), success = std::move(success), fail = std::move(fail),
            readOnlyForSuccess, beforeSuccess = std::move(beforeSuccess)](const std::string& text) {
        ScoreSysModel::Answer answer = ScoreSysModel::ReadAnswer(text);
        switch (answer.kind) {
            case ScoreSysModel::Answer::Kind::Failure:
                engine::Log::Info("[ScoreSysModel] {}: refused by the ledger", operation);
                if (fail) fail(ScoreSysModel::kRefused);
                return;
            // Neither callback runs here, so a caller waiting for one hears nothing.
            case ScoreSysModel::Answer::Kind::Ignored:
                engine::Log::Warning("[ScoreSysModel] {}: answer '{}' is neither success nor failure; dropped", operation,
                                     answer.word);
                return;
            case ScoreSysModel::Answer::Kind::Success: break;
        }
        // For add and subtract a caller without success ends here, so a bad payload is neither
        // logged nor passed to fail. The other calls read on, which lets the configuration list be
        // stored without a success callback.
        if (readOnlyForSuccess && !success) return;
        std::optional<T> value = read(answer.payload);
        if (!value) {
            engine::Log::Warning("[ScoreSysModel] {}: the ledger's payload does not read ({} chars); treated as a failure",
                                 operation, answer.payload.size());
            if (fail) fail(ScoreSysModel::kUnreadable);
            return;
        }
        // For the configuration list this stores it first, so success can already look it up in
        // ScoreInfoSys.
        if (beforeSuccess) beforeSuccess(*value);
        if (success) success(*value);
    };
}

// Text that does not parse and JSON that T::FromJson rejects both give nullopt, which Handler
// reports as kUnreadable.
template <typename T>
std::optional<T> ReadRecord(const std::string& payload) {
    auto json = JsonFields::Parse(payload);
    if (!json) return std::nullopt;
    return T::FromJson(*json);
}

std::optional<std::vector<PellworthCoinConfig>> ReadConfigList(const std::string& payload) {
    auto json = JsonFields::Parse(payload);
    if (!json || !json->is_array()) return std::nullopt;
    std::vector<PellworthCoinConfig> list;
    list.reserve(json->size());
    for (const auto& element : *json) {
        auto config = PellworthCoinConfig::FromJson(element);
        // One bad element drops the whole list, so SetCoinConfigArr never gets a partial one and
        // the earlier list stays. An empty array is valid and gives an empty list.
        if (!config) return std::nullopt;
        list.push_back(std::move(*config));
    }
    return list;
}

PlatformUtil& Bridge() { return PlatformUtil::GetInstance(); }

}  // namespace

// kind starts as Ignored and changes only on an exact match of the first field. A success word
// followed by '|a|b' gives the payload 'a|b'.
ScoreSysModel::Answer ScoreSysModel::ReadAnswer(std::string_view text) {
    Answer answer;
    size_t bar = text.find(NativeProtocol::FieldSeparator);
    // Without a separator bar is npos, so the whole text becomes the word and the payload stays
    // empty.
    answer.word = std::string(text.substr(0, bar));
    if (bar != std::string_view::npos) answer.payload = std::string(text.substr(bar + 1));
    if (answer.word == NativeProtocol::SuccessWord)
        answer.kind = Answer::Kind::Success;
    else if (answer.word == NativeProtocol::FailureWord)
        answer.kind = Answer::Kind::Failure;
    return answer;
}

std::string ScoreSysModel::CoinCountText(double coinCount) {
    // Fixed notation keeps the text a plain decimal for every magnitude (1e20 has 21 digits,
    // the smallest doubles several hundred).
    char buffer[1100];
    // Without a precision argument to_chars writes the shortest digits that read back, and it
    // ignores the locale. It adds no terminating zero, so the string is built from buffer to end.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, coinCount, std::chars_format::fixed);
    if (ec != std::errc()) return "0";
    return std::string(buffer, end);
}

void ScoreSysModel::GetCoinConfigList(std::function<void(const std::vector<PellworthCoinConfig>&)> success,
                                      Fail fail) {
    using List = std::vector<PellworthCoinConfig>;
    Bridge().GetCoinConfigList(Handler<List>("GetCoinConfigList", ReadConfigList, std::move(success), std::move(fail),
                                             false, [](const List& list) { ScoreInfoSys::SetCoinConfigArr(list); }));
}

void ScoreSysModel::GetUserCoinInfo(const std::string& sysCode, std::function<void(const PellworthCoinModel&)> success,
                                    Fail fail) {
    Bridge().GetUserCoinInfo(sysCode, Handler<PellworthCoinModel>("GetUserCoinInfo", ReadRecord<PellworthCoinModel>,
                                                                  std::move(success), std::move(fail), false));
}

void ScoreSysModel::GenerateCoinSysCode(const std::string& sysCode,
                                        std::function<void(const PellworthCoinConfig&)> success, Fail fail) {
    Bridge().GenerateCoinSysCode(sysCode,
                                 Handler<PellworthCoinConfig>("GenerateCoinSysCode", ReadRecord<PellworthCoinConfig>,
                                                              std::move(success), std::move(fail), false));
}

void ScoreSysModel::GetUserCoinInfoSysCode(const std::string& sysCode, const std::string& coinCode,
                                           std::function<void(const std::string&)> success, Fail fail) {
    // This reader accepts every text, the empty one too, so fail can only get kRefused here.
    Reader<std::string> asText = [](const std::string& payload) { return std::optional<std::string>(payload); };
    Bridge().GetUserCoinInfoSysCode(sysCode, coinCode,
                                    Handler<std::string>("GetUserCoinInfoSysCode", asText, std::move(success),
                                                         std::move(fail), false));
}

void ScoreSysModel::AddUserScore(const std::string& sysCode, const std::string& coinCode, const std::string& backup,
                                 double coinCount, std::function<void(const PellworthCreditsModel&)> success,
                                 Fail fail) {
    // The direction lies in the bridge call and not in the sign: 12.5 travels as '12.5' here and
    // in SubUserScore.
    Bridge().AddUserScore(sysCode, coinCode, backup, CoinCountText(coinCount),
                          Handler<PellworthCreditsModel>("AddUserScore", ReadRecord<PellworthCreditsModel>,
                                                         std::move(success), std::move(fail), true));
}

void ScoreSysModel::SubUserScore(const std::string& sysCode, const std::string& coinCode, const std::string& backup,
                                 double coinCount, std::function<void(const PellworthCreditsModel&)> success,
                                 Fail fail) {
    Bridge().SubUserScore(sysCode, coinCode, backup, CoinCountText(coinCount),
                          Handler<PellworthCreditsModel>("SubUserScore", ReadRecord<PellworthCreditsModel>,
                                                         std::move(success), std::move(fail), true));
}

}  // namespace Zorvik::Marlo::QzSDK
