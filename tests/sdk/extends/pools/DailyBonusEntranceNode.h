#pragma once
#include "engine/core/GameObject.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiNode.h"
#include "sdk/extends/pools/QzDailyBonusEntrance.h"

namespace Zorvik::Marlo::QzSDKExtends::test {

// The main screen's daily-bonus button as the game lays it out: its countdown and badge, built
// hidden, then shown or not by the entrance's own check.
inline QzDailyBonusEntrance* MakeDailyBonusEntrance(engine::GameObject* canvas, engine::Vector2 at = {0, 0}) {
    auto node = engine::ui::UiNode(canvas).Child("DailyBonusButton").Anchor({0.5f, 0.5f}).Pos(at).Size({112, 112})
                    .Sliced(engine::render::SpriteFactory::White(), engine::Color(1, 1, 1, 1)).Clickable();
    auto time = node.Child("Time").Size({136, 38}).Label("", 24, engine::Color(1, 1, 1, 1));
    auto badge = node.Child("Badge").Size({24, 24});
    node.Active(false);
    auto* e = node.go()->AddComponent<QzDailyBonusEntrance>();
    e->timeTex = time.Get<engine::ui::Text>();
    e->tips = engine::Ref<engine::GameObject>(badge.go());
    e->FlushUI();
    return e;
}

}  // namespace Zorvik::Marlo::QzSDKExtends::test
