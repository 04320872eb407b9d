/*
 * Shows a long list with a small set of cells that are moved and refilled as the content scrolls.
 * SetCellCount starts the grid on first use, sizes the content and adds missing cells. Each scroll
 * event reaches OnValueChange, which shifts cells by whole cycles and hands the moved ones to
 * cellUpdate. That method works out the item from the cell's position alone, so position, `col_`
 * and the cell size must agree.
 */
#include "sdk/core/pages/QzScrollGridVertical.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "sdk/core/pages/QzScrollGridCell.h"

namespace Zorvik::Marlo::QzSDK {

int QzScrollGridVertical::allRow() const {
    // Rounds up: 10 items in 4 columns give (10 + 3) / 4 = 3 rows.
    return col_ > 0 ? (cellCount_ + col_ - 1) / col_ : 0;
}

void QzScrollGridVertical::Init() {
    if (!tempCell) {
        engine::Log::Error("[QzScrollGridVertical] {} has no cell template", name());
        return;
    }
    // The template's size, from a copy that never enters the scene.
    auto probe = engine::GameObject::CreateDetached("probe", true);
    tempCell(*probe);
    engine::Vector2 size = probe->rectTransform() ? probe->rectTransform()->sizeDelta() : engine::Vector2{};
    float width = size.x;
    float height = size.y + spacing;
    // Written as a negation so that NaN fails too; the height is a divisor in the row and
    // recycling sums.
    if (!(height > 0)) {
        engine::Log::Error("[QzScrollGridVertical] {}: cell height {} + spacing {} leaves no row", name(), size.y,
                           spacing);
        return;
    }
    auto* scroll = GetComponent<engine::ui::ScrollRect>();
    if (!scroll) {
        engine::Log::Error("[QzScrollGridVertical] {} has no scroll view", name());
        return;
    }
    // Set only once the checks have passed, so after a failed Init the next SetCellCount tries
    // again.
    inited_ = true;
    scrollRect_ = scroll;
    scroll->vertical = true;
    scroll->horizontal = false;

    auto* viewport = gameObject()->AddChild(kViewportName);
    auto* vrt = viewport->rectTransform();
    vrt->SetLocalScale({1, 1, 1});
    vrt->StretchToParent();
    auto* mask = viewport->AddComponent<engine::ui::Image>();
    mask->SetSprite(engine::render::SpriteFactory::White());
    viewport->AddComponent<engine::ui::Mask>()->SetShowMaskGraphic(false);
    viewport_ = vrt;

    auto* content = viewport->AddChild(kContentName);
    auto* crt = content->rectTransform();
    crt->SetLocalScale({1, 1, 1});
    crt->SetAnchors({0, 0}, {1, 1});
    crt->SetOffsetMin({0, 0});
    crt->SetOffsetMax({0, 0});
    content_ = crt;
    scroll->viewport = vrt;
    scroll->content = crt;

    cellWidth_ = width;
    cellHeight_ = height;
    // Measured after the viewport is stretched. SetCellCount does not work out the columns and
    // rows again.
    engine::Rect view = vrt->rect();
    // A template without width still makes one column.
    col_ = width > 0 ? std::max(1, static_cast<int>(view.width / width)) : 1;
    // A view 1000 high with cells of 300 gives 4 rows; CreateCells counts up to and including
    // `row_`, so it makes 5.
    row_ = static_cast<int>(std::ceil(view.height / height));

    engine::Ref<QzScrollGridVertical> self(this);
    scroll->onValueChanged.AddListener([self](engine::Vector2 pos) {
        if (auto* grid = self.get()) grid->OnValueChange(pos);
    });
    CreateCells();
}

void QzScrollGridVertical::SetCellCount(int count) {
    cellCount_ = std::max(0, count);
    if (!inited_) Init();
    auto* content = content_.get();
    auto* viewport = viewport_.get();
    if (!inited_ || !content || !viewport) return;
    float rows = static_cast<float>(allRow());
    float top = content->offsetMax().y;
    float viewHeight = viewport->rect().height;
    // Moves only the lower edge, which keeps the scroll position. With top 0, a view of 1000,
    // `bottom` 50 and 10 rows of 200, the offset is 1000 - 2050 = -1050 and the content is 2050
    // high. The min keeps the content at least as high as the view.
    content->SetOffsetMin({0, std::min(top, top + viewHeight - (bottom + cellHeight_ * rows))});
    CreateCells();
}

int QzScrollGridVertical::AddCellListener(CellCallback call) {
    int id = nextListenerId_++;
    onCellUpdateList.push_back({id, std::move(call)});
    // Cells may already stand in place, and without this the new callback would not fill them
    // until they next moved.
    RefreshAllCells();
    return id;
}

void QzScrollGridVertical::RemoveCellListener(int id) {
    std::erase_if(onCellUpdateList, [id](const Listener& l) { return l.id == id; });
}

void QzScrollGridVertical::RefreshAllCells() {
    // By handle: a fill callback may change the list.
    auto cells = cellList_;
    for (auto& cell : cells)
        if (cell) cellUpdate(cell.get());
}

void QzScrollGridVertical::CreateCells() {
    auto* content = content_.get();
    if (!inited_ || !content) return;
    for (int i = 0; i <= row_; ++i) {
        for (int c = 0; c < col_; ++c) {
            int d = c + i * col_;
            // Skips cells made earlier, so repeated calls only add what is missing. A smaller
            // count removes none; cellUpdate switches the surplus off.
            if (d >= cellCount_ || d < static_cast<int>(cellList_.size())) continue;
            engine::GameObject* cell = engine::Instantiate(tempCell, content->transform(), false, "Cell");
            if (!cell) continue;
            cell->SetActive(true);
            auto* rt = cell->rectTransform();
            rt->SetAnchors({0, 1}, {0, 1});
            rt->SetLocalScale({1, 1, 1});
            // Places the cell by its centre: with cells of 100 by 50, column 1 of row 2 lands at
            // (150, -125).
            rt->SetAnchoredPosition(
                {cellWidth_ * 0.5f + cellWidth_ * c, -cellHeight_ * static_cast<float>(i) - cellHeight_ * 0.5f});
            cell->AddComponent<QzScrollGridCell>()->SetObjIndex(d);
            cellList_.emplace_back(cell);
        }
    }
    // New cells start at the top rows; after a scroll they belong further down.
    OnValueChange({});
    RefreshAllCells();
}

void QzScrollGridVertical::cellUpdate(engine::GameObject* cell) {
    if (!cell) return;
    auto* rt = cell->rectTransform();
    auto* slot = cell->GetComponent<QzScrollGridCell>();
    if (!rt || !slot) return;
    engine::Vector2 p = rt->anchoredPosition();
    // Reverses the placing in CreateCells: (150 - 50) / 100 is column 1 and (-125 + 25) / 50 is
    // row 2, which with 4 columns is item 9.
    int x = cellWidth_ > 0 ? static_cast<int>(std::lround((p.x - cellWidth_ * 0.5f) / cellWidth_)) : 0;
    int y = static_cast<int>(std::abs(std::lround((p.y + cellHeight_ * 0.5f) / cellHeight_)));
    int index = x + y * col_;
    slot->UpdatePos(x, y, index);
    if (index >= cellCount_ || y >= allRow()) {
        // The cell stays in the list and is switched on again once its place holds an item.
        cell->SetActive(false);
        return;
    }
    if (!cell->activeSelf()) cell->SetActive(true);
    engine::Ref<engine::GameObject> alive(cell);
    // A callback may add or remove listeners, so this pass runs over a copy; one removed midway is
    // still called. The handle above ends the pass if a callback destroys the cell.
    auto listeners = onCellUpdateList;
    for (auto& l : listeners) {
        if (!alive) return;
        if (l.call) l.call(*slot);
    }
}

void QzScrollGridVertical::OnValueChange(engine::Vector2 /*pos*/) {
    auto* content = content_.get();
    if (!inited_ || !content) return;
    const float h = cellHeight_;
    // The height of all the rows of cells together; a shift by this much keeps a cell in its
    // column and clear of the others.
    const float cycle = h * static_cast<float>(row_ + 1);
    const float top = content->offsetMax().y;
    const float contentHeight = content->rect().height;
    auto cells = cellList_;
    for (auto& ref : cells) {
        engine::GameObject* cell = ref.get();
        if (!cell) continue;
        auto* rt = cell->rectTransform();
        engine::Vector2 p = rt->anchoredPosition();
        // The cell's position measured from the top of the window, positive when above it.
        float above = top + p.y;
        // A jump of several windows in one event moves the cell as many cycles at once.
        int cycles = 0;
        if (above > h * 0.5f) {
            // With h 200 and a cycle of 1000, a cell at 150 gives ceil(50 / 1000) = 1, so it moves
            // down one cycle to -850. The loop then takes back cycles that would put it past the
            // end of the content.
            cycles = -static_cast<int>(std::ceil((above - h * 0.5f) / cycle));
            while (cycles < 0 && !(p.y + cycle * static_cast<float>(cycles) > -contentHeight)) ++cycles;
        } else if (above < h * 0.5f - cycle) {
            // The other way: a cell at -950 is below -900 and moves up one cycle to 50. The loop
            // takes back cycles that would lift it above the first row.
            cycles = static_cast<int>(std::ceil((h * 0.5f - cycle - above) / cycle));
            while (cycles > 0 && !(p.y + cycle * static_cast<float>(cycles) < 0)) --cycles;
        }
        // Cells that did not move are not refilled, so a change of data needs RefreshAllCells or
        // SetCellCount.
        if (cycles == 0) continue;
        rt->SetAnchoredPosition({p.x, p.y + cycle * static_cast<float>(cycles)});
        cellUpdate(cell);
    }
}

}  // namespace Zorvik::Marlo::QzSDK
