/*
 * Builds the withdrawal-record page and fills its list. BuildTemplate lays out the panel, the
 * column titles and a row builder; Start copies the model's record and RefreshView turns each
 * entry into a row. Rows and titles share the same column constants, and rows are filled by
 * looking up their texts by child name, so BuildRow and RefreshView must agree on those names.
 */
#include "sdk/extends/pools/QzBonusPoolRecordView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/render/HtmlColor.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageManager.h"
#include "foundation/LanguageText.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "sdk/core/startup/DoubleExtensions.h"
#include "sdk/extends/pools/QzBonusPoolRecordModel.h"

namespace Zorvik::Marlo::QzSDKExtends {

namespace {

using engine::GameObject;
using engine::render::SpriteFactory;
using engine::ui::TextAnchor;
using QzSDK::QzViewLayout;

constexpr float kPanelWidth = 960;
constexpr float kPanelHeight = 1500;
constexpr float kRowHeight = 110;
constexpr float kListWidth = 880;
// Column centres and widths across the row.
constexpr float kTimeX = -250, kTimeWidth = 380;
// Positions are measured from the row's centre. Time spans -250 ± 190, so it starts at -440, and
// status spans 320 ± 120, so it ends at 440: exactly the two edges of the 880 wide list.
constexpr float kAmountX = 80, kAmountWidth = 260;
constexpr float kStatusX = 320, kStatusWidth = 240;
const engine::Color kHeaderInk = QzViewLayout::kSoftInk;
const engine::Color kRule = engine::Color::FromRGB(0xEDE4F2);

engine::ui::Text* Column(GameObject* row, const char* name, float x, float width, int size, engine::Color color,
                         TextAnchor anchor) {
    auto* text = QzViewLayout::Label(row, name, "", size, color, {width, kRowHeight}, {x, 0}, anchor);
    // The texts take no touches of their own, so they do not get in the way of dragging the list.
    text->SetRaycastTarget(false);
    return text;
}

// Gives a node the height that the list's layout reserves for it; the titles and the rows both use
// it.
void Rows(GameObject* go, float height) {
    go->AddComponent<engine::ui::LayoutElement>()->preferredHeight = height;
}

// One row: three texts and a rule below them.
void BuildRow(GameObject& row) {
    row.rectTransform()->SetSizeDelta({kListWidth, kRowHeight});
    Rows(&row, kRowHeight);
    Column(&row, QzBonusPoolRecordView::kTimeChild, kTimeX, kTimeWidth, 34, QzViewLayout::kInk, TextAnchor::MiddleLeft);
    Column(&row, QzBonusPoolRecordView::kAmountChild, kAmountX, kAmountWidth, 38, QzViewLayout::kInk,
           TextAnchor::MiddleCenter)
        ->SetFontStyle(engine::ui::FontStyle::Bold);
    Column(&row, QzBonusPoolRecordView::kStatusChild, kStatusX, kStatusWidth, 34, engine::Color::white(),
           TextAnchor::MiddleRight);
    // The rule's centre lies at -110 / 2 + 1 = -54, so its 2 units cover -55 to -53 and end flush
    // with the row's bottom edge.
    auto* rule = QzViewLayout::Node(&row, "Rule", {kListWidth, 2}, {0, -kRowHeight / 2 + 1})
                     ->AddComponent<engine::ui::Image>();
    rule->SetColor(kRule);
    rule->SetRaycastTarget(false);
}

// Looks at direct children only and stops at the first with that name. The result is null when no
// child matches or the match carries no text, so callers test it before use.
engine::ui::Text* ChildText(GameObject* row, const char* name) {
    for (int i = 0; i < row->transform()->childCount(); ++i) {
        GameObject* child = row->transform()->GetChild(i)->gameObject();
        if (child->name == name) return child->GetComponent<engine::ui::Text>();
    }
    return nullptr;
}

}  // namespace

// Folds the server's status numbers into three outcomes: for example 5 counts as under review just
// like 0 and 1, and 4 as failed just like 3. A number outside the table yields no key, so the row
// stays but its status is blank.
QzBonusPoolRecordView::Status QzBonusPoolRecordView::StatusOf(int32_t transferStatus) {
    switch (transferStatus) {
        case 0:
        case 1:
        case 5: return {kReviewKey, kReviewColor};
        case 2: return {kSuccessKey, kSuccessColor};
        case 3:
        case 4: return {kFailedKey, kFailedColor};
        default: return {std::nullopt, "#FFFFFF"};
    }
}

engine::Color QzBonusPoolRecordView::String2Color(const std::string& html) {
    // A text that does not read leaves transparent black.
    return engine::render::ParseHtmlColor(html).value_or(engine::Color(0, 0, 0, 0));
}

// Returns a copy, so a later request that replaces the model's record does not change a page
// already open. A derived page can override this to show a record from elsewhere.
std::optional<QzInvitationAdWithdrawRecord> QzBonusPoolRecordView::ModelRecord() const {
    return QzBonusPoolRecordModel::Instance().commonData;
}

void QzBonusPoolRecordView::Start() {
    _withdrawRecord = ModelRecord();
    // The click handler holds a reference that it tests when the click arrives, instead of relying
    // on the page still being there.
    engine::Ref<QzBonusPoolRecordView> self(this);
    if (close) close->onClick().AddListener([self] { if (self) self->CloseView(); });
    RefreshView();
}

// Can be called again at any time: old rows go first and new ones are built from _withdrawRecord.
// Clearing comes before the record check, so a page without a record shows the titles alone and no
// stale rows.
void QzBonusPoolRecordView::RefreshView() {
    if (!RecordItemContent) return;
    engine::Transform* content = RecordItemContent->transform();
    // The first child (the column titles) stays.
    QzViewLayout::ClearRows(RecordItemContent.get());
    if (!_withdrawRecord || !RecordItem) return;
    const auto& language = LanguageManager::Ins();
    // The three texts are looked up once per refresh and reused for all rows.
    const std::string review = language.GetTextByKey(kReviewKey), success = language.GetTextByKey(kSuccessKey),
                      failed = language.GetTextByKey(kFailedKey);
    for (const auto& bean : _withdrawRecord->beanList) {
        GameObject* row = engine::Instantiate(RecordItem, content, false, "RecordItem");
        if (auto* time = ChildText(row, kTimeChild)) time->SetText(bean.ctime);
        // The amount arrives as text, is parsed to a number and formatted again. The prefix and
        // the record's symbol go in front, so with the symbol "$" the text starts with "+$".
        if (auto* amount = ChildText(row, kAmountChild))
            amount->SetText(kAmountPrefix + _withdrawRecord->symbol +
                            QzSDK::DoubleExtensions::ToCurrencyString(
                                QzSDK::DoubleExtensions::ParseToDouble(bean.amount), true));
        row->SetActive(true);
        if (auto* status = ChildText(row, kStatusChild)) {
            Status s = StatusOf(bean.transferStatus);
            // Keys are compared by content, and anything that is neither review nor success falls
            // through to the failed text. A further key added to StatusOf needs its own branch
            // here.
            status->SetText(!s.key ? std::string() : *s.key == kReviewKey ? review : *s.key == kSuccessKey ? success : failed);
            status->SetColor(String2Color(s.color));
        }
    }
}

// A locked page ignores the close button.
void QzBonusPoolRecordView::CloseView() {
    if (!isLockView) Destroy();
}

void QzBonusPoolRecordView::BuildTemplate(GameObject& root) {
    QzViewLayout::PageCanvas(root);
    auto* page = root.AddComponent<QzBonusPoolRecordView>();
    page->sceneType = ExtendsSceneType::BonusPoolRecord;
    BuildPage(root, page, kTitleKey);
}

// Kept apart from BuildTemplate so that a derived page can pass its own component and title and
// get the same layout.
void QzBonusPoolRecordView::BuildPage(GameObject& root, QzBonusPoolRecordView* page, const char* titleKey) {
    QzViewLayout::Cover(&root, "Dim", QzViewLayout::kDim, true);

    GameObject* panel =
        QzViewLayout::Panel(&root, "Panel", {kPanelWidth, kPanelHeight}, {0, 0}, QzViewLayout::kCard, 56)->gameObject();
    // The title's centre is at 1500 / 2 - 90 = 660, so it covers 610 to 710. The list below is
    // 1500 - 220 = 1280 high around -70, from -710 to 570, which leaves 40 units under the title
    // and 40 above the panel's bottom edge.
    QzViewLayout::Title(panel, titleKey, 58, QzViewLayout::kInk, {700, 100}, {0, kPanelHeight / 2 - 90});

    page->close = QzViewLayout::CloseButton(panel, "CloseButton", {kPanelWidth / 2 - 70, kPanelHeight / 2 - 70});

    // The list: a clipped scroll view whose content grows with its rows.
    const auto list = QzViewLayout::ScrollList(panel, "List", {kListWidth, kPanelHeight - 220}, {0, -70},
                                               "RecordItemContent");
    page->RecordItemContent = list.content;

    // The column titles: the container's first child.
    GameObject* header = QzViewLayout::Node(list.content, "Header", {kListWidth, 80});
    Rows(header, 80);
    const char* headerKeys[] = {"record_time", "record_amount", "record_status"};
    const float headerX[] = {kTimeX, kAmountX, kStatusX};
    const float headerWidth[] = {kTimeWidth, kAmountWidth, kStatusWidth};
    const TextAnchor headerAnchor[] = {TextAnchor::MiddleLeft, TextAnchor::MiddleCenter, TextAnchor::MiddleRight};
    // Reusing the row's centres, widths and anchors keeps each title above its column. The labels
    // start empty and take their text from the LanguageText key.
    for (int i = 0; i < 3; ++i) {
        auto* label = Column(header, headerKeys[i], headerX[i], headerWidth[i], 32, kHeaderInk, headerAnchor[i]);
        label->gameObject()->AddComponent<LanguageText>()->LanguageKey = headerKeys[i];
    }
    // The row template is a function, run for each row that RefreshView instantiates, not a hidden
    // object in the list.
    page->RecordItem = BuildRow;
}

}  // namespace Zorvik::Marlo::QzSDKExtends
