/*
 * Builds the announcement dialogue and runs it. BuildTemplate lays out a panel that grows with its
 * text and stores the controls on the page; Start then wires them and fills in the model's
 * announcement. The tick is held in isHide while the page is open and reaches the device's storage
 * only on closing.
 */
#include "sdk/extends/notices/QzAnnounceView.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "foundation/LanguageText.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "sdk/extends/notices/QzAnnounceModel.h"

namespace Zorvik::Marlo::QzSDKExtends {

namespace {

using engine::GameObject;
using engine::render::SpriteFactory;
using QzSDK::QzViewLayout;

// The panel's width less its side padding of 60 on each side leaves the text width: 900 - 120 =
// 780. Change them together.
constexpr float kPanelWidth = 900;
constexpr float kTextWidth = 780;

// The panel's layout group sets its children's heights, so a fixed row states its height as a
// preference; the size given to the node alone would not hold.
engine::ui::LayoutElement* Rows(GameObject* go, float height) {
    auto* element = go->AddComponent<engine::ui::LayoutElement>();
    element->preferredHeight = height;
    return element;
}

}  // namespace

void QzAnnounceView::Start() {
    // The listeners hold this handle and test it before use, so a click that arrives once the page
    // is gone does nothing.
    engine::Ref<QzAnnounceView> self(this);
    if (close) close->onClick().AddListener([self] { if (self) self->OnClose(); });
    if (btnHide) btnHide->onClick().AddListener([self] { if (self) self->OnHide(); });
    const auto& announce = QzAnnounceModel::Instance().popUpAnnounce;
    if (des) des->SetText(announce ? announce->content : std::string());
    if (tips) tips->SetActive(isHide);
    // The dialogue fits the text at once, not a frame later.
    if (des)
        if (GameObject* parent = des->gameObject()->parent())
            engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(parent->rectTransform());
}

// Only flips the tick on screen. Ticking and unticking before closing therefore leaves no mark.
void QzAnnounceView::OnHide() {
    isHide = !isHide;
    if (tips) tips->SetActive(isHide);
}

// While the page is locked the click is ignored. Otherwise the mark is stored from the model's
// text before the page is destroyed, and only when the tick is set; closing without it lets the
// same text show again.
void QzAnnounceView::OnClose() {
    if (isLockView) return;
    const auto& announce = QzAnnounceModel::Instance().popUpAnnounce;
    if (isHide && announce) QzAnnounceModel::MarkSeen(announce->content);
    Destroy();
}

void QzAnnounceView::BuildTemplate(GameObject& root) {
    QzViewLayout::PageCanvas(root);
    auto* page = root.AddComponent<QzAnnounceView>();
    page->sceneType = ExtendsSceneType::Announce;
    QzViewLayout::Cover(&root, "Dim", QzViewLayout::kDim, true);

    GameObject* panel = QzViewLayout::Panel(&root, "Panel", {kPanelWidth, 400}, {0, 0}, QzViewLayout::kCard, 56)->gameObject();
    auto* layout = panel->AddComponent<engine::ui::VerticalLayoutGroup>();
    layout->padding = {60, 60, 44, 40};
    layout->spacing = 24;
    layout->childAlignment = engine::ui::TextAnchor::UpperCenter;
    layout->childControlWidth = true;
    layout->childControlHeight = true;
    layout->childForceExpandWidth = true;
    // Rows keep their preferred heights and are not stretched to share spare space.
    layout->childForceExpandHeight = false;
    auto* fitter = panel->AddComponent<engine::ui::ContentSizeFitter>();
    // The height of 400 given above is only a start. The padding (44 + 40), two fixed rows of 80
    // and two gaps of 24 make 292, and the text's height is added: a text 300 high gives a panel
    // of 592.
    fitter->verticalFit = engine::ui::ContentSizeFitter::FitMode::PreferredSize;

    auto* title = QzViewLayout::Title(panel, kTitleKey, 58, QzViewLayout::kInk, {kTextWidth, 80});
    Rows(title->gameObject(), 80);

    // This label gets no fixed height through Rows, unlike its neighbours, so its content decides
    // how tall the dialogue is.
    page->des = QzViewLayout::Label(panel, "Des", "", 42, QzViewLayout::kSoftInk, {kTextWidth, 60}, {},
                                    engine::ui::TextAnchor::UpperLeft);
    page->des->SetLineSpacing(1.15f);

    // The tick row: a box with its mark, and what it means.
    GameObject* row = QzViewLayout::Node(panel, "HideRow", {kTextWidth, 80});
    Rows(row, 80);
    page->btnHide = row->AddComponent<engine::ui::Button>();
    auto* hit = row->AddComponent<engine::ui::Image>();
    // Fully transparent, but still a target for touches, so the whole row works as the button and
    // not just the box.
    hit->SetColor(engine::Color(0, 0, 0, 0));
    // Positions are from the row's centre: -390 + 30 = -360 puts the 60-wide box flush with the
    // left edge, ending at -330. The label below, 690 wide and centred at 45, starts at -300,
    // which leaves a gap of 30.
    auto* box = QzViewLayout::Panel(row, "Box", {60, 60}, {-kTextWidth / 2 + 30, 0}, QzViewLayout::kCardButton, 14);
    // The box, the mark and the label let touches through to the row's button.
    box->SetRaycastTarget(false);
    auto* mark = QzViewLayout::Node(box->gameObject(), "Tips", {48, 48})->AddComponent<engine::ui::Image>();
    mark->SetSprite(SpriteFactory::MakeIcon(SpriteFactory::Icon::Check, 64));
    mark->SetColor(QzViewLayout::kInk);
    mark->SetRaycastTarget(false);
    // Start and OnHide show or hide the check mark alone; the box around it stays visible.
    page->tips = mark->gameObject();
    auto* hide = QzViewLayout::Label(row, "Label", "", 38, QzViewLayout::kSoftInk, {kTextWidth - 90, 70}, {45, 0},
                                     engine::ui::TextAnchor::MiddleLeft);
    hide->gameObject()->AddComponent<LanguageText>()->LanguageKey = kHideKey;
    hide->SetRaycastTarget(false);

    auto* closeButton = QzViewLayout::Panel(panel, "CloseButton", {96, 96}, {0, 0}, QzViewLayout::kCardButton, 48);
    // Without this the layout group would place the button as a fourth row under the tick.
    closeButton->gameObject()->AddComponent<engine::ui::LayoutElement>()->ignoreLayout = true;
    auto* closeRect = closeButton->gameObject()->rectTransform();
    // Anchored to the panel's top right corner, the button stays there however tall the text makes
    // the panel.
    closeRect->SetAnchorMin({1, 1});
    closeRect->SetAnchorMax({1, 1});
    closeRect->SetAnchoredPosition({-64, -64});
    page->close = closeButton->gameObject()->AddComponent<engine::ui::Button>();
    auto* cross = QzViewLayout::Node(closeButton->gameObject(), "Icon", {44, 44})->AddComponent<engine::ui::Image>();
    cross->SetSprite(SpriteFactory::MakeIcon(SpriteFactory::Icon::Cross, 64));
    cross->SetColor(QzViewLayout::kSoftInk);
    cross->SetRaycastTarget(false);
}

}  // namespace Zorvik::Marlo::QzSDKExtends
