/*
 * Hooks press and release callbacks into the object's EventListener on Awake, each starting a
 * scale tween. The scales and duration are read at the time of the event, so later changes to the
 * fields take effect.
 */
#include "foundation/ButtonEventScale.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/EventListener.h"

void ButtonEventScale::Awake() {
    auto* listener = Vandro::EventListener::Get(gameObject());
    // The callbacks belong to the listener and may outlive this component, so they capture a
    // checked Ref instead of `this` and do nothing once it is gone.
    engine::Ref<ButtonEventScale> self(this);
    listener->onDown = [self](engine::GameObject* go) {
        if (self) engine::tween::DOScale(go->transform(), self->pressScale, self->scaleTime);
    };
    listener->onUp = [self](engine::GameObject* go) {
        if (self) engine::tween::DOScale(go->transform(), self->normalScale, self->scaleTime);
    };
}
