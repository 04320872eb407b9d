/*
 * Drives a three-option dropdown through simulated taps and direct calls, and checks its value,
 * its caption and the notifications gathered in changes. Opening builds a list object with one
 * child per option under Content, plus a blocker that catches taps elsewhere; choosing an item or
 * hitting the blocker closes it. Closing shows in isExpanded at once, but the objects themselves
 * are looked for after a further Step, because they go away with the frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TestInput.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace engine::ui;

namespace {

class DropdownTest : public test::EngineTest {
protected:
    void SetUp() override {
        canvas = test::MakeCanvas();
        go = GameObject::CreateUI("Language", canvas->transform());
        go->rectTransform()->SetSizeDelta({400, 80});
        go->AddComponent<Image>();
        dropdown = go->AddComponent<Dropdown>();
        auto* label = GameObject::CreateUI("Label", go->transform());
        label->rectTransform()->StretchToParent();
        caption = label->AddComponent<Text>();
        dropdown->captionText = caption;
        dropdown->AddOptions(std::vector<std::string>{"English", "Indonesia", "Português"});
        dropdown->onValueChanged.AddListener([this](int v) { changes.push_back(v); });
        Step();
    }
    // Needs an open dropdown, since it goes through list(). Taking the child by index works
    // because items are built in option order.
    GameObject* Item(int index) const {
        GameObject* content = dropdown->list()->FindChild("Content");
        return content ? content->GetChild(index) : nullptr;
    }

    Canvas* canvas = nullptr;
    GameObject* go = nullptr;
    Dropdown* dropdown = nullptr;
    Text* caption = nullptr;
    std::vector<int> changes;
};

TEST_F(DropdownTest, TapOpensTheListAndTappingAnItemSelectsIt) {
    EXPECT_EQ(caption->text(), "English");
    test::Tap(go);
    ASSERT_TRUE(dropdown->isExpanded());
    ASSERT_EQ(dropdown->list()->FindChild("Content")->childCount(), 3);
    EXPECT_EQ(Item(2)->name, "Item 2: Português");

    test::Tap(Item(1));
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_EQ(dropdown->value(), 1);
    EXPECT_EQ(caption->text(), "Indonesia");
    EXPECT_EQ(changes, std::vector<int>{1});

    Step();
    EXPECT_EQ(go->FindChild("Dropdown List"), nullptr) << "the list is gone after the frame";
}

TEST_F(DropdownTest, TapOutsideClosesWithoutChoosing) {
    test::Tap(go);
    ASSERT_TRUE(dropdown->isExpanded());
    test::TapAt({50, 50});
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_TRUE(changes.empty());

    // The list covers what is below it; the blocker covers everything else, the dropdown too.
    test::Tap(go);
    ASSERT_TRUE(dropdown->isExpanded());
    test::Tap(go);
    EXPECT_FALSE(dropdown->isExpanded()) << "a second tap on the caption closes";
}

TEST_F(DropdownTest, ChoosingTheShownItemDoesNotNotify) {
    test::Tap(go);
    test::Tap(Item(0));
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_TRUE(changes.empty());
}

TEST_F(DropdownTest, ValueSettersClampNotifyOrStayQuiet) {
    dropdown->SetValueWithoutNotify(2);
    EXPECT_EQ(caption->text(), "Português");
    EXPECT_TRUE(changes.empty());
    // With three options the range is 0 to 2, so 7 becomes 2, which is already the value; -3
    // becomes 0, a real change, and notifies with the clamped number.
    dropdown->SetValue(7);
    EXPECT_EQ(dropdown->value(), 2) << "clamped, and unchanged so quiet";
    EXPECT_TRUE(changes.empty());
    dropdown->SetValue(-3);
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(changes, std::vector<int>{0});
}

TEST_F(DropdownTest, OptionsCanBeReplaced) {
    dropdown->SetValue(2);
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(caption->text(), "");

    auto flag = render::Sprite::FromTexture(render::Texture::Create(8, 8, Color::white()), "flag");
    auto* icon = GameObject::CreateUI("Icon", go->transform());
    dropdown->captionImage = icon->AddComponent<Image>();
    // The second option has no sprite, which later shows in two ways: the caption image is
    // disabled when it is selected, and its list item gets no Item Image child.
    dropdown->AddOptions(std::vector<Dropdown::OptionData>{{"Thai", flag}, {"Russian"}});
    EXPECT_EQ(caption->text(), "Thai");
    EXPECT_EQ(dropdown->captionImage->sprite(), flag);
    EXPECT_TRUE(dropdown->captionImage->enabled());

    dropdown->options[1].text = "Русский";
    dropdown->SetValueWithoutNotify(1);
    EXPECT_EQ(caption->text(), "Русский");
    EXPECT_FALSE(dropdown->captionImage->enabled()) << "no sprite for this option";

    std::vector<int> created;
    dropdown->onItemCreated = [&](GameObject* item, const Dropdown::OptionData&, int index) {
        created.push_back(index);
        EXPECT_NE(item->GetComponent<Button>(), nullptr);
    };
    // Show builds the items before it returns, so the callback has run for both options by the
    // next line.
    dropdown->Show();
    EXPECT_EQ(created, (std::vector<int>{0, 1}));
    EXPECT_NE(Item(0)->FindChild("Item Image"), nullptr);
    EXPECT_EQ(Item(1)->FindChild("Item Image"), nullptr);
}

TEST_F(DropdownTest, LongListScrollsAndOpensUpwardsNearTheBottom) {
    std::vector<std::string> many;
    // Twenty items of 80 need 1600 units, well over the 400 limit set below, so the list is cut to
    // 400 and has to scroll.
    for (int i = 0; i < 20; ++i) many.push_back("Option " + std::to_string(i));
    dropdown->ClearOptions();
    dropdown->AddOptions(many);
    dropdown->maxListHeight = 400;
    dropdown->itemHeight = 80;

    go->rectTransform()->SetAnchoredPosition({0, -900});  // near the canvas's bottom edge
    dropdown->Show();
    ASSERT_TRUE(dropdown->isExpanded());
    auto* list = dropdown->list()->rectTransform();
    EXPECT_FLOAT_EQ(list->rect().height, 400);
    EXPECT_NE(dropdown->list()->GetComponent<ScrollRect>(), nullptr);
    // Corner 0 is at the bottom and corner 1 at the top. The list must touch the dropdown without
    // overlap, its bottom on the dropdown's top here and the reverse once there is room below.
    auto corners = list->GetWorldCorners();
    auto own = go->rectTransform()->GetWorldCorners();
    EXPECT_NEAR(corners[0].y, own[1].y, 0.01f) << "the list's bottom sits on the dropdown's top";
    dropdown->Hide();

    go->rectTransform()->SetAnchoredPosition({0, 0});
    dropdown->Show();
    corners = dropdown->list()->rectTransform()->GetWorldCorners();
    own = go->rectTransform()->GetWorldCorners();
    EXPECT_NEAR(corners[1].y, own[0].y, 0.01f) << "with room, the list hangs below";
    dropdown->Hide();

    // It opens scrolled to the selected item, and items in view take taps through the mask.
    dropdown->SetValueWithoutNotify(15);
    dropdown->Show();
    Step();
    // A view 400 high shows about five items of 80. Item 14 is next to the selected 15, so the tap
    // reaches it if the list opened scrolled; from the top, items 0 to 4 would show.
    test::Tap(Item(14));
    EXPECT_EQ(dropdown->value(), 14);
    EXPECT_EQ(changes, std::vector<int>{14});
}

TEST_F(DropdownTest, NotInteractableDoesNotOpen) {
    dropdown->SetInteractable(false);
    test::Tap(go);
    EXPECT_FALSE(dropdown->isExpanded());
}

TEST_F(DropdownTest, DisablingClosesTheList) {
    dropdown->Show();
    ASSERT_TRUE(dropdown->isExpanded());
    // The blocker sits under the canvas, not under go, so it does not become inactive along with
    // the dropdown and has to be removed separately.
    go->SetActive(false);
    EXPECT_FALSE(dropdown->isExpanded());
    Step();
    EXPECT_EQ(canvas->gameObject()->FindChild("Blocker"), nullptr);
}

}  // namespace
