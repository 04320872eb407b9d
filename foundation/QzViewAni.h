#pragma once
#include "engine/core/Component.h"

enum class ViewAniType { None = 0, Scale_Outback = 1 };

// The opening animation of a page, played each time it is shown.
class QzViewAni : public engine::Component {
public:
    ViewAniType viewType = ViewAniType::None;

protected:
    void OnEnable() override;
};
