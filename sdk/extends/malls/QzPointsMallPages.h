/*
 * Declares models that decide whether a page may open and hold its data, and the pages themselves,
 * each with a static BuildTemplate that puts the page on a root object and a Start that wires it.
 * The record page and the payee form read their model's instance in Start, so the model must be
 * filled before the view is shown, while the answer page is filled from outside through Init. The
 * two support pages share one mail helper.
 */
#pragma once
#include <functional>
#include <regex>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Task.h"
#include "sdk/core/pages/QzExtendsView.h"
#include "sdk/extends/framework/ViewModel.h"
#include "sdk/extends/malls/PointsMallEnum.h"
#include "sdk/extends/malls/QzQuestionViewModel.h"
#include "sdk/rewards/withdraw/QzInvitationAdWithdrawRecord.h"
#include "sdk/rewards/withdraw/QzWithdrawInfo.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class InputField;
class Text;
}  // namespace ui
}  // namespace engine

// The points mall's side pages: its withdrawal records and rules, customer service's answers
// and the payee form of gift cards and goods.
namespace Zorvik::Marlo::QzSDKExtends {

// The payout kinds of gift cards and goods (cash is every other kind).
inline constexpr const char* kGiftCardKind = "gift_card";
// Used in both directions: compared with the withdrawType of a record row, and sent as the
// account's withdrawType by the payee form.
inline constexpr const char* kGoodsKind = "goods";

// Holds the record list that the page draws. One Show fetches it, the other takes it ready-made;
// both apply the same gate.
class QzPointsMallRecordModel : public ViewModel<QzPointsMallRecordModel, QzInvitationAdWithdrawRecord> {
public:
    void Show(Listener listener) override;
    void Show(const QzInvitationAdWithdrawRecord& record, Listener listener);
    void ReqStar(Callback success, Callback fail) override;
};

class QzPointsMallRecordView : public QzSDK::QzExtendsView {
public:
    static constexpr const char* kTemplatePath = "QzSDK/UI/PointsMallRecordView";
    // These names tie the row builder to RefreshView, which finds the labels by them; the header
    // labels use them too.
    static constexpr const char* kTimeChild = "Time";
    static constexpr const char* kAmountChild = "Amount";
    static constexpr const char* kKindChild = "Kind";
    static constexpr const char* kStatusChild = "Status";
    static constexpr const char* kAmountPrefix = "+";
    static constexpr const char* kPendingColor = "#F5A623";
    static constexpr const char* kSuccessColor = "#2E9E5B";
    static constexpr const char* kFailedColor = "#E53935";
    static constexpr const char* kWhite = "#FFFFFF";

    struct Status {
        std::string key;  // empty: no text
        // Points at one of the constants above, so nothing owns or frees it.
        const char* color;
    };
    // The status text's key and colour of a row.
    static Status StatusOf(int32_t transferStatus, const std::string& withdrawType);
    static std::string KindKey(const std::string& withdrawType);

    engine::Ref<engine::ui::Button> close;
    // Builds one row per record entry; while it is empty, RefreshView clears the list and adds
    // nothing.
    engine::TemplateBuilder RecordItem;
    engine::Ref<engine::GameObject> RecordItemContent;

    void RefreshView();
    void CloseView();
    static void BuildTemplate(engine::GameObject& root);

protected:
    void Start() override;
};

class QzPointsMallRuleViewModel : public ViewModel<QzPointsMallRuleViewModel> {
public:
    void Show(Listener listener) override;
    void ReqStar(Callback success, Callback fail) override;
};

class QzPointsMallRuleView : public QzSDK::QzExtendsView {
public:
    static constexpr const char* kTemplatePath = "QzSDK/UI/PointsMallRuleView";
    engine::Ref<engine::ui::Button> close;
    void CloseView();
    static void BuildTemplate(engine::GameObject& root);

protected:
    void Start() override;
};

// The support addresses: the question page's own, question 4's, and questions 0 to 3's.
struct SupportAddresses {
    std::string question = "support@ballpop.example";
    std::string account = "account@ballpop.example";
    std::string payout = "payout@ballpop.example";
    static SupportAddresses& Get();
};

// The mail to support: the daily limit, the 3-second guard and the composer.
struct SupportMail {
    static constexpr double kGuardSeconds = 3;
    static constexpr const char* kLimitKey = "question_mail_limit";
    static constexpr const char* kBodyKey = "question_mail_body";
    // Sends unless the day's limit is reached (the toast) or a mail went out in the last 3 s.
    static void Send(engine::Component& page, bool& showingEmail, const std::string& address);
};

class QzQuestionView : public QzSDK::QzExtendsView {
public:
    static constexpr const char* kTemplatePath = "QzSDK/UI/QuestionView";
    // q[0] to q[4] open answers, q[5] mails support.
    engine::Ref<engine::ui::Button> close, q[6];
    // Raised by SupportMail::Send for 3 seconds after a mail. Each page has its own flag, while
    // the question count is common to both.
    bool showingEmail = false;
    void OpenAnswer(int index);
    void ResetShow() { showingEmail = false; }
    void CloseView();
    static void BuildTemplate(engine::GameObject& root);

protected:
    void Start() override;
};

class QzAnswerViewModel : public ViewModel<QzAnswerViewModel> {
public:
    void Show(Listener listener) override;
    void ReqStar(Callback success, Callback fail) override;
};

// Awake registers the page in Instance(), Init then sets the question and its address, and
// SendMall uses the index Init left. Before Init, questionIndex is 0, which selects the payout
// address.
class QzAnswerView : public QzSDK::QzExtendsView {
public:
    static constexpr const char* kTemplatePath = "QzSDK/UI/AnswerView";
    static constexpr const char* kQuestionPrefix = "question_";
    static constexpr const char* kAnswerPrefix = "answer_";
    static constexpr const char* kSuffix = "q";
    // The page last made; empty once it is gone.
    static engine::Ref<QzAnswerView>& Instance();

    engine::Ref<engine::ui::Button> close, sendMall;
    engine::Ref<engine::ui::Text> questionText, desText, mailText;
    int32_t questionIndex = 0;
    bool showingEmail = false;

    void Init(int index);
    void SendMall();
    void ResetShow() { showingEmail = false; }
    void CloseView();
    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;
    void Start() override;
};

class QzConfirmInformationModel : public ViewModel<QzConfirmInformationModel> {
public:
    // Written once an address has been bound, read when the next form starts.
    static constexpr const char* kLastMailKey = "qz_confirm_information_mail";
    // Set together with the two fields below by SetShowType before Show. The values stay here
    // until the next call, and the form works on copies.
    PointsMallEnum pointsMallEnum = PointsMallEnum::GiftCard;
    QzSDK::QzWithdrawInfo withdrawInfo;
    std::function<void()> withdrawSuccess;

    void SetShowType(PointsMallEnum tab, QzSDK::QzWithdrawInfo info, std::function<void()> success);
    void Show(Listener listener) override;
    void ReqStar(Callback success, Callback fail) override;
};

class QzConfirmInformationView : public QzSDK::QzExtendsView {
public:
    static constexpr const char* kTemplatePath = "QzSDK/UI/ConfirmInformationView";
    engine::Ref<engine::ui::InputField> mail;
    engine::Ref<engine::ui::Button> ok, close;
    PointsMallEnum pointsMallEnum = PointsMallEnum::GiftCard;
    // Copied from the model in Start; the withdrawal's kind is filled in on a further copy once
    // the account is bound.
    QzSDK::QzWithdrawInfo _withdrawInfo;
    // May be empty; runs after a successful withdrawal, just before the form closes.
    std::function<void()> _withdrawSuccess;

    void OKClick();
    void CloseView();
    static void BuildTemplate(engine::GameObject& root);

protected:
    void Start() override;
};

}  // namespace Zorvik::Marlo::QzSDKExtends
