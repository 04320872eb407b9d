/*
 * Drives the tree's entrance button: FlushUI switches the object on or off with the event, and the
 * badge follows the stored shake chances. showTips says whether the badge may show: opening the
 * page clears it, and a growth reported by the model sets it again. The subscription lasts from
 * OnEnable to OnDisable, so a disabled entrance is not called.
 */
#include "sdk/extends/holiday/QzChristmasTaskEntrance.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "sdk/extends/framework/QzSDKExtends.h"
#include "sdk/extends/framework/SDKExtendsReport.h"
#include "sdk/extends/framework/SDKExtendsReportEvent.h"
#include "sdk/extends/holiday/QzChristmasTaskModel.h"

namespace Zorvik::Marlo::QzSDKExtends {

using Ev = SDKExtendsReportEvent;
using M = QzChristmasTaskModel;

void QzChristmasTaskEntrance::Awake() {
    // Parts already assigned, as Place does, are kept; the search by child name serves an entrance
    // built some other way.
    if (!light)
        if (auto* go = gameObject()->FindChild(kLightName)) light = engine::Ref<engine::ui::Animation>(go->GetComponent<engine::ui::Animation>());
    if (!tips)
        if (auto* go = gameObject()->FindChild(kTipsName)) tips = engine::Ref<engine::GameObject>(go);
    if (auto* button = GetComponent<engine::ui::Button>()) {
        engine::Ref<QzChristmasTaskEntrance> self(this);
        button->onClick().AddListener([self] {
            if (auto* entrance = self.get()) entrance->OpenView();
        });
    }
    // If the SetActive inside FlushUI is what wakes this object, that call is still running and
    // will report and show the badge itself. A second one from here would report tree_icon_show
    // twice.
    if (!flushing_) FlushUI();
}

void QzChristmasTaskEntrance::OnEnable() {
    engine::Ref<QzChristmasTaskEntrance> self(this);
    subscription_ = M::Instance().SubscribeShakeTimeUpdate([self](int time) {
        if (auto* entrance = self.get()) entrance->UpdateShakeTime(time);
    });
}

void QzChristmasTaskEntrance::OnDisable() {
    // The model's keys start at 1, so 0 can stand for no subscription.
    if (subscription_) M::Instance().UnsubscribeShakeTimeUpdate(subscription_);
    subscription_ = 0;
}

void QzChristmasTaskEntrance::FlushUI() {
    const bool on = QzSDKExtends::SceneEntrance(ExtendsSceneType::ChristmasTask);
    flushing_ = true;
    gameObject()->SetActive(on);
    flushing_ = false;
    if (!on) return;
    SDKExtendsReport::Report(Ev::tree_icon_show);
    ShowTips();
}

// Once showTips is false a plain refresh leaves the badge alone, so one cleared by opening the
// page doesn't come back until UpdateShakeTime sets the flag again. This method only turns the
// badge on; OpenView turns it off.
void QzChristmasTaskEntrance::ShowTips() {
    if (!showTips) return;
    showTips = M::CanShakeTimes() > 0;
    if (showTips) SetBadge(true);
}

// The count passed in isn't needed: the model stores the new value before it calls its listeners,
// and ShowTips reads it from there.
void QzChristmasTaskEntrance::UpdateShakeTime(int) {
    showTips = true;
    ShowTips();
}

void QzChristmasTaskEntrance::OpenView() {
    SDKExtendsReport::Report(Ev::tree_icon_click);
    M::Instance().Show(nullptr);
    if (showTips) {
        showTips = false;
        SetBadge(false);
    }
}

void QzChristmasTaskEntrance::SetBadge(bool on) {
    if (auto* l = light.get()) {
        l->gameObject()->SetActive(on);
        l->SetEnabled(on);
    }
    if (auto* t = tips.get()) t->SetActive(on);
}

QzChristmasTaskEntrance* QzChristmasTaskEntrance::Place(engine::GameObject* parent, engine::Vector2 position) {
    using QzSDK::QzViewLayout;
    using engine::render::SpriteFactory;
    auto* face = QzViewLayout::Panel(parent, "ChristmasTaskEntrance", {kSize, kSize}, position,
                                     engine::Color::FromRGB(0x1E8449), kSize / 2);
    engine::GameObject* go = face->gameObject();
    // The object stays off while its parts are added and comes on in the closing FlushUI, when
    // light and tips are already set.
    go->SetActive(false);
    go->AddComponent<engine::ui::Button>();
    auto* glow = QzViewLayout::Panel(go, kLightName, {kSize + 24, kSize + 24}, {}, engine::Color(1, 0.85f, 0.3f, 0.5f),
                                     kSize / 2 + 12);
    // Glow, tree and marker ignore taps so that presses reach the button on the parent.
    glow->SetRaycastTarget(false);
    glow->transform()->SetAsFirstSibling();
    glow->gameObject()->AddComponent<engine::ui::Animation>()->SetEnabled(false);
    glow->gameObject()->SetActive(false);
    auto* tree = QzViewLayout::Node(go, "Tree", {96, 96})->AddComponent<engine::ui::Image>();
    tree->SetSprite(SpriteFactory::MakeIcon(SpriteFactory::Icon::Star, 128));
    tree->SetColor(engine::Color::FromRGB(0xFFE14D));
    tree->SetRaycastTarget(false);
    // The marker's centre is at 75 - 14 = 61 on both axes, so with its width of 40 it reaches to
    // 81 and sticks out 6 units past the button's edge.
    auto* badge = QzViewLayout::Node(go, kTipsName, {40, 40}, {kSize / 2 - 14, kSize / 2 - 14})->AddComponent<engine::ui::Image>();
    badge->SetSprite(SpriteFactory::Circle(64));
    badge->SetColor(engine::Color::FromRGB(0xE74C3C));
    badge->SetRaycastTarget(false);
    badge->gameObject()->SetActive(false);
    auto* entrance = go->AddComponent<QzChristmasTaskEntrance>();
    entrance->light = engine::Ref<engine::ui::Animation>(glow->gameObject()->GetComponent<engine::ui::Animation>());
    entrance->tips = engine::Ref<engine::GameObject>(badge->gameObject());
    entrance->FlushUI();
    return entrance;
}

}  // namespace Zorvik::Marlo::QzSDKExtends
