#pragma once
#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

// A clickable control: onClick runs on a left click released over the same button, and on
// Press(), when the button is interactable (own flag and every CanvasGroup above).
// The whole click event can be swapped out and put back (guides borrow a button's click):
//     auto saved = button->SetOnClick({});   ...   button->SetOnClick(std::move(saved));
class Button : public Selectable, public IPointerClickHandler {
public:
    using ButtonClickedEvent = Event<>;

    ButtonClickedEvent& onClick() { return onClick_; }
    // Replaces the click event, answering the previous one.
    ButtonClickedEvent SetOnClick(ButtonClickedEvent event);

    // A programmatic click (ignored when not interactable).
    void Press();
    void OnPointerClick(PointerEventData& eventData) override;

private:
    ButtonClickedEvent onClick_;
};

}  // namespace engine::ui
