#include "sdk/extends/framework/QzExtendsEntrance.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Statics.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Button.h"
#include "sdk/extends/framework/QzSDKExtends.h"
#include "sdk/rewards/withdraw/QzWithdrawUtils.h"

namespace Zorvik::Marlo::QzSDKExtends {

namespace {

struct Registry {
    std::map<ExtendsSceneType, QzExtendsEntrance::Row> rows;
    std::map<ExtendsSceneType, std::function<void()>> opens;
};

Registry& Registered() {
    static Registry registry;
    return registry;
}
engine::StaticReset resetEntrances([] { Registered() = Registry{}; });

}  // namespace

void QzExtendsEntrance::RegisterRow(ExtendsSceneType type, Row row) { Registered().rows[type] = std::move(row); }

void QzExtendsEntrance::RegisterOpen(ExtendsSceneType type, std::function<void()> open) {
    Registered().opens[type] = std::move(open);
}

bool QzExtendsEntrance::Open(ExtendsSceneType type) {
    auto it = Registered().opens.find(type);
    if (it == Registered().opens.end() || !it->second) return false;
    auto open = it->second;  // the open may register again
    open();
    return true;
}

void QzExtendsEntrance::Awake() {
    FindBadge();
    if (auto* button = GetComponent<engine::ui::Button>()) {
        engine::Ref<QzExtendsEntrance> self(this);
        button->onClick().AddListener([self] {
            if (auto* entrance = self.get()) entrance->OpenView();
        });
    }
    // Made active by its own refresh, the button has just been refreshed.
    if (!flushing_) FlushUI();
}

void QzExtendsEntrance::FindBadge() {
    if (!light)
        if (auto* go = gameObject()->FindChild(kLightName)) light = go->GetComponent<engine::ui::Animation>();
    if (!tips) tips = gameObject()->FindChild(kTipsName);
}

void QzExtendsEntrance::FlushUI() {
    bool on = QzSDKExtends::SceneEntrance(sceneType);
    flushing_ = true;
    gameObject()->SetActive(on);
    flushing_ = false;
    if (!on) return;
    auto it = Registered().rows.find(sceneType);
    if (it == Registered().rows.end() || !it->second.show) return;
    auto show = it->second.show;
    show(*this);
}

void QzExtendsEntrance::OpenView() {
    auto it = Registered().rows.find(sceneType);
    if (it == Registered().rows.end() || !it->second.click) return;
    auto click = it->second.click;
    click(*this);
}

void QzExtendsEntrance::ShowBadge() {
    FindBadge();
    if (auto* l = light.get()) {
        l->gameObject()->SetActive(true);
        l->SetEnabled(true);
    }
    if (auto* t = tips.get()) t->SetActive(true);
}

void QzExtendsEntrance::HideBadge() {
    FindBadge();
    if (auto* l = light.get()) {
        l->gameObject()->SetActive(false);
        l->SetEnabled(false);
    }
    if (auto* t = tips.get()) t->SetActive(false);
}

void QzExtendsEntrance::ShowPointsMallTips() {
    if (engine::Prefs::GetInt(kPointsMallTipsKey, 0) == 1) return;
    engine::Ref<QzExtendsEntrance> self(this);
    QzSDK::QzWithdrawUtils::GetWithdrawRecord(
        QzSDK::QzWithdrawType::new_user_envelope,
        [self](const QzSDK::QzWithdrawUtils::Record& record) {
            if (record.beanList.empty() || !record.beanList.front().paidOut()) return;
            engine::Prefs::SetInt(kPointsMallTipsKey, 1);
            if (auto* entrance = self.get()) entrance->ShowBadge();
        },
        nullptr);
}

void QzExtendsEntrance::HidePointsMallTips() { HideBadge(); }

void QzExtendsEntrance::ShowTips() {
    if (!showTips) return;
    showTips = !itemDic.empty();
    if (!showTips) return;
    ShowBadge();
}

void QzExtendsEntrance::ClearIntegralWallTips() {
    if (!showTips) return;
    showTips = false;
    engine::Prefs::SetString(kItemDicKey, nlohmann::json(itemDic).dump());
    FindBadge();
    if (auto* l = light.get()) l->SetEnabled(false);
    if (auto* t = tips.get()) t->SetActive(false);
}

}  // namespace Zorvik::Marlo::QzSDKExtends
