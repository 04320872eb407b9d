#include "sdk/rewards/withdraw/QzWithdrawUtils.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Task.h"
#include "foundation/BodyRedactor.h"
#include "foundation/ReplyEnvelope.h"
#include "foundation/SdkUtil.h"
#include "sdk/core/diagnostics/reports/SDKReport.h"
#include "sdk/core/pages/QzSDKCommon.h"
#include "sdk/core/pages/QzToastView.h"
#include "sdk/core/startup/DoubleExtensions.h"
#include "sdk/core/startup/FrameConst.h"

namespace Zorvik::Marlo::QzSDK {

std::optional<QzWithdrawUtils::List> QzWithdrawUtils::withdrawList;

namespace {

engine::StaticReset resetWithdraw([] { QzWithdrawUtils::withdrawList.reset(); });

using Ordered = nlohmann::ordered_json;
constexpr const char* kLog = "[QzWithdrawUtils] ";

// Starts a request on the persistent host; without one the failure path runs at once.
void Start(engine::Task task, const SdkUtil::TextCallback& fail) {
    if (!SdkUtil::StartOnHost(std::move(task)) && fail) fail(SdkUtil::kNoHost);
}

void RegisterSecrets(const QzWithdrawUtils::PayeeMap& info) {
    for (const auto& [key, value] : info) engine::Log::RegisterSecret(value);
}

// A success says what it paid: a code 0 without its data, or with a negative or non-numeric
// amount, is a broken reply and fails as any other refusal does.
bool SaysWhatItPaid(const ReplyEnvelope& envelope) {
    if (!envelope.data.is_object()) return false;
    auto amount = envelope.data.find(QzWithdrawUtils::kAmountKey);
    return amount == envelope.data.end() || (amount->is_number() && amount->get<double>() >= 0);
}

void OnWithdrawReply(const QzWithdrawInfo& info, const std::function<void(bool)>& finish, const std::string& text) {
    ReplyEnvelope envelope = ReplyEnvelope::Read(text);
    QzSDKCommon::HideLoading();
    if (envelope.ok() && !SaysWhatItPaid(envelope)) {
        engine::Log::Info("{}withdrawal answered without what it paid", kLog);
        QzToastView::ShowWithdrawFailed();
        if (finish) finish(false);
        return;
    }
    if (envelope.ok()) {
        if (finish) finish(true);
        QzToastView::ShowWithdrawSuccess();
        SDKReport::Report(QzWithdrawUtils::kWithdrawSuccessEvent, QzWithdrawUtils::WithdrawContext(info));
        return;
    }
    engine::Log::Info("{}withdrawal refused: code {} {}", kLog, envelope.code, envelope.message);
    switch (envelope.code) {
        case 103:
        case 105:
        case 106: QzToastView::ShowWithdrawLimit(); break;
        case 104: QzToastView::ShowWithdrawTotalLimit(); break;
        default: QzToastView::ShowWithdrawFailed(); break;
    }
    if (finish) finish(false);
}

void OnWithdrawFailure(const std::function<void(bool)>& finish, const std::string& text) {
    QzSDKCommon::HideLoading();
    engine::Log::Info("{}withdrawal request failed: {}", kLog, BodyRedactor::ForLog(text));
    if (QzWithdrawUtils::IsAccepted(text)) {
        if (finish) finish(true);
        return;
    }
    if (finish) finish(false);
    QzToastView::ShowNetworkError();
}

engine::Task WithdrawTask(QzWithdrawInfo info, std::function<void(bool)> finish) {
    co_await engine::Seconds(QzWithdrawUtils::kWithdrawDelaySeconds);
    auto onReply = [info, finish](const std::string& text) { OnWithdrawReply(info, finish, text); };
    auto onFail = [finish](const std::string& text) { OnWithdrawFailure(finish, text); };
    std::string url = FrameConst::ServerHost() + QzWithdrawUtils::kWithdrawPath;
    co_await SdkUtil::SendPostRequest(std::move(url), QzWithdrawUtils::WithdrawBody(info), onReply, onFail);
}

}  // namespace

QzWithdrawUtils::Values QzWithdrawUtils::WithdrawContext(const QzWithdrawInfo& info) {
    return {{kReportTypeKey, std::string(QzWithdrawTypeName(info.type))},
            {kReportAmountKey, DoubleExtensions::ToCurrencyString(info.amount, true)},
            {kReportIdKey, fmt::format("{}", info.id)},
            {kReportWithdrawTypeKey, info.withdrawType}};
}

std::string QzWithdrawUtils::WithdrawBody(const QzWithdrawInfo& info) {
    Ordered body;
    body[kAmountKey] = info.amount;
    body[kTypeKey] = QzWithdrawTypeName(info.type);
    body[kIdKey] = info.id;
    body[kWithdrawTypeKey] = info.withdrawType;
    return body.dump(-1, ' ', false, Ordered::error_handler_t::replace);
}

std::string QzWithdrawUtils::RecordsBody(const std::vector<QzWithdrawType>& sysCodes) {
    std::string types;
    for (size_t i = 0; i < sysCodes.size(); ++i) {
        if (i > 0) types += kTypeSeparator;
        types += QzWithdrawTypeName(sysCodes[i]);
    }
    Ordered body;
    body[ReplyEnvelope::kDataKey][kTypesKey] = types;
    return body.dump();
}

bool QzWithdrawUtils::IsAccepted(std::string_view failureText) {
    ReplyEnvelope envelope = ReplyEnvelope::Read(failureText);
    return envelope.wellFormed && envelope.message.find(kAcceptedMarker) != std::string::npos;
}

void QzWithdrawUtils::GetWithDrawList(std::function<void(const List&)> withdrawSuccess,
                                      std::function<void(const std::string&)> fail) {
    QzSDKCommon::ShowLoading();
    auto onFail = [fail](const std::string& text) {
        QzSDKCommon::HideLoading();
        engine::Log::Info("{}withdraw list request failed: {}", kLog, BodyRedactor::ForLog(text));
        if (fail) fail(text);
    };
    auto onReply = [withdrawSuccess, fail](const std::string& text) {
        QzSDKCommon::HideLoading();
        ReplyEnvelope envelope = ReplyEnvelope::Read(text);
        std::optional<List> list;
        if (envelope.ok()) list = QzSDKExtends::VyData_WithdrawInfo::ListFromJson(envelope.data);
        if (!list) {
            engine::Log::Info("{}withdraw list refused: code {} {}", kLog, envelope.code, envelope.message);
            if (fail) fail(envelope.message);
            return;
        }
        withdrawList = std::move(list);
        if (withdrawSuccess) withdrawSuccess(*withdrawList);
    };
    Start(SdkUtil::SendGetRequest(FrameConst::ServerHost() + kListPath, std::nullopt, onReply, onFail), onFail);
}

void QzWithdrawUtils::GetAccountInfo(std::function<void(const std::vector<QzAccountInfo>&)> success) {
    QzSDKCommon::ShowLoading();
    auto onFail = [](const std::string& text) {
        QzSDKCommon::HideLoading();
        engine::Log::Info("{}account info request failed: {}", kLog, BodyRedactor::ForLog(text));
    };
    auto onReply = [success](const std::string& text) {
        QzSDKCommon::HideLoading();
        ReplyEnvelope envelope = ReplyEnvelope::Read(text);
        std::optional<std::vector<QzAccountInfo>> list;
        if (envelope.ok()) list = QzAccountInfo::ListFromJson(envelope.data);
        if (!list) {
            engine::Log::Info("{}account info refused: code {} {}", kLog, envelope.code, envelope.message);
            return;
        }
        for (const auto& account : *list) RegisterSecrets({{kPayeeAccountKey, account.exts.payeeAccount},
                                                           {kPayeeNameKey, account.exts.payeeName}});
        if (success) success(*list);
    };
    Start(SdkUtil::SendPostRequest(FrameConst::PayServerHost() + kAccountInfoPath, "", onReply, onFail), onFail);
}

void QzWithdrawUtils::BindAccount(const QzAccountInfo& accountInfo, std::function<void(const std::string&)> finish,
                                  std::function<void()> bindLimit) {
    PayeeMap info = {{kPayeeAccountKey, accountInfo.exts.payeeAccount}, {kPayeeNameKey, accountInfo.exts.payeeName}};
    BindAccount(info, accountInfo.withdrawType, std::move(finish), std::move(bindLimit));
}

void QzWithdrawUtils::BindAccount(const PayeeMap& info, const std::string& withdrawType,
                                  std::function<void(const std::string&)> finish, std::function<void()> bindLimit) {
    RegisterSecrets(info);
    Ordered body;
    Ordered payee = Ordered::object();
    for (const auto& [key, value] : info) payee[key] = value;
    body[kPayeeInfoKey] = std::move(payee);
    body[kWithdrawTypeKey] = withdrawType;
    auto onFail = [](const std::string& text) {
        QzSDKCommon::HideLoading();
        QzToastView::ShowNetworkError();
        engine::Log::Info("{}bind request failed: {}", kLog, BodyRedactor::ForLog(text));
    };
    auto onReply = [withdrawType, finish, bindLimit](const std::string& text) {
        ReplyEnvelope envelope = ReplyEnvelope::Read(text);
        if (envelope.ok()) {
            if (finish) finish(withdrawType);
            return;
        }
        QzSDKCommon::HideLoading();
        if (envelope.code == kBindLimitCode) {
            QzToastView::ShowBindLimit();
            if (bindLimit) bindLimit();
        }
        engine::Log::Info("{}bind refused: code {} {}", kLog, envelope.code, envelope.message);
    };
    Start(SdkUtil::SendPostRequest(FrameConst::PayServerHost() + kBindPath,
                                   body.dump(-1, ' ', false, Ordered::error_handler_t::replace), onReply, onFail),
          onFail);
}

void QzWithdrawUtils::Withdraw(QzWithdrawInfo withdrawInfo, std::function<void(bool)> finish) {
    auto onFail = [finish](const std::string& text) { OnWithdrawFailure(finish, text); };
    Start(WithdrawTask(std::move(withdrawInfo), finish), onFail);
}

void QzWithdrawUtils::GetWithdrawRecord(QzWithdrawType sysCode, std::function<void(const Record&)> finish,
                                        std::function<void()> fail) {
    GetWithdrawRecords({sysCode}, std::move(finish), std::move(fail), true);
}

void QzWithdrawUtils::GetWithdrawRecords(const std::vector<QzWithdrawType>& sysCodes,
                                         std::function<void(const Record&)> finish, std::function<void()> fail,
                                         bool isShowLoading) {
    if (isShowLoading) QzSDKCommon::ShowLoading();
    auto onFail = [fail](const std::string& text) {
        QzSDKCommon::HideLoading();
        engine::Log::Info("{}records request failed: {}", kLog, BodyRedactor::ForLog(text));
        if (fail) fail();
    };
    auto onReply = [finish, fail](const std::string& text) {
        QzSDKCommon::HideLoading();
        ReplyEnvelope envelope = ReplyEnvelope::ReadHead(text);
        std::optional<Record> record;
        if (envelope.ok()) record = Record::Parse(envelope.dataText);
        if (!record) {
            engine::Log::Info("{}records refused: code {} {}", kLog, envelope.code, envelope.message);
            if (fail) fail();
            return;
        }
        if (finish) finish(*record);
    };
    Start(SdkUtil::SendPostRequest(FrameConst::PayServerHost() + kRecordsPath, RecordsBody(sysCodes), onReply, onFail),
          onFail);
}

}  // namespace Zorvik::Marlo::QzSDK
