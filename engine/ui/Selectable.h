#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventInterfaces.h"

namespace engine::ui {

class Graphic;

// Base of interactive controls: an interactable flag (combined with the CanvasGroups above),
// and an optional colour-tint transition of a target graphic by pointer state. The tint goes
// to Graphic::tint(), so it never overwrites a colour set by code or tweens.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint };
    enum class State { Normal, Highlighted, Pressed, Disabled };
    struct ColorBlock {
        Color normalColor = Color::white();
        Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
        Color pressedColor{0.78f, 0.78f, 0.78f, 1};
        Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
        float colorMultiplier = 1;
    };

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // Own flag, active and enabled, and every CanvasGroup above allows interaction.
    bool IsInteractable() const;

    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void SetTargetGraphic(Graphic* g);
    Transition transition() const { return transition_; }
    void SetTransition(Transition t);
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& c);

    State currentState() const;
    bool isPointerDown() const { return pointerDown_; }
    bool isPointerInside() const { return pointerInside_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void ApplyTransition();

private:
    bool interactable_ = true;
    Ref<Graphic> targetGraphic_;
    bool targetSet_ = false;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    bool pointerDown_ = false;
    bool pointerInside_ = false;
    bool lastInteractable_ = true;
    mutable CanvasGroup::Chain groups_;  // asked every frame
};

}  // namespace engine::ui
