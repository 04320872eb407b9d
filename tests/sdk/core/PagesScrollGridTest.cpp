#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TestInput.h"
#include "engine/ui/Text.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/core/pages/QzEntrance.h"
#include "sdk/core/pages/QzPassClickButton.h"
#include "sdk/core/pages/QzScrollGridCell.h"
#include "sdk/core/pages/QzScrollGridVertical.h"
#include "sdk/core/pages/QzScrollRectControl.h"
#include "tests/sdk/core/PagesTest.h"

namespace Zorvik::Marlo::QzSDK::test {
namespace {

using engine::GameObject;
using engine::Vector2;

class PagesScrollGridTest : public PagesTest {
protected:
    PagesScrollGridTest() { canvas = engine::test::MakeCanvas(); }

    // A grid over a viewport of `view` with cells of `cell`; every fill writes the item index
    // into the cell's label.
    QzScrollGridVertical* MakeGrid(Vector2 view, Vector2 cell, float spacing, float bottom = 0) {
        auto* go = GameObject::CreateUI("Grid", canvas->transform());
        go->rectTransform()->SetSizeDelta(view);
        go->AddComponent<engine::ui::ScrollRect>();
        auto* grid = go->AddComponent<QzScrollGridVertical>();
        grid->spacing = spacing;
        grid->bottom = bottom;
        grid->tempCell = [cell](GameObject& root) {
            root.rectTransform()->SetSizeDelta(cell);
            root.AddComponent<engine::ui::Image>()->SetColor({0.9f, 0.9f, 1, 1});
            auto* label = root.AddChild("Label");
            label->rectTransform()->StretchToParent();
            label->AddComponent<engine::ui::Text>();
        };
        grid->AddCellListener([this](QzScrollGridCell& c) {
            ++fills;
            c.gameObject()->FindChild("Label")->GetComponent<engine::ui::Text>()->SetText(std::to_string(c.index()));
        });
        return grid;
    }

    static float ContentHeight(QzScrollGridVertical* grid) { return grid->content()->rect().height; }

    // The items on active cells, each checked against where its cell stands.
    static std::vector<int> Shown(QzScrollGridVertical* grid) {
        std::vector<int> items;
        for (const auto& ref : grid->cellList()) {
            if (!ref || !ref->activeSelf()) continue;
            auto* cell = ref->GetComponent<QzScrollGridCell>();
            Vector2 p = ref->rectTransform()->anchoredPosition();
            float row = (-p.y - grid->cellHeight() * 0.5f) / grid->cellHeight();
            EXPECT_NEAR(row, cell->y(), 0.01f) << "cell " << cell->objIndex();
            EXPECT_EQ(ref->FindChild("Label")->GetComponent<engine::ui::Text>()->text(), std::to_string(cell->index()));
            items.push_back(cell->index());
        }
        std::sort(items.begin(), items.end());
        return items;
    }

    static std::vector<int> Range(int from, int to) {
        std::vector<int> v;
        for (int i = from; i < to; ++i) v.push_back(i);
        return v;
    }

    void ScrollBy(QzScrollGridVertical* grid, float dy) {
        auto* content = grid->content();
        content->SetAnchoredPosition(content->anchoredPosition() + Vector2{0, dy});
        Step();
    }

    engine::ui::Canvas* canvas = nullptr;
    int fills = 0;
};

TEST_F(PagesScrollGridTest, MakesOnlyTheCellsThatFitPlusOneRow) {
    auto* grid = MakeGrid({600, 1000}, {280, 190}, 10, 40);
    grid->SetCellCount(25);
    EXPECT_TRUE(grid->inited());
    EXPECT_EQ(grid->col(), 2);
    EXPECT_FLOAT_EQ(grid->cellHeight(), 200);
    EXPECT_EQ(grid->row(), 5);
    EXPECT_EQ(grid->allRow(), 13);
    EXPECT_EQ(grid->cellList().size(), 12u);
    EXPECT_FLOAT_EQ(ContentHeight(grid), 2600 + 40);
    EXPECT_EQ(Shown(grid), Range(0, 12));
    auto* first = grid->cellList()[0]->rectTransform();
    EXPECT_EQ(first->anchoredPosition(), (Vector2{140, -100}));
    EXPECT_EQ(grid->cellList()[3]->rectTransform()->anchoredPosition(), (Vector2{420, -300}));
}

TEST_F(PagesScrollGridTest, ShortListsEmptyListsAndWideCells) {
    auto* grid = MakeGrid({600, 1000}, {280, 190}, 10);
    grid->SetCellCount(3);
    EXPECT_EQ(grid->cellList().size(), 3u);
    EXPECT_EQ(grid->allRow(), 2);
    EXPECT_FLOAT_EQ(ContentHeight(grid), 1000) << "never shorter than the viewport";
    EXPECT_EQ(Shown(grid), Range(0, 3));

    grid->SetCellCount(-4);
    EXPECT_EQ(grid->cellCount(), 0);
    EXPECT_EQ(grid->cellList().size(), 3u) << "cells are kept, hidden";
    EXPECT_TRUE(Shown(grid).empty());

    grid->SetCellCount(30);
    EXPECT_EQ(grid->cellList().size(), 12u);
    EXPECT_EQ(Shown(grid), Range(0, 12));

    auto* wide = MakeGrid({600, 1000}, {700, 90}, 10);
    wide->SetCellCount(4);
    EXPECT_EQ(wide->col(), 1);
    EXPECT_EQ(wide->row(), 10);
    EXPECT_EQ(Shown(wide), Range(0, 4));
}

TEST_F(PagesScrollGridTest, ScrollingRecyclesTheRowsThatLeave) {
    auto* grid = MakeGrid({600, 1000}, {280, 190}, 10);
    grid->SetCellCount(25);
    Step();
    ScrollBy(grid, 210);  // the top row has left
    EXPECT_EQ(Shown(grid), Range(2, 14));
    ScrollBy(grid, 200);
    EXPECT_EQ(Shown(grid), Range(4, 16));
    ScrollBy(grid, -410);
    EXPECT_EQ(Shown(grid), Range(0, 12));
    // A jump far down in one step lands every cell in the window.
    ScrollBy(grid, 1500);
    EXPECT_EQ(Shown(grid), Range(14, 25));
    EXPECT_EQ(grid->cellList().size(), 12u);
}

TEST_F(PagesScrollGridTest, APositionAHairOffItsRowReadsAsThatRow) {
    auto* grid = MakeGrid({600, 1000}, {280, 190}, 10);
    grid->SetCellCount(25);
    auto* cell = grid->cellList()[4].get();  // row 2, column 0
    for (float off : {0.004f, -0.004f, 0.3f, -0.3f}) {
        cell->rectTransform()->SetAnchoredPosition({140 + off, -500 + off});
        grid->cellUpdate(cell);
        auto* slot = cell->GetComponent<QzScrollGridCell>();
        EXPECT_EQ(slot->y(), 2) << off;
        EXPECT_EQ(slot->x(), 0) << off;
        EXPECT_EQ(slot->index(), 4) << off;
    }
    // Many uneven moves with a pitch floats cannot hold exactly.
    auto* odd = MakeGrid({600, 1000}, {280, 190}, 10.3f);
    odd->SetCellCount(400);
    Step();
    for (int i = 0; i < 300; ++i) ScrollBy(odd, 97.7f);
    for (int i = 0; i < 170; ++i) ScrollBy(odd, -101.3f);
    auto shown = Shown(odd);
    std::set<int> unique(shown.begin(), shown.end());
    EXPECT_EQ(unique.size(), shown.size()) << "no item on two cells";
    EXPECT_EQ(shown.back() - shown.front() + 1, static_cast<int>(shown.size())) << "no gap in the window";
}

TEST_F(PagesScrollGridTest, WithoutATemplateOrASizeTheGridStaysInert) {
    engine::test::LogCapture log;
    auto* none = MakeGrid({600, 1000}, {280, 190}, 10);
    none->tempCell = nullptr;
    none->SetCellCount(10);
    EXPECT_FALSE(none->inited());
    EXPECT_TRUE(none->cellList().empty());
    EXPECT_TRUE(log.Contains("has no cell template"));

    auto* flat = MakeGrid({600, 1000}, {0, 0}, 0);
    flat->SetCellCount(10);
    EXPECT_FALSE(flat->inited());
    EXPECT_TRUE(flat->cellList().empty());
    Step();  // no scroll handler runs on an inert grid

    auto* thin = MakeGrid({600, 1000}, {0, 100}, 0);
    thin->SetCellCount(3);
    EXPECT_EQ(thin->col(), 1) << "no width still makes one column";
    EXPECT_EQ(Shown(thin), Range(0, 3));
}

TEST_F(PagesScrollGridTest, TheControlRaisesOnBottomOnlyWhenADragEndsAtTheBottom) {
    auto* grid = MakeGrid({600, 1000}, {280, 190}, 10);
    auto* control = grid->gameObject()->AddComponent<QzScrollRectControl>();
    int bottoms = 0;
    control->OnBottom = [&] { ++bottoms; };
    grid->SetCellCount(60);
    auto* scroll = grid->scrollRect();
    engine::ui::PointerEventData data;
    for (auto [position, expected] : {std::pair{0.0005f, 1}, std::pair{0.002f, 1}, std::pair{0.0f, 2}}) {
        scroll->SetVerticalNormalizedPosition(position);
        engine::ui::ExecuteEvents::Execute<engine::ui::IEndDragHandler>(grid->gameObject(), data);
        EXPECT_EQ(bottoms, expected) << position;
    }
    control->OnBottom = nullptr;
    engine::ui::ExecuteEvents::Execute<engine::ui::IEndDragHandler>(grid->gameObject(), data);
}

class PagesEntranceTest : public PagesScrollGridTest {
protected:
    PagesEntranceTest() {
        auto login = LoginInfo::FromJson(LoginJson());
        FrameConst::loginInfo = login;
    }
    QzEntrance* MakeEntrance(SceneType type, Vector2 at) {
        auto* go = GameObject::CreateUI(std::string(SceneTypeName(type)), canvas->transform());
        go->SetActive(false);
        go->rectTransform()->SetSizeDelta({200, 200});
        go->rectTransform()->SetAnchoredPosition(at);
        go->AddComponent<engine::ui::Image>();
        go->AddComponent<engine::ui::Button>();
        auto* entrance = go->AddComponent<QzEntrance>();
        entrance->sceneType = type;
        go->SetActive(true);
        return entrance;
    }
};

TEST_F(PagesEntranceTest, EntrancesFollowTheirSwitchAndOpenTheirModel) {
    std::vector<std::string> opened;
    for (auto t : {SceneType::Slot, SceneType::Turntable, SceneType::ScratchCard})
        QzEntrance::SetOpener(t, [&opened, t] { opened.emplace_back(SceneTypeName(t)); });
    auto* slot = MakeEntrance(SceneType::Slot, {0, 0});
    auto* wheel = MakeEntrance(SceneType::Turntable, {0, 300});
    auto* signIn = MakeEntrance(SceneType::SignIn, {0, -300});
    EXPECT_TRUE(slot->gameObject()->activeSelf());
    EXPECT_FALSE(wheel->gameObject()->activeSelf()) << "the wheel's switch never opens it";
    EXPECT_FALSE(signIn->gameObject()->activeSelf());

    engine::test::Tap(slot->gameObject());
    EXPECT_THAT(opened, ::testing::ElementsAre("Slot"));
    signIn->OpenView();  // other types open nothing
    EXPECT_EQ(opened.size(), 1u);

    FrameConst::loginInfo->configDto.gameScenesMap.Slot = 0;
    slot->FlushUI();
    EXPECT_FALSE(slot->gameObject()->activeSelf());
}

TEST_F(PagesEntranceTest, APassThroughClickPressesTheButtonUnderItEvenOnItsLabel) {
    int pressed = 0, other = 0;
    auto* button = GameObject::CreateUI("Button", canvas->transform());
    button->rectTransform()->SetSizeDelta({400, 200});
    button->AddComponent<engine::ui::Image>();
    button->AddComponent<engine::ui::Button>()->onClick().AddListener([&] { ++pressed; });
    auto* label = button->AddChild("Label");
    label->rectTransform()->SetSizeDelta({300, 100});
    label->AddComponent<engine::ui::Text>()->SetText("Claim");
    auto* far = GameObject::CreateUI("Other", canvas->transform());
    far->rectTransform()->SetSizeDelta({200, 200});
    far->rectTransform()->SetAnchoredPosition({0, 600});
    far->AddComponent<engine::ui::Image>();
    far->AddComponent<engine::ui::Button>()->onClick().AddListener([&] { ++other; });

    auto* cover = GameObject::CreateUI("Cover", canvas->transform());
    cover->rectTransform()->SetSizeDelta({1080, 1000});
    cover->AddComponent<engine::ui::Image>()->SetColor({0, 0, 0, 0.2f});
    cover->AddComponent<QzPassClickButton>();

    engine::test::Tap(label);  // the label sits right under the cover
    EXPECT_EQ(pressed, 1);
    engine::test::TapAt(engine::test::ScreenCenterOf(button) + Vector2{180, 0});  // the button's edge
    EXPECT_EQ(pressed, 2);
    EXPECT_EQ(other, 0);
    engine::test::TapAt({10, 960});  // nothing under the cover there
    EXPECT_EQ(pressed, 2);
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDK::test
