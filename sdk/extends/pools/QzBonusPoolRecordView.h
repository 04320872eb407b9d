#pragma once
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "sdk/core/pages/QzExtendsView.h"
#include "sdk/rewards/withdraw/QzInvitationAdWithdrawRecord.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
}
}  // namespace engine

namespace Zorvik::Marlo::QzSDKExtends {

// The withdrawal-record page: one row per withdrawal of the record, in the server's order,
// with its time, its amount (in the record's own currency symbol) and its transfer status.
// The row container's first child (the column titles) stays through every refresh.
class QzBonusPoolRecordView : public QzSDK::QzExtendsView {
public:
    static constexpr const char* kTemplatePath = "QzSDK/UI/BonusPoolRecordView";
    // The row's texts, by child name.
    static constexpr const char* kTimeChild = "Time";
    static constexpr const char* kAmountChild = "Amount";
    static constexpr const char* kStatusChild = "Status";
    static constexpr const char* kAmountPrefix = "+";
    // Reward-text keys.
    static constexpr const char* kTitleKey = "record_title";
    static constexpr const char* kReviewKey = "record_review";
    static constexpr const char* kSuccessKey = "record_success";
    static constexpr const char* kFailedKey = "record_failed";
    // The status colours: under review, failed, transferred.
    static constexpr const char* kReviewColor = "#F39C12";
    static constexpr const char* kFailedColor = "#E74C3C";
    static constexpr const char* kSuccessColor = "#27AE60";

    // A row's status text key and colour text; no key (an empty text, white) for a status
    // outside the table.
    struct Status {
        std::optional<std::string> key;
        std::string color;
    };
    static Status StatusOf(int32_t transferStatus);
    // An HTML colour text as a colour; transparent black for a text that does not read.
    static engine::Color String2Color(const std::string& html);

    std::optional<QzInvitationAdWithdrawRecord> _withdrawRecord;
    engine::Ref<engine::ui::Button> close;
    engine::TemplateBuilder RecordItem;
    engine::Ref<engine::GameObject> RecordItemContent;

    void RefreshView();
    void CloseView();

    static void BuildTemplate(engine::GameObject& root);

protected:
    void Start() override;
    // The record the page opens with (the model's last one).
    virtual std::optional<QzInvitationAdWithdrawRecord> ModelRecord() const;
    // Lays out the page whose component is `page`, under `titleKey`.
    static void BuildPage(engine::GameObject& root, QzBonusPoolRecordView* page, const char* titleKey);
};

}  // namespace Zorvik::Marlo::QzSDKExtends
