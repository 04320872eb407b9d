#pragma once
#include <cstdint>

namespace engine::ui {

// A component that sets rect sizes during a layout rebuild: its own (a self controller such
// as ContentSizeFitter, run first on an object) or its children's (a layout group). Parents
// are set before their children, widths before heights.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    virtual bool controlsSelf() const { return false; }
    // A digest of everything the controller reads (settings, its rect size, its children and
    // their sizes): a change means it needs a rebuild. The rebuilder compares it once a frame.
    virtual uint64_t LayoutSignature() const = 0;
};

}  // namespace engine::ui
