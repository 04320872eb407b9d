/*
 * Checks layout groups, the grid and the content size fitter by building small UI trees, running a
 * layout pass and comparing where the children ended up. The linear and grid tests walk tables of
 * settings and expected boxes and force the pass with ForceRebuildLayoutImmediate; BoxIn turns the
 * resulting rects into boxes measured from the top left, and ExpectBox compares them. FitterTest
 * extends the same fixture with a column of rows, and several of its tests use Step instead, to
 * check the pass made at the end of a frame. Settings and children must be in place before the
 * pass, because the boxes are read straight after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A child's box inside its group: x from the group's left edge, y down from its top edge.
struct Box {
    // Width and height are the child's own rect size; y grows downwards here, unlike in
    // RectTransform.
    float x, y, w, h;
};

// Lets ExpectBox stream the whole box into a failure message, so one wrong side is shown along
// with the other three.
std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << "(" << b.x << ", " << b.y << ", " << b.w << ", " << b.h << ")";
}

// Rects are relative to their own pivot and localPosition is the child's pivot seen from its
// parent's, so the child must be a direct child of the group. Rotation and scale are not taken
// into account. With centred pivots, a 60x30 child at (40, -135) in a 400x300 group gives x = 40 -
// 30 + 200 = 210 and y = 150 - (-135 + 15) = 270.
Box BoxIn(RectTransform* group, RectTransform* child) {
    Rect g = group->rect();
    Rect c = child->rect();
    Vector3 p = child->localPosition();
    return {p.x + c.xMin() - g.xMin(), g.yMax() - (p.y + c.yMax()), c.width, c.height};
}

// Uses EXPECT rather than ASSERT, so a wrong x does not hide a wrong width. The tolerance covers
// expected values written to three decimals, such as 143.333 for 100 + 130 / 3.
void ExpectBox(const Box& actual, const Box& expected, const std::string& what) {
    constexpr float kTol = 0.01f;
    EXPECT_NEAR(actual.x, expected.x, kTol) << what << " x; got " << actual;
    EXPECT_NEAR(actual.y, expected.y, kTol) << what << " y; got " << actual;
    EXPECT_NEAR(actual.w, expected.w, kTol) << what << " width; got " << actual;
    EXPECT_NEAR(actual.h, expected.h, kTol) << what << " height; got " << actual;
}

class LayoutTest : public test::EngineTest {
protected:
    // The size delta is the room the group has to share out; the expected boxes rely on {400, 300}
    // being the group's actual width and height.
    GameObject* MakeGroupObject(Vector2 size) {
        auto* go = GameObject::CreateUI("Group");
        go->rectTransform()->SetSizeDelta(size);
        return go;
    }

    // Three children with distinct layout sizes; their own rects (for groups that do not
    // control size) are 60x30, 40x50 and 70x20.
    std::vector<RectTransform*> AddStandardChildren(GameObject* group) {
        // A value of -1 leaves that size unset: an unset minimum counts as 0 in the group's total,
        // and an unset flexible width claims no share of spare room.
        struct ChildSizes {
            float minW, prefW, flexW, minH, prefH;
            Vector2 own;
        };
        // The expected numbers in the tests come from these rows: minimum widths add up to 50,
        // preferred widths to 230 and preferred heights to 120. Only the middle child is flexible,
        // and only in width. Changing a row means recalculating the linear table and the reported
        // sizes.
        const ChildSizes kinds[] = {
            {20, 100, -1, 10, 40, {60, 30}},
            {30, 80, 1, -1, 60, {40, 50}},
            {-1, 50, -1, -1, 20, {70, 20}},
        };
        std::vector<RectTransform*> out;
        int i = 0;
        for (auto& s : kinds) {
            auto* c = GameObject::CreateUI("c" + std::to_string(i++), group->transform());
            c->rectTransform()->SetSizeDelta(s.own);
            auto* le = c->AddComponent<LayoutElement>();
            le->minWidth = s.minW;
            le->preferredWidth = s.prefW;
            le->flexibleWidth = s.flexW;
            le->minHeight = s.minH;
            le->preferredHeight = s.prefH;
            out.push_back(c->rectTransform());
        }
        // Returned in sibling order, so index i matches expected[i] in the linear table.
        return out;
    }
};

// One set of group settings, with the boxes the three standard children should get from it.
struct LinearCase {
    const char* name;
    bool vertical;
    Vector2 groupSize;
    bool controlW, controlH, expandW, expandH;
    TextAnchor alignment;
    // Given as left, right, top, bottom: {10, 20, 30, 40} puts the first child at x = 10, y = 30,
    // and leaves 370x230 inside a 400x300 group.
    RectOffset padding;
    float spacing;
    bool reverse;
    // Listed by child index, not by position on screen; in the reversed case the first entry is
    // therefore the lowest box.
    Box expected[3];
};

// Spare room beyond the preferred sizes goes to flexible children. In the first case 400 - 230 =
// 170 is left, and the middle child takes it: 80 + 170 = 250. In the padded case 400 - 30 - 10 =
// 360 is available, so 130 is spare; expansion gives the children equal shares of 43.333. When
// room is short, sizes are blended between minimum and preferred: at width 150 the factor is (150
// - 50) / (230 - 50) = 0.556, so the first child gets 20 + 80 * 0.556 = 64.444.
const LinearCase kLinearCases[] = {
    {"H control, no expand, upper left", false, {400, 300}, true, true, false, false, TextAnchor::UpperLeft, {}, 0, false,
     {{0, 0, 100, 40}, {100, 0, 250, 60}, {350, 0, 50, 20}}},
    {"H control, expand both, centred, padded", false, {400, 300}, true, true, true, true, TextAnchor::MiddleCenter,
     {10, 20, 30, 40}, 5, false,
     {{10, 30, 143.333f, 230}, {158.333f, 30, 123.333f, 230}, {286.667f, 30, 93.333f, 230}}},
    {"H sizes kept, lower right, spaced", false, {400, 300}, false, false, false, false, TextAnchor::LowerRight, {}, 10,
     false, {{210, 270, 60, 30}, {280, 250, 40, 50}, {330, 280, 70, 20}}},
    {"H width kept but expanded, upper centre", false, {400, 300}, false, true, true, false, TextAnchor::UpperCenter,
     {}, 0, false, {{38.333f, 0, 60, 40}, {175, 0, 40, 60}, {291.667f, 0, 70, 20}}},
    {"H narrower than preferred shrinks toward min", false, {150, 100}, true, true, false, false,
     TextAnchor::UpperLeft, {}, 0, false, {{0, 0, 64.444f, 40}, {64.444f, 0, 57.778f, 60}, {122.222f, 0, 27.778f, 20}}},
    {"V control, no expand, upper left", true, {400, 300}, true, true, false, false, TextAnchor::UpperLeft, {}, 0, false,
     {{0, 0, 100, 40}, {0, 40, 400, 60}, {0, 100, 50, 20}}},
    {"V expand height, middle right, padded", true, {400, 300}, true, true, false, true, TextAnchor::MiddleRight,
     {10, 20, 30, 40}, 5, false,
     {{280, 30, 100, 73.333f}, {10, 108.333f, 370, 93.333f}, {330, 206.667f, 50, 53.333f}}},
    {"V sizes kept, centred, spaced", true, {400, 300}, false, false, false, false, TextAnchor::MiddleCenter, {}, 10,
     false, {{170, 90, 60, 30}, {180, 130, 40, 50}, {165, 190, 70, 20}}},
    {"V reversed", true, {400, 300}, true, true, false, false, TextAnchor::UpperLeft, {}, 0, true,
     {{0, 80, 100, 40}, {0, 20, 400, 60}, {0, 0, 50, 20}}},
};

// Each case builds a fresh group and removes it again, so the settings of one row cannot carry
// over into the next.
TEST_F(LayoutTest, LinearGroupsPlaceChildrenAfterImmediateRebuild) {
    for (const auto& tc : kLinearCases) {
        SCOPED_TRACE(tc.name);
        auto* go = MakeGroupObject(tc.groupSize);
        // The cast gives the conditional a common type: pointers to the two sibling group classes
        // do not convert to each other, while the second one converts to the shared base by
        // itself.
        HorizontalOrVerticalLayoutGroup* g = tc.vertical ? static_cast<HorizontalOrVerticalLayoutGroup*>(go->AddComponent<VerticalLayoutGroup>())
                                                         : go->AddComponent<HorizontalLayoutGroup>();
        // Without control the children keep their own rects and the group only positions them.
        // Lower right with spacing 10: 60 + 40 + 70 + 20 = 190 is used, so the first child starts
        // at 400 - 190 = 210.
        g->childControlWidth = tc.controlW;
        g->childControlHeight = tc.controlH;
        // Expanding without control enlarges the slots but not the children. Own widths total 170,
        // so 230 is spare and each slot gains 76.667; alignment then centres the child in its
        // slot, which puts the first at 76.667 / 2 = 38.333.
        g->childForceExpandWidth = tc.expandW;
        g->childForceExpandHeight = tc.expandH;
        // Alignment also acts across the main axis, child by child. In the padded middle-right
        // column the right edge is 400 - 20 = 380, so the child 100 wide starts at 280.
        g->childAlignment = tc.alignment;
        g->padding = tc.padding;
        g->spacing = tc.spacing;
        // Reversal changes the order of placement, not the sibling order: the last child lands at
        // y = 0, the middle one at 20 and the first at 20 + 60 = 80.
        g->reverseArrangement = tc.reverse;
        auto children = AddStandardChildren(go);

        LayoutRebuilder::ForceRebuildLayoutImmediate(go->rectTransform());

        for (int i = 0; i < 3; ++i)
            ExpectBox(BoxIn(go->rectTransform(), children[i]), tc.expected[i], "child " + std::to_string(i));
        DestroyImmediate(go);
    }
}

// Along the main axis a group adds up its children, the spacing and the padding; across it, the
// largest child plus the padding counts. That is what lets one group be nested in another.
TEST_F(LayoutTest, GroupReportsItsSizesToItsParent) {
    auto* go = MakeGroupObject({400, 300});
    auto* g = go->AddComponent<HorizontalLayoutGroup>();
    g->padding = {10, 20, 30, 40};
    g->spacing = 5;
    // Expansion is switched off so that the reported flexible width is just the middle child's 1.
    g->childForceExpandWidth = false;
    g->childForceExpandHeight = false;
    AddStandardChildren(go);
    LayoutRebuilder::ForceRebuildLayoutImmediate(go->rectTransform());

    auto* rt = go->rectTransform();
    // The padding adds 10 + 20 = 30 to widths and 30 + 40 = 70 to heights. The final 0 stands for
    // the third child, which sets no minimum.
    EXPECT_FLOAT_EQ(LayoutUtility::GetMinWidth(rt), 30 + 20 + 5 + 30 + 5 + 0);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rt), 30 + 100 + 5 + 80 + 5 + 50);
    EXPECT_FLOAT_EQ(LayoutUtility::GetFlexibleWidth(rt), 1);
    EXPECT_FLOAT_EQ(LayoutUtility::GetMinHeight(rt), 70 + 10);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(rt), 70 + 60);
}

// Skipped children must neither be moved nor take up room, so the third child ends up first in the
// column and alone decides the preferred height.
TEST_F(LayoutTest, InactiveAndIgnoredChildrenAreSkipped) {
    auto* go = MakeGroupObject({400, 300});
    auto* g = go->AddComponent<VerticalLayoutGroup>();
    g->childForceExpandHeight = false;
    auto children = AddStandardChildren(go);
    children[0]->gameObject()->SetActive(false);
    children[1]->GetComponent<LayoutElement>()->ignoreLayout = true;
    // A position the group would not choose, so a layout pass that touched this child would show.
    children[1]->SetAnchoredPosition({7, 7});

    LayoutRebuilder::ForceRebuildLayoutImmediate(go->rectTransform());

    EXPECT_FLOAT_EQ(BoxIn(go->rectTransform(), children[2]).y, 0);
    EXPECT_EQ(children[1]->anchoredPosition(), (Vector2{7, 7})) << "an ignored child is left alone";
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(go->rectTransform()), 20);
}

// The icon has no LayoutElement and no size of its own set here, so the expected 64x32 has to come
// from the sprite through Image.
TEST_F(LayoutTest, ImageChildTakesItsSpriteSizeAsPreferred) {
    auto* go = MakeGroupObject({400, 300});
    auto* g = go->AddComponent<HorizontalLayoutGroup>();
    g->childForceExpandWidth = false;
    g->childForceExpandHeight = false;
    auto* icon = GameObject::CreateUI("Icon", go->transform());
    auto sprite = render::Sprite::FromTexture(render::Texture::Create(64, 32, Color::white()), "icon");
    icon->AddComponent<Image>()->SetSprite(sprite);

    LayoutRebuilder::ForceRebuildLayoutImmediate(go->rectTransform());

    ExpectBox(BoxIn(go->rectTransform(), icon->rectTransform()), {0, 0, 64, 32}, "icon");
}

// Rows share cell size, spacing and padding, which the test sets; only the fields here differ. One
// probed cell per row is enough to pin down the fill order.
struct GridCase {
    const char* name;
    GridLayoutGroup::Constraint constraint;
    // Columns or rows, depending on the constraint; the flexible case passes 0.
    int constraintCount;
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::Axis axis;
    TextAnchor alignment;
    int children;
    int probe;  // the child whose box is checked
    Box expected;
};

// A step is 100 + 10 across and 50 + 5 down, starting at padding 5. With 3 columns, index 4 is
// column 1, row 1: (5 + 110, 5 + 55) = (115, 60). For the centred case 3x3 cells need 320x160 of
// the 390x290 inside, so the block starts at (40, 70); index 0 sits in its lower right cell, at
// (40 + 220, 70 + 110) = (260, 180). The flexible case fits 3 columns, as a fourth would need 430.
const GridCase kGridCases[] = {
    {"3 columns from upper left", GridLayoutGroup::Constraint::FixedColumnCount, 3, GridLayoutGroup::Corner::UpperLeft,
     GridLayoutGroup::Axis::Horizontal, TextAnchor::UpperLeft, 7, 4, {115, 60, 100, 50}},
    {"3 columns, last row starts left", GridLayoutGroup::Constraint::FixedColumnCount, 3,
     GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Axis::Horizontal, TextAnchor::UpperLeft, 7, 6,
     {5, 115, 100, 50}},
    {"3 columns from lower right, centred", GridLayoutGroup::Constraint::FixedColumnCount, 3,
     GridLayoutGroup::Corner::LowerRight, GridLayoutGroup::Axis::Horizontal, TextAnchor::MiddleCenter, 7, 0,
     {260, 180, 100, 50}},
    {"2 rows filled by column", GridLayoutGroup::Constraint::FixedRowCount, 2, GridLayoutGroup::Corner::UpperLeft,
     GridLayoutGroup::Axis::Vertical, TextAnchor::UpperLeft, 5, 4, {225, 5, 100, 50}},
    {"flexible: as many columns as fit", GridLayoutGroup::Constraint::Flexible, 0, GridLayoutGroup::Corner::UpperLeft,
     GridLayoutGroup::Axis::Horizontal, TextAnchor::UpperLeft, 6, 3, {5, 60, 100, 50}},
};

TEST_F(LayoutTest, GridPlacesCellsAfterImmediateRebuild) {
    for (const auto& tc : kGridCases) {
        SCOPED_TRACE(tc.name);
        auto* go = MakeGroupObject({400, 300});
        auto* g = go->AddComponent<GridLayoutGroup>();
        g->cellSize = {100, 50};
        g->spacing = {10, 5};
        g->padding = {5, 5, 5, 5};
        g->constraint = tc.constraint;
        g->constraintCount = tc.constraintCount;
        g->startCorner = tc.corner;
        g->startAxis = tc.axis;
        g->childAlignment = tc.alignment;
        std::vector<RectTransform*> cells;
        for (int i = 0; i < tc.children; ++i) cells.push_back(GameObject::CreateUI("cell", go->transform())->rectTransform());

        LayoutRebuilder::ForceRebuildLayoutImmediate(go->rectTransform());

        // The probe must be below the number of children, since the vector is indexed unchecked.
        ExpectBox(BoxIn(go->rectTransform(), cells[static_cast<size_t>(tc.probe)]), tc.expected, "probe");
        DestroyImmediate(go);
    }
}

// Seven cells in three columns need three rows, the last one partly filled. The trailing spacing
// is taken off again: 10 + 330 - 10 = 330 wide and 10 + 165 - 5 = 170 high.
TEST_F(LayoutTest, GridWithFixedColumnsReportsItsSize) {
    auto* go = MakeGroupObject({400, 300});
    auto* g = go->AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 50};
    g->spacing = {10, 5};
    g->padding = {5, 5, 5, 5};
    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g->constraintCount = 3;
    for (int i = 0; i < 7; ++i) GameObject::CreateUI("cell", go->transform());
    LayoutRebuilder::ForceRebuildLayoutImmediate(go->rectTransform());
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(go->rectTransform()), 10 + 3 * 110 - 10);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(go->rectTransform()), 10 + 3 * 55 - 5);
}

// A scroll-list style column: top-stretched content with a vertical group and a fitter.
class FitterTest : public LayoutTest {
protected:
    // Four rows of 50 with spacing 5 and padding 10 above and below make the content 235 high once
    // a pass has run. No pass is run here, so each test chooses between a forced rebuild and a
    // frame.
    void SetUp() override {
        parent = MakeGroupObject({500, 800});
        content = GameObject::CreateUI("Content", parent->transform());
        auto* rt = content->rectTransform();
        // Stretched across the parent's top edge with a zero size delta, so the width follows the
        // parent's 500 while the fitter sets the height.
        rt->SetAnchors({0, 1}, {1, 1});
        rt->SetPivot({0.5f, 1});
        rt->SetSizeDelta({0, 0});
        group = content->AddComponent<VerticalLayoutGroup>();
        group->padding = {0, 0, 10, 10};
        group->spacing = 5;
        // Rows keep their own height of 50; a test that wants them sized by their contents has to
        // switch this on.
        group->childControlHeight = false;
        group->childForceExpandHeight = false;
        fitter = content->AddComponent<ContentSizeFitter>();
        fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        for (int i = 0; i < 4; ++i) AddRow();
    }
    GameObject* AddRow() {
        auto* row = GameObject::CreateUI("Row", content->transform());
        row->rectTransform()->SetSizeDelta({100, 50});
        return row;
    }
    float height() const { return content->rectTransform()->rect().height; }
    // Used to read rebuildCount, which shows whether a frame did any layout work.
    LayoutRebuilder& rebuilder() { return world->Service<LayoutRebuilder>(); }

    GameObject* parent = nullptr;
    GameObject* content = nullptr;
    VerticalLayoutGroup* group = nullptr;
    ContentSizeFitter* fitter = nullptr;
};

TEST_F(FitterTest, PreferredSizeOfFixedHeightRows) {
    LayoutRebuilder::ForceRebuildLayoutImmediate(content->rectTransform());
    EXPECT_FLOAT_EQ(height(), 10 + 4 * 50 + 3 * 5 + 10);
    EXPECT_FLOAT_EQ(content->rectTransform()->rect().width, 500) << "the width still follows the anchors";
    EXPECT_FLOAT_EQ(BoxIn(content->rectTransform(), content->GetChild(3)->rectTransform()).y, 10 + 3 * 55);
}

// Covers the kinds of change that must mark the layout as outdated: adding, deactivating and
// destroying a child, and writing a plain field of the group.
TEST_F(FitterTest, RebuildsOncePerFrameWhenChildrenChange) {
    Step();
    EXPECT_FLOAT_EQ(height(), 235) << "laid out at the end of the first frame";

    AddRow();
    EXPECT_FLOAT_EQ(height(), 235) << "not before the frame ends";
    Step();
    EXPECT_FLOAT_EQ(height(), 290);

    content->GetChild(0)->SetActive(false);
    Step();
    EXPECT_FLOAT_EQ(height(), 235);

    group->spacing = 0;
    Step();
    EXPECT_FLOAT_EQ(height(), 10 + 4 * 50 + 10) << "a changed setting counts too";

    // The deactivated row is still child 0, so index 4 is the last of the five; three active rows
    // remain.
    DestroyImmediate(content->GetChild(4));
    Step();
    EXPECT_FLOAT_EQ(height(), 10 + 3 * 50 + 10);
}

// The count is read after the first layout, then compared after three idle frames; a rebuild that
// kept marking itself as outdated would raise it.
TEST_F(FitterTest, QuietFramesAndForcedRebuildsAreNotRedone) {
    Step();
    int after = rebuilder().rebuildCount();
    StepFrames(3);
    EXPECT_EQ(rebuilder().rebuildCount(), after) << "nothing changed";

    AddRow();
    LayoutRebuilder::ForceRebuildLayoutImmediate(content->rectTransform());
    EXPECT_FLOAT_EQ(height(), 290);
    // Taken after the forced pass, so the comparison covers only what the following frame adds.
    int forced = rebuilder().rebuildCount();
    Step();
    EXPECT_EQ(rebuilder().rebuildCount(), forced) << "the frame pass leaves a forced rebuild alone";
    EXPECT_FLOAT_EQ(height(), 290);
}

TEST_F(FitterTest, NestedRowsSizeTheColumn) {
    // Rows that are themselves horizontal groups of fixed-size cells.
    for (int i = 0; i < 4; ++i) DestroyImmediate(content->GetChild(0));
    // Rows must now take the height their own group reports instead of their fixed 50.
    group->childControlHeight = true;
    for (int r = 0; r < 2; ++r) {
        auto* row = AddRow();
        auto* h = row->AddComponent<HorizontalLayoutGroup>();
        h->childForceExpandWidth = false;
        h->childForceExpandHeight = false;
        for (int c = 0; c < 3; ++c) {
            auto* cell = GameObject::CreateUI("Cell", row->transform());
            auto* le = cell->AddComponent<LayoutElement>();
            le->preferredWidth = 40;
            // Cells are 30 high in the first row and 40 in the second, so the two row heights can
            // be told apart in the total of 95.
            le->preferredHeight = 30 + 10 * r;
        }
    }
    Step();
    EXPECT_FLOAT_EQ(height(), 10 + 30 + 5 + 40 + 10);
    auto* secondRow = content->GetChild(1)->rectTransform();
    EXPECT_FLOAT_EQ(secondRow->rect().height, 40);
    EXPECT_FLOAT_EQ(BoxIn(secondRow, secondRow->GetChild(2)->gameObject()->rectTransform()).x, 80);

    // Growing a cell deep down re-lays the whole chain.
    secondRow->GetChild(0)->gameObject()->GetComponent<LayoutElement>()->preferredHeight = 100;
    // The tallest cell sets its row's height, so the second row goes from 40 to 100 and the column
    // from 95 to 155.
    Step();
    EXPECT_FLOAT_EQ(height(), 10 + 30 + 5 + 100 + 10);
}

// The label is sized by its own text, with no group involved; the fitted rect must equal what Text
// reports as preferred on both axes.
TEST_F(LayoutTest, FitterSizesALabelToItsText) {
    auto* label = GameObject::CreateUI("Label");
    auto* text = label->AddComponent<Text>();
    text->SetFontSize(40);
    text->SetText("Coins");
    auto* fit = label->AddComponent<ContentSizeFitter>();
    fit->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    Step();
    float narrow = label->rectTransform()->rect().width;
    EXPECT_GT(narrow, 40);
    EXPECT_FLOAT_EQ(narrow, text->preferredWidth());
    EXPECT_FLOAT_EQ(label->rectTransform()->rect().height, text->preferredHeight());

    text->SetText("Coins collected today");
    Step();
    EXPECT_GT(label->rectTransform()->rect().width, narrow * 2) << "a text change is noticed at the end of the frame";
}

}  // namespace
