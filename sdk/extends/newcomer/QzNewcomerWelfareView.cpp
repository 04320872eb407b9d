/*
 * Builds the intro pop-up's node tree and runs the page from start to close. BuildTemplate stores
 * the nodes in the page's fields; Start then hooks the button and calls Init, which writes the
 * balance from the shared task model and the login. A press reaches OnButton, which refreshes the
 * entrance and closes through CloseView.
 */
#include "sdk/extends/newcomer/QzNewcomerWelfareView.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageText.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/extends/newcomer/NewcomerText.h"
#include "sdk/extends/newcomer/QzNewcomerWelfareEntrance.h"
#include "sdk/extends/newcomer/QzNewcomerWelfareTaskModel.h"

namespace Zorvik::Marlo::QzSDKExtends {

using engine::GameObject;
using QzSDK::QzViewLayout;

void QzNewcomerWelfareView::Start() {
    QzNewcomerWelfareEntrance::SetNewcomerWelfareGuide(1);
    // The listener captures a Ref and tests it on each press, so OnButton runs only while the Ref
    // still yields a page.
    engine::Ref<QzNewcomerWelfareView> self(this);
    if (withDrawBtn) withDrawBtn->onClick().AddListener([self] {
        if (auto* page = self.get()) page->OnButton();
    });
    Init();
}

void QzNewcomerWelfareView::Init() {
    if (bg) bg->SetActive(true);
    if (icon) icon->SetActive(false);
    // Either source may be empty: with no login the symbol is blank, with no record the amount is
    // 0.0, and the text is set all the same.
    const auto& record = QzNewcomerWelfareTaskModel::Instance().commonData;
    const auto& login = QzSDK::FrameConst::loginInfo;
    if (moneyTxt)
        moneyTxt->SetText(NewcomerText::Format(moneyStr, login ? login->accountDto.symbol : std::string(),
                                               record ? record->initAmount : 0.0));
}

void QzNewcomerWelfareView::OnButton() {
    // Comes before CloseView's lock test, so a press on a locked page still refreshes the entrance
    // although the page stays up.
    if (auto* entrance = QzNewcomerWelfareEntrance::instance()) entrance->FlushUI();
    CloseView();
}

void QzNewcomerWelfareView::CloseView() {
    // A locked page is neither destroyed nor reported as cancelled.
    if (isLockView) return;
    Destroy();
    ReportEvent_buttomClickCancel();
}

void QzNewcomerWelfareView::BuildTemplate(GameObject& root) {
    QzViewLayout::PageCanvas(root);
    auto* page = root.AddComponent<QzNewcomerWelfareView>();
    page->sceneType = ExtendsSceneType::NewcomerWelfare;
    page->mask = QzViewLayout::Cover(&root, "Mask", QzViewLayout::kDim, true)->gameObject();
    // Apart from the mask, the visible parts all hang under this panel, so Init's SetActive on bg
    // shows them together.
    GameObject* bg = QzViewLayout::Panel(&root, "Bg", {860, 900}, {0, 40}, QzViewLayout::kCard, 56)->gameObject();
    page->bg = bg;
    QzViewLayout::Title(bg, kTitleKey, 56, QzViewLayout::kInk, {760, 140}, {0, 300});
    auto* coin = QzViewLayout::Node(bg, "Coin", {200, 200}, {0, 90})->AddComponent<engine::ui::Image>();
    coin->SetSprite(engine::render::SpriteFactory::MakeIcon(engine::render::SpriteFactory::Icon::Coin, 200));
    coin->SetColor(QzViewLayout::kAccent);
    coin->SetRaycastTarget(false);
    page->moneyTxt = QzViewLayout::Label(bg, "Money", "", 110, QzViewLayout::kInk, {760, 160}, {0, -110});
    page->moneyTxt->SetFontStyle(engine::ui::FontStyle::Bold);
    auto* button = QzViewLayout::Panel(bg, "Button", {560, 130}, {0, -320}, QzViewLayout::kAccent, 65);
    auto* label = QzViewLayout::Label(button->gameObject(), "Text", "", 50, QzViewLayout::kInk, {560, 130});
    label->SetFontStyle(engine::ui::FontStyle::Bold);
    // The label covers the whole button; with its raycast off, the panel beneath takes the press.
    label->SetRaycastTarget(false);
    label->gameObject()->AddComponent<LanguageText>()->LanguageKey = kButtonKey;
    page->withDrawBtn = button->gameObject()->AddComponent<engine::ui::Button>();
    page->hand = QzViewLayout::Node(button->gameObject(), "Hand", {90, 90}, {230, -50});
    page->icon = QzViewLayout::Node(bg, "Icon", {80, 80}, {0, 0});
}

}  // namespace Zorvik::Marlo::QzSDKExtends
