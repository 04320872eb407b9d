#include "sdk/extends/offerwall/QzIntegralWallRuleModel.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageManager.h"
#include "sdk/core/pages/QzViewLayout.h"

namespace Zorvik::Marlo::QzSDKExtends {

void QzIntegralWallRuleModel::Show(Listener listener) {
    OpenFeature(std::move(listener), ExtendsSceneType::IntegralWallRule, ExtendsSceneType::IntegralWallRule);
}

void QzIntegralWallRuleModel::ReqStar(Callback success, Callback fail) {
    SetReqCallBack(std::move(success), std::move(fail));
    ShowView();
}

void QzIntegralWallRuleView::Start() {
    auto& language = LanguageManager::Ins();
    if (auto* t = des0.get()) t->SetText(kPrefix0 + language.GetTextByKey(kRule0Key));
    if (auto* t = des1.get()) t->SetText(kPrefix1 + language.GetTextByKey(kRule1Key));
    engine::Ref<QzIntegralWallRuleView> self(this);
    if (auto* b = close.get()) b->onClick().AddListener([self] {
        if (self && !self->isLockView) self->Destroy();
    });
}

void QzIntegralWallRuleView::BuildTemplate(engine::GameObject& root) {
    using engine::render::SpriteFactory;
    using QzSDK::QzViewLayout;
    QzViewLayout::PageCanvas(root);
    QzViewLayout::Cover(&root, "Dim", QzViewLayout::kDim, true);
    engine::GameObject* panel = QzViewLayout::Panel(&root, "Panel", {900, 820}, {0, 0}, QzViewLayout::kCard, 48)->gameObject();
    QzViewLayout::Title(panel, kTitleKey, 56, QzViewLayout::kInk, {700, 100}, {0, 320});
    auto* d0 = QzViewLayout::Label(panel, "des0", "", 38, QzViewLayout::kInk, {780, 240}, {0, 110},
                                   engine::ui::TextAnchor::UpperLeft);
    auto* d1 = QzViewLayout::Label(panel, "des1", "", 38, QzViewLayout::kInk, {780, 240}, {0, -180},
                                   engine::ui::TextAnchor::UpperLeft);
    auto* closeBody = QzViewLayout::Panel(panel, "CloseButton", {96, 96}, {380, 340}, QzViewLayout::kCardButton, 48);
    auto* closeButton = closeBody->gameObject()->AddComponent<engine::ui::Button>();
    auto* cross = QzViewLayout::Node(closeBody->gameObject(), "Icon", {44, 44})->AddComponent<engine::ui::Image>();
    cross->SetSprite(SpriteFactory::MakeIcon(SpriteFactory::Icon::Cross, 64));
    cross->SetColor(QzViewLayout::kInk);
    cross->SetRaycastTarget(false);
    auto* page = root.AddComponent<QzIntegralWallRuleView>();
    page->sceneType = ExtendsSceneType::IntegralWallRule;
    page->des0 = d0;
    page->des1 = d1;
    page->close = closeButton;
}

}  // namespace Zorvik::Marlo::QzSDKExtends
