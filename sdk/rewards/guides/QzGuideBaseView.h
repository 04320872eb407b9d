#pragma once
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Forward.h"
#include "sdk/core/pages/QzCommonView.h"

namespace Zorvik::Marlo::QzSDK {

// Shared mechanics of the guide pages: a guide dims the page below it (its own canvas at the
// page order P) and lifts single controls of that page above the dim layer by giving them a
// canvas of their own with a higher order; a lifted button also gets a raycaster so it takes
// taps. The step that ends a lift removes the canvas and the raycaster, whether the guide added
// them or they were there before.
class QzGuideBaseView : public QzCommonView {
public:
    static constexpr float kHandScale = 0.75f;
    static constexpr float kHandPulseSeconds = 0.8f;

    // Registers `Guide`'s template (Guide::BuildTemplate under Guide::kTemplatePath) once.
    template <typename Guide>
    static void RegisterTemplateOnce() {
        if (engine::Resources::HasTemplate(Guide::kTemplatePath)) return;
        engine::Resources::RegisterTemplate(Guide::kTemplatePath,
                                            [](engine::GameObject& root) { Guide::BuildTemplate(root); });
    }

    template <typename T>
    static T* AddMissingComponent(engine::GameObject* target) {
        if (!target) return nullptr;
        if (auto* c = target->GetComponent<T>()) return c;
        return target->AddComponent<T>();
    }
    // Gives `go` a canvas (its own or a new one) with override sorting at canvasLayer + 1.
    static void AddCanvasComponent(engine::GameObject* go, int canvasLayer);
    static void AddRaycaster(engine::GameObject* go);
    // Disables and removes the raycaster, then the canvas, of `go`.
    static void RemoveCanvasComponent(engine::GameObject* go);
    // The order of the nearest canvas at or above `go`; 0 without one.
    static int SortingOrderAbove(const engine::GameObject* go);
    // The endless pulse of a pointing hand.
    static void StartHandPulse(engine::Transform* hand);

    // The order of this guide page's canvas.
    int PageOrder() const;
    // Activates `go` and lifts it to P + addLayer + 1.
    void ShowObject(engine::GameObject* go, int addLayer);
    // Lifts `btn` to P + 1 and takes over its next tap: the button's own handlers run first,
    // then `onClick` (skipped when this guide is gone by then), then the lift is removed and
    // the button gets its own click event back.
    void ShowButton(engine::ui::Button* btn, std::function<void()> onClick);

    // The host page the guide stands over: when it goes (destroyed or hidden) the guide goes
    // with it, so a guide never outlives the page it leads through.
    void SetHost(engine::GameObject* host);

protected:
    void Update() override;

private:
    engine::Ref<engine::GameObject> host_;
    bool hasHost_ = false;
};

}  // namespace Zorvik::Marlo::QzSDK
