// The scratch card's picture grid: three award cells in colour, six different grey pictures,
// drawn with a scripted generator so the invariants hold for every draw sequence.
#include "sdk/rewards/scratch/CardLayout.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "sdk/rewards/minigames/MiniGameRandom.h"
#include "sdk/rewards/scratch/CardItem.h"
#include "tests/support/EngineTest.h"

namespace Zorvik::Marlo::QzSDK {
namespace {

// Builds a grid of nine cells and eight pictures by hand, lets a test script the random source,
// calls Layout with an award index and reads the result back through Cells(). Pictures are told
// apart by index alone, because all eight share one white sprite.
class CardLayoutTest : public engine::test::EngineTest {
protected:
    CardLayoutTest() {
        auto* root = engine::GameObject::Create("Grid");
        layout = root->AddComponent<CardLayout>();
        // Cells() takes any material on an icon as grey, so the layout needs this one to mark the
        // cells without the award.
        layout->grayMat = engine::ui::Material::Grayscale();
        for (int i = 0; i < 8; ++i) layout->randomImages.push_back(engine::render::SpriteFactory::White());
        for (int i = 0; i < 9; ++i) {
            auto* cell = root->AddChild("Cell" + std::to_string(i));
            auto* item = cell->AddComponent<CardItem>();
            cell->AddChild(CardItem::kIconName)->AddComponent<engine::ui::Image>();
            layout->items.push_back(engine::Ref<CardItem>(item));
        }
    }
    // A test's source may hold a reference to a generator local to that test. Resetting it here
    // keeps a later test from drawing through a dead reference.
    ~CardLayoutTest() override { MiniGameRandom::SetSource(nullptr); }

    // The picture shown per cell and whether it is greyed.
    struct Cell {
        // The index into randomImages, or -1 for a cell that has not been drawn.
        int id;
        bool grey;
    };
    std::vector<Cell> Cells() const {
        std::vector<Cell> out;
        for (auto& ref : layout->items) {
            auto* item = ref.get();
            // A cell without an icon reads as not grey, so a missing icon fails the grey check
            // instead of passing it.
            out.push_back({item->cardId, item->cardIcon && item->cardIcon->material() != nullptr});
        }
        return out;
    }

    CardLayout* layout = nullptr;
};

TEST_F(CardLayoutTest, EveryDrawingHasThreeColourCellsAndSixDifferentGreyOnes) {
    struct Case {
        int award;
        std::set<int> grey;  // the grey pictures every drawing shows
        int never;
    };
    // Seven pictures remain beside the award and six are shown, so the highest one is left out.
    // Award 7 leaves 0 to 6 and drops 6; award 2 leaves 0, 1 and 3 to 7 and drops 7.
    for (const Case& c : {Case{7, {0, 1, 2, 3, 4, 5}, 6}, Case{2, {0, 1, 3, 4, 5, 6}, 7}}) {
        // Seeded with the award, so a failing draw sequence comes back on the next run.
        std::mt19937 rng(static_cast<uint32_t>(c.award));
        // Any generator keeping the exclusive upper bound: random draws, always the lowest,
        // always the highest allowed.
        std::vector<MiniGameRandom::Source> sources = {
            [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, std::max(lo, hi - 1))(rng); },
            [](int lo, int) { return lo; },
            [](int lo, int hi) { return std::max(lo, hi - 1); },
        };
        // The random source shares one generator across its twenty rounds and so brings new draws
        // each time, while the other two repeat their extremes.
        for (size_t s = 0; s < sources.size(); ++s)
            for (int round = 0; round < 20; ++round) {
                MiniGameRandom::SetSource(sources[s]);
                layout->Layout(c.award);
                auto cells = Cells();
                int colour = 0;
                std::set<int> grey;
                for (const Cell& cell : cells) {
                    if (cell.id == c.award) {
                        ++colour;
                        EXPECT_FALSE(cell.grey);
                    } else {
                        EXPECT_TRUE(cell.grey);
                        // insert reports false for an index already in the set, which catches a
                        // grey picture shown twice.
                        EXPECT_TRUE(grey.insert(cell.id).second) << "picture " << cell.id << " twice";
                    }
                }
                EXPECT_EQ(colour, 3) << "award " << c.award << " source " << s;
                EXPECT_NE(cells[8].id, c.award) << "the ninth cell never holds the award";
                EXPECT_EQ(grey, c.grey) << "award " << c.award << " source " << s;
                EXPECT_EQ(grey.count(c.never), 0u);
            }
    }
}

TEST_F(CardLayoutTest, ATemplateWithTooFewPicturesOrABadAwardDrawsNothing) {
    EXPECT_TRUE(CardLayout::TemplateFits(9, 7));
    // Six grey pictures and the award need seven in all, so six are too few.
    EXPECT_FALSE(CardLayout::TemplateFits(9, 6));
    // Two cells cannot hold the three award cells, however many pictures there are.
    EXPECT_FALSE(CardLayout::TemplateFits(2, 8));
    // The nearest values outside the valid indices 0 to 7. Nothing has been drawn before, so
    // untouched cells still read -1.
    for (int award : {-1, 8}) {
        layout->Layout(award);
        for (const Cell& cell : Cells()) EXPECT_EQ(cell.id, -1) << award;
    }
    layout->randomImages.resize(6);
    // Award 0 is a valid index, so it is the picture count that refuses this drawing.
    layout->Layout(0);
    for (const Cell& cell : Cells()) EXPECT_EQ(cell.id, -1);
    layout->randomImages.resize(7, engine::render::SpriteFactory::White());
    // The last valid index of seven pictures, on the same grid that was refused before.
    layout->Layout(6);
    int colour = 0;
    for (const Cell& cell : Cells()) colour += cell.id == 6;
    EXPECT_EQ(colour, 3) << "seven pictures are enough";
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDK
