#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Image;
}

// The glowing link the same-colour booster draws from ball to ball: point1 stays, point2
// travels to `target`, and the stretched image spans the two.
class LightingHandle : public engine::Component {
public:
    engine::Ref<engine::RectTransform> point1;
    engine::Ref<engine::RectTransform> point2;
    engine::Ref<engine::ui::Image> image;
    engine::Vector3 target;
    bool arrived = false;
    float maxDistanceDelta = 0.3f;  // world units per frame

    static void RegisterTemplate();

protected:
    void Update() override;
    void OnDestroy() override;
};
