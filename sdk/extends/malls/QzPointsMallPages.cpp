/*
 * Runs the side pages of the points mall. A model's Show passes one shared entry check before its
 * view appears, and the view's Start then wires the buttons. The record page needs data first, so
 * its model fetches the list and shows the view from the success callback. The question page opens
 * the answer page and fills it right after Show, through a registered instance; both mail support
 * through one helper. The payee form copies its input from the model and chains two asynchronous
 * calls, binding the account and then withdrawing, before it closes.
 */
#include "sdk/extends/malls/QzPointsMallPages.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/RectTransform.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageManager.h"
#include "foundation/LanguageText.h"
#include "sdk/core/pages/QzToastView.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "sdk/core/startup/DoubleExtensions.h"
#include "sdk/extends/framework/QzSDKExtends.h"
#include "sdk/extends/framework/SDKExtendsReport.h"
#include "sdk/extends/framework/SDKExtendsReportEvent.h"
#include "sdk/extends/malls/MallCells.h"
#include "sdk/platform/PlatformUtil.h"
#include "sdk/rewards/withdraw/QzAccountInfo.h"
#include "sdk/rewards/withdraw/QzWithdrawUtils.h"
#include "sdk/rewards/withdraw/QzWithdrawView.h"

namespace Zorvik::Marlo::QzSDKExtends {

namespace {

using engine::GameObject;
using engine::render::SpriteFactory;
using QzSDK::QzViewLayout;
using Event = SDKExtendsReportEvent;

constexpr float kPanelWidth = 960;
constexpr float kRecordRowHeight = 110;

std::string Text(const std::string& key) { return LanguageManager::Ins().GetTextByKey(key); }

// Opens `type` for the model unless its gate is closed or the page is open.
bool Open(ExtendsModelBase& model, ExtendsModelBase::Listener caller, ExtendsSceneType type, ExtendsSceneType gate) {
    // A refusal returns before anything is written, so the listener and scene type of a page
    // already on screen stay as they were; just the refused caller hears OnFail.
    if (!QzSDKExtends::SceneEntrance(gate) || ExtendsModelBase::ViewIsShow(type)) {
        if (caller) caller->OnFail(ExtendsModelBase::kBlank);
        return false;
    }
    model.listener = caller;
    model.sceneType = type;
    return true;
}

// A card page: the dim cover, the panel, its title and its close button.
GameObject* Card(GameObject& root, float height, const char* titleKey, engine::Ref<engine::ui::Button>& close) {
    // Offsets are measured from the panel's middle, so a height of 1500 puts the title at 1500 / 2
    // - 90 = 660 and the close button at (410, 680). The close button goes out through the
    // reference because each page keeps it in a field of its own and wires it later in Start.
    QzViewLayout::PageCanvas(root);
    QzViewLayout::Cover(&root, "Dim", QzViewLayout::kDim, true);
    GameObject* panel =
        QzViewLayout::Panel(&root, "Panel", {kPanelWidth, height}, {0, 0}, QzViewLayout::kCard, 56)->gameObject();
    QzViewLayout::Title(panel, titleKey, 56, QzViewLayout::kInk, {700, 100}, {0, height / 2 - 90});
    close = QzViewLayout::CloseButton(panel, "CloseButton", {kPanelWidth / 2 - 70, height / 2 - 70});
    return panel;
}

// The corner radius is half the height, so 110 gives 55 and the short ends become half circles.
// The label is built empty and gets its words through the LanguageText key.
engine::ui::Button* Pill(GameObject* parent, const char* name, const std::string& labelKey, engine::Vector2 at,
                         engine::Vector2 size = {720, 110}, engine::Color color = QzViewLayout::kAccent) {
    auto* face = QzViewLayout::Panel(parent, name, size, at, color, size.y / 2);
    auto* button = face->gameObject()->AddComponent<engine::ui::Button>();
    auto* label = QzViewLayout::Label(face->gameObject(), "Label", "", 40, QzViewLayout::kInk, size);
    label->SetFontStyle(engine::ui::FontStyle::Bold);
    label->SetRaycastTarget(false);
    label->gameObject()->AddComponent<LanguageText>()->LanguageKey = labelKey;
    return button;
}

engine::ui::Text* Child(GameObject* row, const char* name) {
    engine::Transform* t = row->transform()->Find(name);
    return t ? t->gameObject()->GetComponent<engine::ui::Text>() : nullptr;
}

// Binds a member function without relying on the page outliving the button: the Ref is tested when
// the click arrives, so a click after the page is gone does nothing. A null button is skipped.
template <typename Page>
void OnClick(engine::ui::Button* button, Page* page, void (Page::*fn)()) {
    if (!button) return;
    engine::Ref<Page> self(page);
    button->onClick().AddListener([self, fn] {
        if (self) (self.get()->*fn)();
    });
}

}  // namespace

// ---- records ----

void QzPointsMallRecordModel::Show(Listener caller) {
    // The page is shown from the success callback, not here, because its Start draws the rows from
    // commonData and would find it empty or old before the reply.
    if (!Open(*this, caller, ExtendsSceneType::PointsMallRecord, ExtendsSceneType::PointsMallRecord)) return;
    ReqStar([] { Instance().ShowView(); }, [caller] {
        if (caller) caller->OnFail(kBlank);
    });
}

// For a caller that already holds the records: they go straight into commonData and no request is
// made. The gate is checked before the assignment, so a refused call leaves the data of an open
// page untouched.
void QzPointsMallRecordModel::Show(const QzInvitationAdWithdrawRecord& record, Listener caller) {
    if (!Open(*this, caller, ExtendsSceneType::PointsMallRecord, ExtendsSceneType::PointsMallRecord)) return;
    commonData = record;
    ShowView();
}

// Asks for two withdraw types in one list. commonData is replaced before success runs, since
// success is what shows the page that reads it.
void QzPointsMallRecordModel::ReqStar(Callback success, Callback fail) {
    QzSDK::QzWithdrawUtils::GetWithdrawRecords(
        {QzSDK::QzWithdrawType::ad_rebate, QzSDK::QzWithdrawType::new_user_envelope},
        [success](const QzInvitationAdWithdrawRecord& record) {
            Instance().commonData = record;
            if (success) success();
        },
        fail, true);
}

// Gift cards and goods have exact names; any other string, an empty one included, counts as cash.
std::string QzPointsMallRecordView::KindKey(const std::string& withdrawType) {
    if (withdrawType == kGiftCardKind) return "points_mall_kind_giftcard";
    if (withdrawType == kGoodsKind) return "points_mall_kind_goods";
    return "points_mall_kind_cash";
}

// Codes 1 and 5 read the same, as do 3 and 4. The kind matters only for 1, 5 and 2: a goods row
// with code 5 gives points_mall_goods_processing in the pending colour, while a cash row with code
// 5 stays at record_review, the text of code 0. An unknown code gives an empty key, which
// RefreshView shows as blank text.
QzPointsMallRecordView::Status QzPointsMallRecordView::StatusOf(int32_t transferStatus, const std::string& kind) {
    bool card = kind == kGiftCardKind, goods = kind == kGoodsKind;
    switch (transferStatus) {
        case 0: return {"record_review", kPendingColor};
        case 1:
        case 5:
            return {card ? "points_mall_giftcard_processing" : goods ? "points_mall_goods_processing" : "record_review",
                    kPendingColor};
        case 2:
            return {card ? "points_mall_giftcard_success" : goods ? "points_mall_goods_success" : "record_success",
                    kSuccessColor};
        case 3:
        case 4: return {"record_failed", kFailedColor};
        default: return {"", kWhite};
    }
}

void QzPointsMallRecordView::Start() {
    SDKExtendsReport::Report(Event::Points_Mall_record_page_show);
    OnClick(close.get(), this, &QzPointsMallRecordView::CloseView);
    RefreshView();
}

// Rebuilds the whole list instead of patching rows. Old rows are cleared before the data is
// tested, so a missing record does not leave stale rows behind.
void QzPointsMallRecordView::RefreshView() {
    if (!RecordItemContent) return;
    engine::Transform* content = RecordItemContent->transform();
    QzViewLayout::ClearRows(RecordItemContent.get());
    const auto& record = QzPointsMallRecordModel::Instance().commonData;
    if (!record || !RecordItem) return;
    for (const auto& bean : record->beanList) {
        GameObject* row = engine::Instantiate(RecordItem, content, false, "RecordItem");
        row->SetActive(true);
        if (auto* t = Child(row, kTimeChild)) t->SetText(bean.ctime);
        // The amount arrives as text, so it is parsed and formatted again, with the symbol of the
        // whole record rather than one per row.
        if (auto* t = Child(row, kAmountChild))
            t->SetText(kAmountPrefix + record->symbol +
                       QzSDK::DoubleExtensions::ToCurrencyString(QzSDK::DoubleExtensions::ParseToDouble(bean.amount), true));
        if (auto* t = Child(row, kKindChild)) t->SetText(Text(KindKey(bean.withdrawType)));
        if (auto* t = Child(row, kStatusChild)) {
            Status s = StatusOf(bean.transferStatus, bean.withdrawType);
            t->SetText(s.key.empty() ? std::string() : Text(s.key));
            t->SetColor(BaseMallTaskGroupItem::String2Color(s.color));
        }
    }
}

void QzPointsMallRecordView::CloseView() {
    if (!isLockView) Destroy();
}

void QzPointsMallRecordView::BuildTemplate(GameObject& root) {
    auto* page = root.AddComponent<QzPointsMallRecordView>();
    page->sceneType = ExtendsSceneType::PointsMallRecord;
    GameObject* panel = Card(root, 1500, "points_mall_record_title", page->close);
    const auto list = QzViewLayout::ScrollList(panel, "List", {880, 1280}, {0, -70}, "RecordItemContent");
    page->RecordItemContent = list.content;
    GameObject* header = QzViewLayout::Node(list.content, "Header", {880, 80});
    header->AddComponent<engine::ui::LayoutElement>()->preferredHeight = 80;
    struct Column {
        const char* name;
        float x, width;
        engine::ui::TextAnchor anchor;
    };
    // The four columns fill the 880-wide row without gaps: centres and widths give -440 to -160,
    // -160 to 40, 40 to 220 and 220 to 440. The table is static because the row builder below runs
    // after this function has returned and uses it without capturing it.
    static const Column columns[] = {{kTimeChild, -300, 280, engine::ui::TextAnchor::MiddleLeft},
                                     {kAmountChild, -60, 200, engine::ui::TextAnchor::MiddleCenter},
                                     {kKindChild, 130, 180, engine::ui::TextAnchor::MiddleCenter},
                                     {kStatusChild, 330, 220, engine::ui::TextAnchor::MiddleRight}};
    const char* headerKeys[] = {"record_time", "record_amount", "record_kind", "record_status"};
    for (int i = 0; i < 4; ++i) {
        auto* label = QzViewLayout::Label(header, columns[i].name, "", 30, QzViewLayout::kSoftInk, {columns[i].width, 80},
                                          {columns[i].x, 0}, columns[i].anchor);
        label->gameObject()->AddComponent<LanguageText>()->LanguageKey = headerKeys[i];
    }
    page->RecordItem = [](GameObject& row) {
        // The height is given twice, as the rect's size and as the preferred height for the list's
        // layout; both come from one constant so that they agree.
        row.rectTransform()->SetSizeDelta({880, kRecordRowHeight});
        row.AddComponent<engine::ui::LayoutElement>()->preferredHeight = kRecordRowHeight;
        for (const Column& c : columns) {
            auto* text = QzViewLayout::Label(&row, c.name, "", 30, QzViewLayout::kInk, {c.width, kRecordRowHeight}, {c.x, 0},
                                             c.anchor);
            text->SetRaycastTarget(false);
        }
    };
}

// ---- rules ----

void QzPointsMallRuleViewModel::Show(Listener caller) {
    // Needs no request: the text comes from a language key, so the page is shown as soon as the
    // check passes.
    if (Open(*this, caller, ExtendsSceneType::PointsMallRule, ExtendsSceneType::PointsMallRule)) ShowView();
}

void QzPointsMallRuleViewModel::ReqStar(Callback, Callback) {}

void QzPointsMallRuleView::Start() {
    SDKExtendsReport::Report(Event::Points_Mall_rule_page_show);
    OnClick(close.get(), this, &QzPointsMallRuleView::CloseView);
}

void QzPointsMallRuleView::CloseView() {
    if (!isLockView) Destroy();
}

void QzPointsMallRuleView::BuildTemplate(GameObject& root) {
    auto* page = root.AddComponent<QzPointsMallRuleView>();
    page->sceneType = ExtendsSceneType::PointsMallRule;
    GameObject* panel = Card(root, 1300, "points_mall_rule_title", page->close);
    auto* rule = QzViewLayout::Label(panel, "Rule", "", 38, QzViewLayout::kSoftInk, {820, 1050}, {0, -60},
                                     engine::ui::TextAnchor::UpperLeft);
    rule->SetLineSpacing(1.2f);
    rule->gameObject()->AddComponent<LanguageText>()->LanguageKey = "points_mall_rule_text";
}

// ---- support ----

SupportAddresses& SupportAddresses::Get() {
    // One object for the whole program. The reset assigns default values into it instead of
    // replacing it, so references handed out earlier stay valid and see the restored addresses.
    static SupportAddresses addresses;
    static engine::StaticReset reset([] { addresses = SupportAddresses{}; });
    return addresses;
}

void SupportMail::Send(engine::Component& page, bool& showingEmail, const std::string& address) {
    if (!QzQuestionViewModel::CanSendMall()) {
        QzSDK::QzToastView::Show(Text(kLimitKey), false, 2);
        return;
    }
    // Drops a repeated tap: after a mail at 0 s, a tap at 2 s returns here without being counted,
    // and the flag falls again after 3 s.
    if (showingEmail) return;
    showingEmail = true;
    // The flag must be a member of `page`, because the coroutine tests the page and then writes
    // through this pointer.
    bool* flag = &showingEmail;
    engine::Ref<engine::Component> self(&page);
    // The lambda captures nothing and takes both values as parameters: a coroutine copies its
    // parameters into its own frame, while captures would live in this temporary lambda, which is
    // gone when the wait ends.
    page.StartCoroutine([](engine::Ref<engine::Component> owner, bool* guard) -> engine::Task {
        co_await engine::Seconds(kGuardSeconds);
        if (owner) *guard = false;
    }(self, flag));
    QzQuestionViewModel::SetQuestionCount(QzQuestionViewModel::QuestionCount() + 1);
    Platform::PlatformUtil::GetInstance().SendEmail(address, "", Text(kBodyKey));
}

void QzQuestionView::Start() {
    OnClick(close.get(), this, &QzQuestionView::CloseView);
    engine::Ref<QzQuestionView> self(this);
    for (int i = 0; i < 6; ++i)
        if (q[i]) q[i]->onClick().AddListener([self, i] { if (self) self->OpenAnswer(i); });
}

void QzQuestionView::OpenAnswer(int index) {
    // Indexes 0 to 4 are questions with an answer page; 5 is the button that mails support
    // directly.
    if (index < 5) {
        QzAnswerViewModel::Instance().Show(nullptr);
        // Only a live answer page is filled (a refused show leaves none, or the last one gone).
        if (QzAnswerView* answer = QzAnswerView::Instance().get();
            answer && answer->gameObject()->activeInHierarchy())
            answer->Init(index);
        return;
    }
    SupportMail::Send(*this, showingEmail, SupportAddresses::Get().question);
}

void QzQuestionView::CloseView() {
    if (!isLockView) Destroy();
}

void QzQuestionView::BuildTemplate(GameObject& root) {
    auto* page = root.AddComponent<QzQuestionView>();
    page->sceneType = ExtendsSceneType::Question;
    GameObject* panel = Card(root, 1400, "question_title", page->close);
    for (int i = 0; i < 5; ++i) {
        // Gives keys such as question_3q, the same form Init builds for the answer page, so both
        // show one text.
        std::string key = std::string(QzAnswerView::kQuestionPrefix) + std::to_string(i) + QzAnswerView::kSuffix;
        page->q[i] = Pill(panel, ("Q" + std::to_string(i)).c_str(), key, {0, 430.0f - i * 170}, {820, 140},
                          QzViewLayout::kCardButton);
    }
    page->q[5] = Pill(panel, "Q5", "question_send_mail", {0, -520});
}

void QzAnswerViewModel::Show(Listener caller) {
    // The gate is the mall's own scene, not the answer's, so answers open wherever the mall
    // entrance does; the already-open test still uses Answer.
    if (Open(*this, caller, ExtendsSceneType::Answer, ExtendsSceneType::PointsMall)) ShowView();
}

void QzAnswerViewModel::ReqStar(Callback, Callback) {}

engine::Ref<QzAnswerView>& QzAnswerView::Instance() {
    static engine::Ref<QzAnswerView> instance;
    static engine::StaticReset reset([] { instance = {}; });
    return instance;
}

// Registered in Awake because OpenAnswer looks for the instance as soon as Show returns, without
// waiting for Start.
void QzAnswerView::Awake() { Instance() = engine::Ref<QzAnswerView>(this); }

void QzAnswerView::Start() {
    OnClick(close.get(), this, &QzAnswerView::CloseView);
    OnClick(sendMall.get(), this, &QzAnswerView::SendMall);
}

// Index 2 gives the keys question_2q and answer_2q and the payout address; index 4 is the single
// one that shows the account address. The index is kept because SendMall picks the address from it
// later.
void QzAnswerView::Init(int index) {
    questionIndex = index;
    std::string n = std::to_string(index);
    if (questionText) questionText->SetText(Text(kQuestionPrefix + n + kSuffix));
    if (desText) desText->SetText(Text(kAnswerPrefix + n + kSuffix));
    const SupportAddresses& addresses = SupportAddresses::Get();
    if (mailText) mailText->SetText(index == 4 ? addresses.account : addresses.payout);
}

void QzAnswerView::SendMall() {
    // The same test as in Init, so the mail goes to the address on screen; change both together.
    const SupportAddresses& addresses = SupportAddresses::Get();
    SupportMail::Send(*this, showingEmail, questionIndex == 4 ? addresses.account : addresses.payout);
}

void QzAnswerView::CloseView() {
    if (!isLockView) Destroy();
}

void QzAnswerView::BuildTemplate(GameObject& root) {
    auto* page = root.AddComponent<QzAnswerView>();
    page->sceneType = ExtendsSceneType::Answer;
    GameObject* panel = Card(root, 1300, "answer_title", page->close);
    page->questionText = QzViewLayout::Label(panel, "Question", "", 44, QzViewLayout::kInk, {820, 160}, {0, 380});
    page->questionText->SetFontStyle(engine::ui::FontStyle::Bold);
    page->desText = QzViewLayout::Label(panel, "Answer", "", 36, QzViewLayout::kSoftInk, {820, 560}, {0, 0},
                                        engine::ui::TextAnchor::UpperLeft);
    page->mailText = QzViewLayout::Label(panel, "Mail", "", 36, QzViewLayout::kInk, {820, 80}, {0, -360});
    page->sendMall = Pill(panel, "SendMall", "question_send_mail", {0, -500});
}

// ---- payee form ----

void QzConfirmInformationModel::SetShowType(PointsMallEnum tab, QzSDK::QzWithdrawInfo info, std::function<void()> success) {
    // Must run before Show: the form copies these three values in its Start and does not read them
    // from the model again.
    pointsMallEnum = tab;
    withdrawInfo = std::move(info);
    withdrawSuccess = std::move(success);
}

void QzConfirmInformationModel::Show(Listener caller) {
    if (Open(*this, caller, ExtendsSceneType::ConfirmInformation, ExtendsSceneType::ConfirmInformation)) ShowView();
}

void QzConfirmInformationModel::ReqStar(Callback, Callback) {}

void QzConfirmInformationView::Start() {
    SDKExtendsReport::Report(Event::Points_Mall_information_page_show);
    OnClick(ok.get(), this, &QzConfirmInformationView::OKClick);
    OnClick(close.get(), this, &QzConfirmInformationView::CloseView);
    QzConfirmInformationModel& model = QzConfirmInformationModel::Instance();
    pointsMallEnum = model.pointsMallEnum;
    _withdrawInfo = model.withdrawInfo;
    _withdrawSuccess = model.withdrawSuccess;
    // Offers the address that was last bound successfully; an empty result means none is stored
    // and the field is left alone.
    std::string last = engine::Prefs::GetString(QzConfirmInformationModel::kLastMailKey, "");
    if (!last.empty() && mail) mail->SetText(last);
}

// Two chained requests: BindAccount first, then Withdraw with the kind that the bind callback
// hands back. Either may answer after the page is gone, so both callbacks test the Ref. If the
// withdrawal fails, the form stays open.
void QzConfirmInformationView::OKClick() {
    std::string email = mail ? mail->text() : std::string();
    if (!QzSDK::QzWithdrawView::IsEmail(email)) {
        QzSDK::QzToastView::ShowEmailFail();
        return;
    }
    QzSDK::QzAccountInfo account;
    account.withdrawType = pointsMallEnum == PointsMallEnum::Goods ? kGoodsKind : kGiftCardKind;
    account.exts.payeeAccount = email;
    account.exts.payeeName = "";
    QzSDKExtends::ShowLoading();
    engine::Ref<QzConfirmInformationView> self(this);
    QzSDK::QzWithdrawUtils::BindAccount(
        account,
        [self, email](const std::string& kind) {
            // Stored before the page test, so a bound address is remembered even if the form was
            // closed meanwhile.
            engine::Prefs::SetString(QzConfirmInformationModel::kLastMailKey, email);
            if (!self) return;
            QzSDK::QzWithdrawInfo info = self->_withdrawInfo;
            info.withdrawType = kind;
            QzSDK::QzWithdrawUtils::Withdraw(info, [self](bool isSuccess) {
                if (!isSuccess || !self) return;
                // Runs the caller's callback before closing, while the page that holds it still
                // stands; the callback may be empty.
                if (self->_withdrawSuccess) self->_withdrawSuccess();
                self->CloseView();
            });
        },
        nullptr);
}

void QzConfirmInformationView::CloseView() {
    // Reached from the close button and after a finished withdrawal; a locked page neither closes
    // nor reports.
    if (isLockView) return;
    Destroy();
    ReportEvent_pageQuitClick();
}

void QzConfirmInformationView::BuildTemplate(GameObject& root) {
    auto* page = root.AddComponent<QzConfirmInformationView>();
    page->sceneType = ExtendsSceneType::ConfirmInformation;
    GameObject* panel = Card(root, 900, "confirm_information_title", page->close);
    auto* tip = QzViewLayout::Label(panel, "Tip", "", 36, QzViewLayout::kSoftInk, {820, 160}, {0, 200});
    tip->gameObject()->AddComponent<LanguageText>()->LanguageKey = "confirm_information_tip";
    auto* field = QzViewLayout::Panel(panel, "Mail", {800, 120}, {0, 20}, QzViewLayout::kCardButton, 24);
    auto* input = field->gameObject()->AddComponent<engine::ui::InputField>();
    input->contentType = engine::ui::InputField::ContentType::EmailAddress;
    input->characterLimit = 64;
    // Typed text and hint are two separate labels in the same place, and the field needs to be
    // given both.
    input->textComponent = QzViewLayout::Label(field->gameObject(), "Text", "", 42, QzViewLayout::kInk, {760, 110});
    auto* hint = QzViewLayout::Label(field->gameObject(), "Placeholder", "", 38, QzViewLayout::kSoftInk, {760, 110});
    hint->gameObject()->AddComponent<LanguageText>()->LanguageKey = "confirm_information_hint";
    input->placeholder = hint;
    page->mail = input;
    page->ok = Pill(panel, "Ok", "confirm_information_ok", {0, -250});
}

}  // namespace Zorvik::Marlo::QzSDKExtends
