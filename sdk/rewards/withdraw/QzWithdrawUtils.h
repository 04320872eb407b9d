#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "protocol/Withdraw.h"
#include "sdk/rewards/withdraw/QzAccountInfo.h"
#include "sdk/rewards/withdraw/QzInvitationAdWithdrawRecord.h"
#include "sdk/rewards/withdraw/QzWithdrawInfo.h"
#include "sdk/rewards/withdraw/VyData_WithdrawInfo.h"

namespace Zorvik::Marlo::QzSDK {

// Every cash-out of the reward layer talks to the servers through here: the withdrawable
// amounts (main server), the payee accounts and their binding (pay server), the withdrawal
// itself (main server) and the withdrawal records (pay server). Requests run on the persistent
// host, so they complete after the asking page is gone. Only the withdrawal and the binding
// show toasts; every other failure is handed to the caller or logged.
//
// Payee accounts and names are personal data: the request layer masks them in logged bodies,
// and the values sent are registered with the log so no echo writes them in the clear.
class QzWithdrawUtils {
public:
    using List = std::vector<QzSDKExtends::VyData_WithdrawInfo>;
    using Record = QzSDKExtends::QzInvitationAdWithdrawRecord;
    // Payee details in the order they are sent.
    using PayeeMap = std::vector<std::pair<std::string, std::string>>;
    using Values = std::map<std::string, std::string>;

    // Paths (protocol/Withdraw.md).
    static constexpr const char* kListPath = wire::kWithdrawListRoute;
    static constexpr const char* kWithdrawPath = wire::kWithdrawApplyRoute;
    static constexpr const char* kAccountInfoPath = wire::kPayAccountInfoRoute;
    static constexpr const char* kBindPath = wire::kPayAccountBindRoute;
    static constexpr const char* kRecordsPath = wire::kWithdrawRecordsRoute;
    // Body members (the wire's).
    static constexpr const char* kPayeeInfoKey = wire::withdraw::kPayeeInfoKey;
    static constexpr const char* kPayeeAccountKey = wire::withdraw::kPayeeAccountKey;
    static constexpr const char* kPayeeNameKey = wire::withdraw::kPayeeNameKey;
    static constexpr const char* kWithdrawTypeKey = wire::withdraw::kWithdrawTypeKey;
    static constexpr const char* kAmountKey = wire::withdraw::kAmountKey;
    static constexpr const char* kTypeKey = wire::withdraw::kTypeKey;
    static constexpr const char* kIdKey = wire::withdraw::kIdKey;
    static constexpr const char* kTypesKey = wire::withdraw::kTypesKey;
    static constexpr const char* kTypeSeparator = wire::withdraw::kTypeSeparator;
    // A non-200 answer whose body is the reply envelope with this in its message means the
    // server took the withdrawal in and will pay it.
    static constexpr const char* kAcceptedMarker = "WITHDRAW_ACCEPTED";
    static constexpr int kBindLimitCode = wire::withdraw::kBindLimitCode;
    static constexpr double kWithdrawDelaySeconds = 1.0;
    static constexpr const char* kWithdrawSuccessEvent = "withdraw_success";
    // Keys of the withdrawal context (the success report and the pages' reports).
    static constexpr const char* kReportTypeKey = "type";
    static constexpr const char* kReportAmountKey = "amount";
    static constexpr const char* kReportIdKey = "id";
    static constexpr const char* kReportWithdrawTypeKey = "withdrawType";

    // The last list received; absent until the first successful list request.
    static std::optional<List> withdrawList;

    static void GetWithDrawList(std::function<void(const List&)> withdrawSuccess,
                                std::function<void(const std::string&)> fail);
    static void GetAccountInfo(std::function<void(const std::vector<QzAccountInfo>&)> success);
    // `finish` receives the bound payee-account type; the loading page stays up for the
    // withdrawal that follows.
    static void BindAccount(const QzAccountInfo& accountInfo, std::function<void(const std::string&)> finish,
                            std::function<void()> bindLimit);
    static void BindAccount(const PayeeMap& info, const std::string& withdrawType,
                            std::function<void(const std::string&)> finish, std::function<void()> bindLimit);
    // Sends the withdrawal a second of game time later; `finish(true)` once it is done.
    static void Withdraw(QzWithdrawInfo withdrawInfo, std::function<void(bool)> finish);
    static void GetWithdrawRecord(QzWithdrawType sysCode, std::function<void(const Record&)> finish,
                                  std::function<void()> fail);
    static void GetWithdrawRecords(const std::vector<QzWithdrawType>& sysCodes, std::function<void(const Record&)> finish,
                                   std::function<void()> fail, bool isShowLoading);

    // The withdrawal context map: type name, amount as shown, id, payee-account type.
    static Values WithdrawContext(const QzWithdrawInfo& info);
    // The withdrawal body: amount (a JSON number, shortest exact form), type name, id, type.
    static std::string WithdrawBody(const QzWithdrawInfo& info);
    static std::string RecordsBody(const std::vector<QzWithdrawType>& sysCodes);
    // Whether a failed withdrawal's text still means it was taken in: only the reply envelope
    // carrying the marker does, never an error page that merely contains it.
    static bool IsAccepted(std::string_view failureText);
};

}  // namespace Zorvik::Marlo::QzSDK
