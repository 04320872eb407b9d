#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/rewards/coins/PellworthCoinConfig.h"
#include "sdk/rewards/coins/PellworthCoinModel.h"
#include "sdk/rewards/coins/PellworthCreditsModel.h"

namespace Zorvik::Marlo::QzSDK {

// The reward layer's only way to the native coin ledger: six calls over the native bridge,
// each answered once with "<word>|<payload>". Every success and fail may be absent.
//
// An answer is split at its first '|' only, so a payload may hold '|' itself (a plain-text
// payload, or a JSON text with a '|' in a string). The failure word calls `fail`; the success
// word hands the payload to `success`, except that a JSON payload that does not read as its
// record is a failure too; any other first field is dropped with a log line.
class ScoreSysModel {
public:
    using Fail = std::function<void(const std::string& error)>;

    // Failure texts handed to `fail`.
    static constexpr const char* kRefused = "the coin ledger refused";
    static constexpr const char* kUnreadable = "the coin ledger's answer does not read";

    // Also keeps the list in ScoreInfoSys before `success` runs.
    static void GetCoinConfigList(std::function<void(const std::vector<PellworthCoinConfig>&)> success, Fail fail = {});
    static void GetUserCoinInfo(const std::string& sysCode, std::function<void(const PellworthCoinModel&)> success,
                                Fail fail = {});
    static void GenerateCoinSysCode(const std::string& sysCode, std::function<void(const PellworthCoinConfig&)> success,
                                    Fail fail = {});
    // The payload text as it came, unparsed.
    static void GetUserCoinInfoSysCode(const std::string& sysCode, const std::string& coinCode,
                                       std::function<void(const std::string&)> success, Fail fail = {});
    // `backup` is the caller's note, kept by the ledger with the operation. The amount travels
    // as invariant decimal text (CoinCountText).
    static void AddUserScore(const std::string& sysCode, const std::string& coinCode, const std::string& backup,
                             double coinCount, std::function<void(const PellworthCreditsModel&)> success,
                             Fail fail = {});
    static void SubUserScore(const std::string& sysCode, const std::string& coinCode, const std::string& backup,
                             double coinCount, std::function<void(const PellworthCreditsModel&)> success,
                             Fail fail = {});

    // "12.5", "1000", "0.0001": the shortest plain decimal text that reads back to the same
    // double, '.' point and no exponent, whatever the device's number format.
    static std::string CoinCountText(double coinCount);

    // One native answer: its first field and everything after the first '|'.
    struct Answer {
        enum class Kind { Success, Failure, Ignored };
        Kind kind = Kind::Ignored;
        std::string word;
        std::string payload;
    };
    static Answer ReadAnswer(std::string_view text);
};

}  // namespace Zorvik::Marlo::QzSDK
