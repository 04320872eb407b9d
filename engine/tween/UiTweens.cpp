/*
 * Builds tweens for UI properties from a getter, a setter and an end value, and registers them
 * with DOTween. The getter isn't read at the call but when the tween starts up, so a change made
 * before then becomes the starting point. A null target logs a warning and gives back an empty
 * handle.
 */
#include "engine/tween/UiTweens.h"

#include "engine/core/Log.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine::tween {

namespace {

bool Missing(const void* target, const char* what) {
    if (target) return false;
    Log::Warning("tween: {} without a target does nothing", what);
    return true;
}

}  // namespace

Tween DOColor(ui::Graphic* graphic, Color to, float d) {
    if (Missing(graphic, "DOColor")) return {};
    Ref<ui::Graphic> g = graphic;
    return DOTween::Register(detail::MakeTweener<Color>(
        graphic, [g] { return g ? g->color() : Color{}; },
        [g](Color c) {
            // OnStart can run between the tween's target check and this write, so the reference is
            // tested again.
            if (g) g->SetColor(c);
        },
        to, d));
}

Tween DOFade(ui::Graphic* graphic, float alpha, float d) {
    if (Missing(graphic, "DOFade")) return {};
    Ref<ui::Graphic> g = graphic;
    return DOTween::Register(detail::MakeTweener<float>(
        graphic, [g] { return g ? g->alpha() : 0.0f; },
        [g](float a) {
            if (g) g->SetAlpha(a);
        },
        alpha, d));
}

Tween DOFade(ui::CanvasGroup* group, float alpha, float d) {
    if (Missing(group, "DOFade")) return {};
    Ref<ui::CanvasGroup> g = group;
    return DOTween::Register(detail::MakeTweener<float>(
        group, [g] { return g ? g->alpha() : 0.0f; },
        [g](float a) {
            if (g) g->SetAlpha(a);
        },
        alpha, d));
}

Tween DOFillAmount(ui::Image* image, float amount, float d) {
    if (Missing(image, "DOFillAmount")) return {};
    Ref<ui::Image> i = image;
    return DOTween::Register(detail::MakeTweener<float>(
        image, [i] { return i ? i->fillAmount() : 0.0f; },
        [i](float a) {
            // The amount isn't limited here: on a fill from 0 to 1, an ease that overshoots to 1.1
            // passes 1.1 on.
            if (i) i->SetFillAmount(a);
        },
        amount, d));
}

}  // namespace engine::tween
