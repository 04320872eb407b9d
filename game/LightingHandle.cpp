/*
 * Stretches a link image between two points and moves the second toward the target frame by frame,
 * raising arrived when it gets there.
 */
#include "game/LightingHandle.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiNode.h"
#include "game/Art.h"
#include "game/PanelGame.h"

// The image is placed from the positions read at the start, before point2 moves, so it trails the
// point by one step. The angle and the midpoint use world positions, the length anchored ones,
// because the size is in canvas units.
void LightingHandle::Update() {
    if (!point1 || !point2) return;
    engine::Vector3 a = point1->position(), b = point2->position();
    engine::Vector2 d = a.xy() - b.xy();
    transform()->SetEulerAngles({0, 0, std::atan2(d.y, d.x) * engine::Mathf::Rad2Deg});
    if (auto* rt = rectTransform()) {
        float length = engine::Vector2::Distance(point1->anchoredPosition(), point2->anchoredPosition());
        rt->SetSizeDelta({length, 64});
    }
    transform()->SetPosition((a + b) * 0.5f);

    engine::Vector2 to = target.xy() - b.xy();
    float dist = to.magnitude();
    // A step that would reach or pass the target snaps to it, and the test for 0 avoids a division
    // by zero. With a step of 0.3 and a distance of 1, the distance left is 0.7, 0.4, 0.1 and then
    // 0.
    engine::Vector3 next = dist <= maxDistanceDelta || dist == 0
                               ? engine::Vector3(target.x, target.y, b.z)
                               : engine::Vector3(b.x + to.x / dist * maxDistanceDelta, b.y + to.y / dist * maxDistanceDelta, b.z);
    point2->SetPosition(next);
    if (std::fabs(next.x - target.x) < 0.01f && std::fabs(next.y - target.y) < 0.01f) arrived = true;
}

// The end points are destroyed explicitly, so they go with the link even if they no longer sit
// under it.
void LightingHandle::OnDestroy() {
    if (point1) engine::Destroy(point1->gameObject());
    if (point2) engine::Destroy(point2->gameObject());
}

void LightingHandle::RegisterTemplate() {
    engine::Resources::RegisterTemplate(PanelGame::kLinkTemplate, [](engine::GameObject& root) {
        auto link = engine::ui::UiNode(&root).Anchor({0.5f, 0.5f}).Size({0, 64}).Image(Art::Link());
        link.Get<engine::ui::Image>()->SetRaycastTarget(false);
        auto p1 = link.Child("Point1").Anchor({0.5f, 0.5f}).Size({72, 72}).Image(Art::Glow(64), engine::Color(1, 0.95f, 0.6f, 1));
        auto p2 = link.Child("Point2").Anchor({0.5f, 0.5f}).Size({72, 72}).Image(Art::Glow(64), engine::Color(1, 0.95f, 0.6f, 1));
        p1.Get<engine::ui::Image>()->SetRaycastTarget(false);
        p2.Get<engine::ui::Image>()->SetRaycastTarget(false);
        auto* handle = root.AddComponent<LightingHandle>();
        handle->point1 = p1.rect();
        handle->point2 = p2.rect();
        handle->image = link.Get<engine::ui::Image>();
    });
}
