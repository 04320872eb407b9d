#pragma once
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine::ui {

// Children in a column, top to bottom (bottom to top with reverseArrangement).
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

protected:
    uint64_t HashSettings(uint64_t hash) const override;
};

}  // namespace engine::ui
