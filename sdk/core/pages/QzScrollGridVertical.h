#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/ui/Forward.h"

namespace Zorvik::Marlo::QzSDK {

class QzScrollGridCell;

// A vertically scrolling grid of any number of items that makes only the cells that fit in the
// window plus one row, moves cells that leave the window to the other end and asks the page to
// fill them again. Put it beside a scroll view; the page sets the cell template, `bottom` and
// `spacing`, adds a fill callback and calls SetCellCount whenever its list changes.
//
// Cell positions are read back as whole rows and columns rounded to the nearest (a float
// position a hair below a row boundary stays in its row). A template without size leaves the
// grid empty and inert (logged).
class QzScrollGridVertical : public engine::Component {
public:
    using CellCallback = std::function<void(QzScrollGridCell& cell)>;

    static constexpr const char* kViewportName = "Viewport";
    static constexpr const char* kContentName = "Content";

    // The cell template (its root rect gives the cell size).
    engine::TemplateBuilder tempCell;
    float bottom = 0;
    float spacing = 0;

    int cellCount() const { return cellCount_; }
    float cellWidth() const { return cellWidth_; }
    float cellHeight() const { return cellHeight_; }
    int row() const { return row_; }
    int col() const { return col_; }
    bool inited() const { return inited_; }
    // ⌈cellCount / col⌉.
    int allRow() const;
    const std::vector<engine::Ref<engine::GameObject>>& cellList() const { return cellList_; }
    engine::RectTransform* content() const { return content_.get(); }
    engine::RectTransform* viewport() const { return viewport_.get(); }
    engine::ui::ScrollRect* scrollRect() const { return scrollRect_.get(); }

    void SetCellCount(int count);
    // Returns an id for RemoveCellListener; refreshes every cell at once.
    int AddCellListener(CellCallback call);
    void RemoveCellListener(int id);
    void RefreshAllCells();

    void Init();
    void CreateCells();
    void cellUpdate(engine::GameObject* cell);
    // The scroll view's value-change handler: recycles the cells that left the window.
    void OnValueChange(engine::Vector2 pos);

private:
    struct Listener {
        int id;
        CellCallback call;
    };

    std::vector<Listener> onCellUpdateList;
    int nextListenerId_ = 1;
    int cellCount_ = 0;
    float cellWidth_ = 0;
    float cellHeight_ = 0;
    int row_ = 0;
    int col_ = 1;
    bool inited_ = false;
    engine::Ref<engine::ui::ScrollRect> scrollRect_;
    engine::Ref<engine::RectTransform> viewport_;
    engine::Ref<engine::RectTransform> content_;
    std::vector<engine::Ref<engine::GameObject>> cellList_;
};

}  // namespace Zorvik::Marlo::QzSDK
