#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/ui/ILayoutController.h"

namespace engine::ui {

// Sizes its own rect (keeping anchors) to the min or preferred size its components report,
// e.g. a Text to its text or a vertical group to its children.
class ContentSizeFitter : public Component, public ILayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    bool controlsSelf() const override { return true; }
    uint64_t LayoutSignature() const override;

    void SetDirty();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fit(int axis);
    bool registered_ = false;
};

}  // namespace engine::ui
