#pragma once
#include "sdk/extends/pools/QzBonusPoolRecordView.h"

namespace Zorvik::Marlo::QzSDKExtends {

// The currency mall's records: the withdrawal-record page's rows (time, amount in the record's
// currency symbol, transfer state by colour) for the mall's record model.
class QzCurrencyMallRecordView : public QzBonusPoolRecordView {
public:
    static constexpr const char* kTemplatePath = "QzSDK/UI/CurrencyMallRecordView";
    static constexpr const char* kTitleKey = "currency_mall_records";

    static void BuildTemplate(engine::GameObject& root);

protected:
    std::optional<QzInvitationAdWithdrawRecord> ModelRecord() const override;
};

}  // namespace Zorvik::Marlo::QzSDKExtends
