/*
 * Links entrance buttons to their features through one shared table of openers. SetOpener fills it
 * by scene type, and a tap looks its opener up at that moment, so an opener may be set after the
 * button wakes.
 */
#include "sdk/core/pages/QzEntrance.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "sdk/core/startup/QzSDK.h"

namespace Zorvik::Marlo::QzSDK {

void QzEntrance::SetOpener(SceneType type, std::function<void()> open) {
    // Changes a copy and stores it whole; a second opener for the same type replaces the first.
    Openers openers = Openers::Get();
    openers.byType[type] = std::move(open);
    Openers::Set(std::move(openers));
}

void QzEntrance::Awake() {
    if (auto* button = GetComponent<engine::ui::Button>()) {
        engine::Ref<QzEntrance> self(this);
        button->onClick().AddListener([self] {
            if (auto* entrance = self.get()) entrance->OpenView();
        });
    }
    FlushUI();
}

void QzEntrance::FlushUI() { gameObject()->SetActive(QzSDK::SceneEntrance(sceneType)); }

void QzEntrance::OpenView() {
    switch (sceneType) {
        case SceneType::Slot:
        case SceneType::Turntable:
        case SceneType::ScratchCard:
            break;
        default:
            return;
    }
    const auto& openers = Openers::Get().byType;
    auto it = openers.find(sceneType);
    if (it == openers.end() || !it->second) {
        engine::Log::Warning("[QzEntrance] {} has no model to open", SceneTypeName(sceneType));
        return;
    }
    // Copied because the opener may itself call SetOpener, which replaces the table `it` points
    // into.
    auto open = it->second;
    open();
}

}  // namespace Zorvik::Marlo::QzSDK
