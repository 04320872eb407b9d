#pragma once
#include <cstdint>

namespace engine {
class RectTransform;
}

namespace engine::ui {

// Reads the layout sizes of an object from its enabled components: LayoutElement (priority
// 1), layout groups and other ILayoutElements (their own priority), graphics (priority 0:
// min 0, preferred = the graphic's preferred size, no flexible opinion). The highest priority
// with a value >= 0 wins; ties go to the larger value. Axis 0 is horizontal, 1 vertical.
class LayoutUtility {
public:
    enum class Property { Min, Preferred, Flexible };

    static float GetMinSize(const RectTransform* rect, int axis);
    // Never less than the min size.
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);

    static float GetMinWidth(const RectTransform* rect) { return GetMinSize(rect, 0); }
    static float GetPreferredWidth(const RectTransform* rect) { return GetPreferredSize(rect, 0); }
    static float GetFlexibleWidth(const RectTransform* rect) { return GetFlexibleSize(rect, 0); }
    static float GetMinHeight(const RectTransform* rect) { return GetMinSize(rect, 1); }
    static float GetPreferredHeight(const RectTransform* rect) { return GetPreferredSize(rect, 1); }
    static float GetFlexibleHeight(const RectTransform* rect) { return GetFlexibleSize(rect, 1); }

    // Min, preferred (never below min) and flexible along one axis in one pass over the
    // components (what layout groups read for each child).
    struct AxisSizes {
        float min = 0, preferred = 0, flexible = 0;
    };
    static AxisSizes GetSizes(const RectTransform* rect, int axis);

    // The winning value of one property, or `defaultValue` when no component has one.
    static float GetLayoutProperty(const RectTransform* rect, int axis, Property property, float defaultValue);

    // True when an enabled LayoutElement asks layout groups to skip this object.
    static bool IgnoresLayout(const RectTransform* rect);

    // Digest helpers for layout signatures (FNV-1a over the bits).
    static uint64_t Mix(uint64_t hash, uint64_t value);
    static uint64_t Mix(uint64_t hash, float value);
    static constexpr uint64_t kSeed = 1469598103934665603ull;
};

}  // namespace engine::ui
