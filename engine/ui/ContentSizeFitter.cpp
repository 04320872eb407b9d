/*
 * Resizes its own rect, one axis at a time, to the min or preferred size that LayoutUtility
 * reports. While enabled it is registered with the world's LayoutRebuilder, and SetDirty marks it
 * there. LayoutSignature condenses the fit modes, the current rect and the measured sizes into one
 * hash.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"

namespace engine::ui {

void ContentSizeFitter::Fit(int axis) {
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    RectTransform* rt = rectTransform();
    if (mode == FitMode::Unconstrained || !rt) return;
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(axis, size);
}

void ContentSizeFitter::SetLayoutHorizontal() { Fit(0); }
void ContentSizeFitter::SetLayoutVertical() { Fit(1); }

uint64_t ContentSizeFitter::LayoutSignature() const {
    uint64_t h = LayoutUtility::Mix(LayoutUtility::kSeed, uint64_t{4});
    // Each mode gets its own four bits: horizontal PreferredSize (2) with vertical MinSize (1)
    // gives 2 | 16 = 18, so swapping the two modes changes the value.
    h = LayoutUtility::Mix(h, static_cast<uint64_t>(horizontalFit) | (static_cast<uint64_t>(verticalFit) << 4));
    RectTransform* rt = rectTransform();
    if (!rt) return h;
    Rect r = rt->rect();
    h = LayoutUtility::Mix(h, r.width);
    h = LayoutUtility::Mix(h, r.height);
    // Only the size an axis would be fitted to is mixed in; an Unconstrained axis adds no
    // measurement.
    for (int axis = 0; axis < 2; ++axis) {
        FitMode mode = axis == 0 ? horizontalFit : verticalFit;
        if (mode == FitMode::MinSize) h = LayoutUtility::Mix(h, LayoutUtility::GetMinSize(rt, axis));
        if (mode == FitMode::PreferredSize) h = LayoutUtility::Mix(h, LayoutUtility::GetPreferredSize(rt, axis));
    }
    return h;
}

void ContentSizeFitter::SetDirty() {
    if (registered_ && gameObject()->world()) gameObject()->world()->Service<LayoutRebuilder>().MarkDirty(this);
}

void ContentSizeFitter::OnEnable() {
    if (World* w = gameObject()->world()) {
        w->Service<LayoutRebuilder>().Register(this, this);
        registered_ = true;
    }
}

void ContentSizeFitter::OnDisable() {
    // The flag pairs each Unregister with an earlier Register, since OnEnable registers nothing
    // without a world.
    if (registered_) {
        if (World* w = gameObject()->world()) w->Service<LayoutRebuilder>().Unregister(this);
        registered_ = false;
    }
}

}  // namespace engine::ui
