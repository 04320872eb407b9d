#pragma once
#include "engine/core/Component.h"

namespace engine::ui {

// Clips its children to the rect of the graphic on the same object (as a screen-space
// rectangle, intersected with any mask above). showMaskGraphic false hides that graphic
// while it still clips. Pointer hits outside the mask miss its children.
class Mask : public Component {
public:
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool on) { showMaskGraphic_ = on; }

private:
    bool showMaskGraphic_ = true;
};

}  // namespace engine::ui
