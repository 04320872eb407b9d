/*
 * Resolves an object's min, preferred and flexible sizes from its enabled components, and supplies
 * the hash steps used for layout signatures. ForEachSource sorts the components into three kinds
 * of source, Pick reads one property from a source, and Winner keeps the value that prevails.
 * GetLayoutProperty runs this for a single property, while GetSizes settles all three in one walk.
 * Negative values mean "no opinion" throughout, so they never reach the result unless a caller
 * passes one as the default.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <bit>
#include <climits>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"

namespace engine::ui {

namespace {

float Pick(const LayoutElement& e, int axis, LayoutUtility::Property p) {
    switch (p) {
        case LayoutUtility::Property::Min: return axis == 0 ? e.minWidth : e.minHeight;
        case LayoutUtility::Property::Preferred: return axis == 0 ? e.preferredWidth : e.preferredHeight;
        case LayoutUtility::Property::Flexible: return axis == 0 ? e.flexibleWidth : e.flexibleHeight;
    }
    return -1;
}

float Pick(const ILayoutElement& e, int axis, LayoutUtility::Property p) {
    switch (p) {
        case LayoutUtility::Property::Min: return axis == 0 ? e.minWidth() : e.minHeight();
        case LayoutUtility::Property::Preferred: return axis == 0 ? e.preferredWidth() : e.preferredHeight();
        case LayoutUtility::Property::Flexible: return axis == 0 ? e.flexibleWidth() : e.flexibleHeight();
    }
    return -1;
}

// A graphic offers a minimum of 0, which is a real value, but -1 for flexible, which leaves that
// choice to other components.
float Pick(const Graphic& g, int axis, LayoutUtility::Property p) {
    switch (p) {
        case LayoutUtility::Property::Min: return 0;
        case LayoutUtility::Property::Preferred: return axis == 0 ? g.preferredWidth() : g.preferredHeight();
        case LayoutUtility::Property::Flexible: return -1;
    }
    return -1;
}

}  // namespace

// The highest priority with a value >= 0 wins; ties go to the larger value.
struct Winner {
    // Starts as the caller's default. The INT_MIN priority lets a usable value from any higher
    // priority replace it, even a smaller one.
    float value;
    int priority = INT_MIN;
    void Consider(float v, int p) {
        // An unset value is dropped before its priority counts, so it cannot block a
        // lower-priority source. Given 80 at priority 0, then -1, 50 and 60 at priority 1, the
        // value goes 80, 80, 50, 60.
        if (p < priority || v < 0) return;
        if (p > priority) {
            value = v;
            priority = p;
        } else if (v > value) {
            value = v;
        }
    }
};

// Calls fn(source, priority) for each enabled layout source of the object. The first
// component is always the Transform, which never is one.
template <typename Fn>
void ForEachSource(const RectTransform* rect, Fn&& fn) {
    // Passes fn three pointers of which exactly one is non-null, telling it which kind of source
    // it has.
    auto& comps = rect->gameObject()->components();
    for (size_t i = 1; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        if (!c->isActiveAndEnabled()) continue;
        // Graphics are tested first so that one which also implements ILayoutElement is reported
        // once, with its own priority, and not also with the fixed priority 0.
        if (auto* g = TypeCast<Graphic>(c)) {
            // A graphic that is also an ILayoutElement speaks for itself.
            if (auto* e = TypeCast<ILayoutElement>(g))
                fn(static_cast<const Graphic*>(nullptr), static_cast<const LayoutElement*>(nullptr), e);
            else
                fn(g, static_cast<const LayoutElement*>(nullptr), static_cast<const ILayoutElement*>(nullptr));
        } else if (auto* le = TypeCast<LayoutElement>(c)) {
            fn(static_cast<const Graphic*>(nullptr), le, static_cast<const ILayoutElement*>(nullptr));
        } else if (auto* e = TypeCast<ILayoutElement>(c)) {
            fn(static_cast<const Graphic*>(nullptr), static_cast<const LayoutElement*>(nullptr), e);
        }
    }
}

// Returns the raw winner for one property, without raising preferred to the minimum;
// GetPreferredSize does that.
float LayoutUtility::GetLayoutProperty(const RectTransform* rect, int axis, Property property, float defaultValue) {
    if (!rect) return defaultValue;
    Winner w{defaultValue};
    ForEachSource(rect, [&](const Graphic* g, const LayoutElement* le, const ILayoutElement* e) {
        if (g) w.Consider(Pick(*g, axis, property), 0);
        if (le) w.Consider(Pick(*le, axis, property), le->layoutPriority);
        if (e) w.Consider(Pick(*e, axis, property), e->layoutPriority());
    });
    return w.value;
}

// Gives the same values as GetMinSize, GetPreferredSize and GetFlexibleSize, so a change to the
// rules in one place must be made in the other too.
LayoutUtility::AxisSizes LayoutUtility::GetSizes(const RectTransform* rect, int axis) {
    if (!rect) return {};
    Winner mn{0}, pref{0}, flex{0};
    ForEachSource(rect, [&](const Graphic* g, const LayoutElement* le, const ILayoutElement* e) {
        if (g) {
            // Not a no-op, although the value is already 0: it claims priority 0, so a
            // LayoutElement with a negative layoutPriority cannot set the minimum of an object
            // with a graphic.
            mn.Consider(0, 0);
            // There is no flexible entry for graphics, so flexible stays 0 unless another
            // component sets it.
            pref.Consider(axis == 0 ? g->preferredWidth() : g->preferredHeight(), 0);
        }
        if (le) {
            mn.Consider(Pick(*le, axis, Property::Min), le->layoutPriority);
            pref.Consider(Pick(*le, axis, Property::Preferred), le->layoutPriority);
            flex.Consider(Pick(*le, axis, Property::Flexible), le->layoutPriority);
        }
        if (e) {
            int p = e->layoutPriority();
            mn.Consider(Pick(*e, axis, Property::Min), p);
            pref.Consider(Pick(*e, axis, Property::Preferred), p);
            flex.Consider(Pick(*e, axis, Property::Flexible), p);
        }
    });
    // A minimum of 100 with a preferred size of 60 yields 100 for both.
    return {mn.value, std::max(mn.value, pref.value), flex.value};
}

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return GetLayoutProperty(rect, axis, Property::Min, 0);
}

// The two properties are resolved separately and may come from different components, so preferred
// can win with less than the minimum and has to be raised here.
float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    float minSize = GetLayoutProperty(rect, axis, Property::Min, 0);
    float preferred = GetLayoutProperty(rect, axis, Property::Preferred, 0);
    return preferred > minSize ? preferred : minSize;
}

// When no component has a flexible value the result is 0, not the -1 that marks an unset field.
float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return GetLayoutProperty(rect, axis, Property::Flexible, 0);
}

// A null rect counts as ignored. With several LayoutElements on one object, a single enabled one
// with ignoreLayout is enough.
bool LayoutUtility::IgnoresLayout(const RectTransform* rect) {
    if (!rect) return true;
    for (auto* le : rect->gameObject()->GetComponents<LayoutElement>())
        if (le->isActiveAndEnabled() && le->ignoreLayout) return true;
    return false;
}

// Feeds the value in byte by byte, lowest first, so the digest depends on the order of calls as
// well as on the values. Callers must mix the same fields in the same order for signatures to be
// comparable. The multiplication wraps at 64 bits, which is well defined for unsigned types.
uint64_t LayoutUtility::Mix(uint64_t hash, uint64_t value) {
    for (int i = 0; i < 8; ++i) {
        hash ^= (value >> (i * 8)) & 0xFF;
        hash *= 1099511628211ull;
    }
    return hash;
}

uint64_t LayoutUtility::Mix(uint64_t hash, float value) {
    // Hashes the exact bit pattern with no tolerance, so the smallest change in a size counts, and
    // 0.0 and -0.0 give different input although they compare equal.
    return Mix(hash, static_cast<uint64_t>(std::bit_cast<uint32_t>(value)));
}

}  // namespace engine::ui
