#pragma once

namespace engine::ui {

// A component that tells the layout system how big it wants to be. Sizes < 0 mean "no
// opinion"; among the components of one object the highest priority with an opinion wins,
// ties going to the larger value. Calculate* run children-first before the values are read:
// widths first, then heights (a height may depend on the width just given).
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const = 0;
    virtual float preferredWidth() const = 0;
    virtual float flexibleWidth() const = 0;
    virtual float minHeight() const = 0;
    virtual float preferredHeight() const = 0;
    virtual float flexibleHeight() const = 0;
    virtual int layoutPriority() const { return 0; }
};

}  // namespace engine::ui
