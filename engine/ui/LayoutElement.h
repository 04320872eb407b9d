#pragma once
#include "engine/core/Component.h"

namespace engine::ui {

// Overrides the sizes a layout group reads for this object. Any value < 0 is unset (the
// object's other components decide). Priority 1 beats graphics and groups (priority 0).
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;
    int layoutPriority = 1;
};

}  // namespace engine::ui
