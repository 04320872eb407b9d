#include "sdk/core/pages/QzEntrance.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/ui/Button.h"
#include "sdk/core/startup/QzSDK.h"

namespace Zorvik::Marlo::QzSDK {

namespace {
std::map<SceneType, std::function<void()>>& Openers() {
    static std::map<SceneType, std::function<void()>> openers;
    return openers;
}
engine::StaticReset resetOpeners([] { Openers().clear(); });
}  // namespace

void QzEntrance::SetOpener(SceneType type, std::function<void()> open) { Openers()[type] = std::move(open); }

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
    auto it = Openers().find(sceneType);
    if (it == Openers().end() || !it->second) {
        engine::Log::Warning("[QzEntrance] {} has no model to open", SceneTypeName(sceneType));
        return;
    }
    auto open = it->second;
    open();
}

}  // namespace Zorvik::Marlo::QzSDK
