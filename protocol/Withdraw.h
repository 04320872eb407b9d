#pragma once
// The cash-out family: the withdrawable list, the withdrawal, payee accounts, payout records,
// the e-mail binding and the new-user envelope.
// Described in protocol/Withdraw.md.
#include <array>
#include <string_view>

#include "protocol/Routes.h"

namespace wire {

// Main server: the withdrawable list (GET), the withdrawal, the new-user envelope.
inline constexpr const char* kWithdrawListRoute = "/withdraw/list";
inline constexpr const char* kWithdrawListPath = kJoined<kMainPrefix, kWithdrawListRoute>;
inline constexpr const char* kWithdrawApplyRoute = "/withdraw/apply";
inline constexpr const char* kWithdrawApplyPath = kJoined<kMainPrefix, kWithdrawApplyRoute>;
inline constexpr const char* kNoviceEnvelopeRoute = "/novice/envelope";
inline constexpr const char* kNoviceEnvelopePath = kJoined<kMainPrefix, kNoviceEnvelopeRoute>;

// Account server: the e-mail binding.
inline constexpr const char* kEmailBindRoute = "/email/bind";
inline constexpr const char* kEmailBindPath = kJoined<kAccountPrefix, kEmailBindRoute>;

// Pay server: payee accounts and payout records.
inline constexpr const char* kPayAccountInfoRoute = "/account/info";
inline constexpr const char* kPayAccountInfoPath = kJoined<kPayPrefix, kPayAccountInfoRoute>;
inline constexpr const char* kPayAccountBindRoute = "/account/bind";
inline constexpr const char* kPayAccountBindPath = kJoined<kPayPrefix, kPayAccountBindRoute>;
inline constexpr const char* kWithdrawRecordsRoute = "/withdraw/records";
inline constexpr const char* kWithdrawRecordsPath = kJoined<kPayPrefix, kWithdrawRecordsRoute>;

namespace withdraw {

// Body members the client writes and the server reads.
inline constexpr const char* kPayeeInfoKey = "payeeInfo";
inline constexpr const char* kPayeeAccountKey = "payeeAccount";
inline constexpr const char* kPayeeNameKey = "payeeName";
inline constexpr const char* kWithdrawTypeKey = "withdrawType";
inline constexpr const char* kAmountKey = "amount";
inline constexpr const char* kTypeKey = "type";
inline constexpr const char* kIdKey = "id";
inline constexpr const char* kTypesKey = "types";
inline constexpr const char* kEmailKey = "email";
// Between the source names of a records request's `types`.
inline constexpr const char* kTypeSeparator = ",";

// Reply codes of the withdrawal and the binding.
inline constexpr int kBindLimitCode = 101;
inline constexpr int kWithdrawOffCode = 102;
inline constexpr int kOverBalanceCode = 103;
inline constexpr int kTotalLimitCode = 104;
inline constexpr int kNotWithdrawableCode = 105;
inline constexpr int kEnvelopePaidCode = 106;

// The cash sources, in the order of their enumeration's values: a request names its source by
// this text, never by the number.
inline constexpr std::array<std::string_view, 11> kSourceNames = {
    "invitation",  "daily_task",  "new_user_envelope", "ad_rebate", "bonus_pool",     "newcomer_task",
    "daily_bonus", "old_invited", "new_lucky_wheel",   "coin_wall", "custom_withdraw"};

// The two sources the cash-out itself rules.
inline constexpr const char* kInvitationSource = "invitation";
inline constexpr const char* kNewUserEnvelopeSource = "new_user_envelope";
static_assert(kSourceNames[0] == kInvitationSource && kSourceNames[2] == kNewUserEnvelopeSource);

// The payee-account type of the virtual card (the new-user envelope pays to it).
inline constexpr const char* kCardWithdrawType = "virtual_card";

}  // namespace withdraw

}  // namespace wire
