#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
namespace ui {
class Animation;
}
}  // namespace engine

namespace Zorvik::Marlo::QzSDKExtends {

// The holiday tree's entrance button: shown exactly when the event is switched on, with a
// badge (the `light` animation and the `tips` marker) while shake chances wait. Opening the
// tree page from it clears the badge until the chances grow again.
class QzChristmasTaskEntrance : public engine::Component {
public:
    static constexpr const char* kLightName = "light";
    static constexpr const char* kTipsName = "tips";
    static constexpr float kSize = 150;

    engine::Ref<engine::ui::Animation> light;
    engine::Ref<engine::GameObject> tips;
    bool showTips = true;

    void FlushUI();
    void ShowTips();
    void UpdateShakeTime(int time);
    void OpenView();

    // Builds the button (tree picture, badge) under `parent` at `position` (canvas units from
    // the parent's centre) and refreshes it: how a screen places the entrance.
    static QzChristmasTaskEntrance* Place(engine::GameObject* parent, engine::Vector2 position);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetBadge(bool on);
    int subscription_ = 0;
    bool flushing_ = false;
};

}  // namespace Zorvik::Marlo::QzSDKExtends
