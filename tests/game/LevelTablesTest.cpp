// The game's rules as tables: level lookup, the end-of-level bonus, the random colouring and
// the group search.
#include "engine/core/Prefs.h"
#include "game/PanelPause.h"
#include "tests/game/GameFixture.h"

using namespace gametest;

namespace {

// ---- GetLevel ----

std::shared_ptr<Levels> TableOf(int rows) {
    // Level numbers count from 1 while lookups use an index from 0: index 5 finds level 6 with
    // target 6000.
    auto table = std::make_shared<Levels>();
    for (int i = 0; i < rows; ++i) {
        auto row = std::make_shared<LevelsData>();
        row->level = i + 1;
        row->target_score = 1000 * (i + 1);
        row->random_ball = 1;
        row->rate0 = i;  // marks which row a copy came from
        table->dataArray.push_back(row);
    }
    return table;
}

struct LookupCase {
    int rows;
    int repeatLevel;
    // Counts from 0 and may be negative or past the table's end.
    int index;
    // Read back from `rate0`. With 0 rows there is no source row; the 20 expected there is the
    // plain board's own first rate.
    int sourceRow;        // row the answer came from
    int level;            // its `level`
    int target;           // its `target_score`
    // Differs from `repeatLevel` only when a lookup past the end had to pull the repeat start into
    // range.
    int repeatAfter;      // mRepeatLevel after the lookup
};

void PrintTo(const LookupCase& c, std::ostream* os) {
    *os << c.rows << " rows, repeat from " << c.repeatLevel << ", index " << c.index;
}

class GetLevelTest : public engine::test::EngineTest, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(GetLevelTest, AnswersTheRowOrARepeatingCopy) {
    const LookupCase& c = GetParam();
    GameManager gm;
    // Each case gets its own manager, because a lookup can change `mRepeatLevel` and would leak
    // into the next case.
    gm.mLevels = TableOf(c.rows);
    gm.mRepeatLevel = c.repeatLevel;
    auto row = gm.GetLevel(c.index);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->rate0, c.sourceRow);
    EXPECT_EQ(row->level, c.level);
    EXPECT_EQ(row->target_score, c.target);
    EXPECT_EQ(gm.mRepeatLevel, c.repeatAfter);
    // Negative indexes clamp to 0 here as in the lookup, so index -3 of 30 rows counts as inside
    // and must give row 0 itself.
    bool inside = std::max(c.index, 0) < c.rows;
    if (inside) {
        // Compares the pointers, not the contents: the caller gets the table's own row.
        EXPECT_EQ(row, gm.mLevels->dataArray[static_cast<size_t>(std::max(c.index, 0))]) << "rows inside the table are not copied";
    } else if (c.rows > 0) {
        // A copy: changing it leaves the table alone.
        row->target_score = -1;
        EXPECT_NE(gm.mLevels->dataArray[static_cast<size_t>(c.sourceRow)]->target_score, -1);
    }
}

// Past the end the level equals the index, the target is the last row's plus 2200 for each further
// index, and the row cycles through the repeat block. Index 31 of 30 rows: one past index 30, so
// the second repeating row (index 11), 30000 + 2200 = 32200. Index 12 of 8 rows: the start drops
// to 8 / 2 = 4, leaving 5 rows from index 3, so 3 + 4 % 5 = 7 and 8000 + 4 * 2200 = 16800.
INSTANTIATE_TEST_SUITE_P(
    Rows, GetLevelTest,
    ::testing::Values(
        // 30 rows, rows 11..30 (from 1) repeat, +2200 a level past the end.
        LookupCase{30, 11, 5, 5, 6, 6000, 11}, LookupCase{30, 11, 29, 29, 30, 30000, 11},
        LookupCase{30, 11, 30, 10, 30, 30000, 11}, LookupCase{30, 11, 31, 11, 31, 32200, 11},
        LookupCase{30, 11, 50, 10, 50, 30000 + 20 * 2200, 11},
        // 8 rows, fewer than the repeat start: it drops to 4, rows 3..7 repeat.
        LookupCase{8, 11, 8, 3, 8, 8000, 4}, LookupCase{8, 11, 12, 7, 12, 16800, 4},
        LookupCase{8, 11, 13, 3, 13, 19000, 4}, LookupCase{8, 11, 7, 7, 8, 8000, 11},
        // One row: half of it is 0 rows; the one row repeats.
        LookupCase{1, 11, 1, 0, 1, 1000, 1}, LookupCase{1, 11, 4, 0, 4, 1000 + 3 * 2200, 1},
        // A repeat start below 1 still finds a row.
        LookupCase{5, 0, 6, 1, 6, 7200, 1},
        // A negative index reads as the first level.
        LookupCase{30, 11, -3, 0, 1, 1000, 11}, LookupCase{1, 11, -1, 0, 1, 1000, 11},
        // No table at all: a plain board that still rises.
        LookupCase{0, 11, 0, 20, 1, 1000, 11}, LookupCase{0, 11, 2, 20, 3, 5400, 11}));

// A null table, as opposed to the table with no rows in the cases above.
TEST(GetLevelTableTest, WithoutATableTheGameStillHasALevel) {
    // A plain TEST has no fixture, so it resets the statics itself.
    engine::ResetStatics();
    GameManager gm;
    gm.mLevels = nullptr;
    auto row = gm.GetLevel(3);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->random_ball, 1);
    EXPECT_GT(row->target_score, 0);
}

TEST(LevelAssetTest, TheShippedTableIsPlayable) {
    engine::ResetStatics();
    auto table = Levels::Load();
    ASSERT_TRUE(table);
    // HasTemplate below can find the boards only once they are registered.
    LevelsBoards::RegisterTemplates();
    ASSERT_GE(table->dataArray.size(), 11u) << "the repeat block starts at row 11";
    // Starting from 0 also makes the first target positive.
    int last = 0;
    for (size_t i = 0; i < table->dataArray.size(); ++i) {
        const auto& row = *table->dataArray[i];
        SCOPED_TRACE(row.level);
        EXPECT_EQ(row.level, static_cast<int>(i) + 1) << "the guide steps key on levels 1 to 5";
        EXPECT_GT(row.target_score, last) << "targets rise";
        last = row.target_score;
        if (row.random_ball == 1) {
            // Rates that miss 100 skew the colours: a lower sum turns the rest red, a higher one
            // starves the later colours.
            EXPECT_EQ(row.rate0 + row.rate1 + row.rate2 + row.rate3 + row.rate4, 100);
        } else {
            EXPECT_TRUE(engine::Resources::HasTemplate(std::string(PanelGame::kLevelTemplatePath) + row.prefab_name))
                << row.prefab_name;
        }
    }
}

// ---- the end-of-level bonus ----

TEST(LevelBonusTest, ByBallsLeft) {
    // Pairs of balls left and bonus. Up to 11 balls they fit 1150 - 35n - 5n²: 5 left gives 1150 -
    // 175 - 125 = 850. From 11 on the bonus stays at 160; for 12 the same sum would give only 10.
    const std::pair<int, int> rows[] = {{0, 1150}, {1, 1110}, {2, 1060}, {5, 850}, {10, 300},
                                        {11, 160}, {12, 160}, {40, 160}};
    for (auto [left, bonus] : rows) EXPECT_EQ(PanelGame::BonusFor(left), bonus) << left << " balls left";
}

// ---- in the scene ----

class SceneTablesTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ReachMainAsReturningPlayer();
    }

    // Plays level index `index` of the current table (from main the first time, then through
    // the pause screen's restart).
    void PlayIndex(int index) {
        // Set before the start or restart, which is when the level is looked up.
        player().SetCurrLevel(index);
        if (PanelMain::IsShown()) {
            StartFromMain();
            return;
        }
        RestartFromPause();
        PassIntro();
    }
};

TEST_F(SceneTablesTest, RandomColouringGivesEachColourItsRateOfSeventyTwo) {
    // Both arrays are indexed by the numeric value of `ballType`; index 3 is red.
    struct Case {
        int rates[5];
        int counts[5];
    };
    // Each count is 72 * rate / 100 rounded down, and balls still uncoloured turn red. Rate 20
    // gives 14.4, so 14; five times 14 is 70, and red takes the other 2 for 16. Red gets them even
    // with a rate of 0.
    const Case cases[] = {
        {{20, 20, 20, 20, 20}, {14, 14, 14, 16, 14}},  // the 2 left over become red
        {{40, 30, 30, 0, 0}, {28, 21, 21, 2, 0}},
        {{10, 10, 10, 10, 10}, {7, 7, 7, 44, 7}},      // under 100: the rest is red
        {{50, 50, 50, 0, 0}, {36, 36, 0, 0, 0}},       // over 100: the later colours run short
        {{0, 0, 0, 0, 100}, {0, 0, 0, 0, 72}},
        {{33, 33, 34, 0, 0}, {23, 23, 24, 2, 0}},
    };
    auto table = std::make_shared<Levels>();
    for (const Case& c : cases) {
        auto row = std::make_shared<LevelsData>();
        row->level = static_cast<int>(table->dataArray.size()) + 1;
        row->target_score = 1000;
        row->random_ball = 1;
        row->prefab_name = "Diamond";  // ignored for a random row: the default board is used
        row->rate0 = c.rates[0], row->rate1 = c.rates[1], row->rate2 = c.rates[2], row->rate3 = c.rates[3],
        row->rate4 = c.rates[4];
        table->dataArray.push_back(row);
    }
    gm->mLevels = table;
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        PlayIndex(static_cast<int>(i));
        ASSERT_EQ(game()->mLeftBalls.size(), 72u);
        int counts[5] = {};
        for (Ball* b : engine::Live(game()->mLeftBalls)) ++counts[static_cast<int>(b->ballType)];
        for (int t = 0; t < 5; ++t) EXPECT_EQ(counts[t], cases[i].counts[t]) << "colour " << t;
        // Each ball shows its colour's look.
        for (Ball* b : engine::Live(game()->mLeftBalls))
            EXPECT_EQ(b->image->sprite(), gm->mBallsLook[static_cast<size_t>(b->ballType)].sprite);
    }
}

TEST_F(SceneTablesTest, ABoardThatCannotBeFoundFallsBackToTheDefault) {
    auto table = std::make_shared<Levels>();
    auto row = std::make_shared<LevelsData>();
    row->level = 1;
    row->target_score = 500;
    // With 0 the row names its board, so the unknown name below is really looked up.
    row->random_ball = 0;
    row->prefab_name = "NoSuchBoard";
    table->dataArray.push_back(row);
    gm->mLevels = table;
    PlayIndex(0);
    EXPECT_EQ(game()->mLeftBalls.size(), 72u);
}

TEST_F(SceneTablesTest, ANegativeStoredLevelPlaysTheFirstLevel) {
    // Written straight to the stored settings, so the restarted app loads the bad value as it
    // would from a device.
    engine::Prefs::SetInt(PlayerData::kCurrLevelKey, -4);
    Restart();
    // Set after the restart, on the player it loaded, so that no guide spotlight stands in the way
    // of the start.
    player().SetGuide(6);
    player().SetNovice(1);
    StartFromMain();
    ASSERT_TRUE(game()->curLvData);
    EXPECT_EQ(game()->curLvData->level, 1);
    EXPECT_EQ(game()->mLeftBalls.size(), 72u);
}

// The group search from every ball of a board: the size of the group it finds.
TEST_F(SceneTablesTest, GroupSearchChains) {
    struct Case {
        const char* what;
        std::vector<Spot> board;
        std::vector<size_t> sizes;  // group size found from each ball, in board order
    };
    // One board step. The offsets (59, 102) are a diagonal step of about 117.8 units, while the
    // 140 in the gap case is already too far.
    const float t = kTouch;
    const Case cases[] = {
        {"a pair", Row(2, BallType::RED), {2, 2}},
        {"three in a row: the ends are out of each other's reach", Row(3, BallType::RED), {3, 3, 3}},
        {"a gap breaks the row", Row(2, BallType::RED, 0, 0, 140), {1, 1}},
        {"another colour between",
         {{-2 * t, 0, BallType::RED}, {-t, 0, BallType::RED}, {0, 0, BallType::BLUE}, {t, 0, BallType::RED},
          {2 * t, 0, BallType::RED}},
         {2, 2, 1, 2, 2}},
        {"a bent chain through diagonal neighbours",
         {{0, 0, BallType::GREEN}, {59, 102, BallType::GREEN}, {0, 204, BallType::GREEN}, {118, 204, BallType::GREEN},
          {-118, 0, BallType::YELLOW}},
         {4, 4, 4, 4, 1}},
        {"a ring of six around another colour",
         {{t, 0, BallType::PURPLE}, {59, 102, BallType::PURPLE}, {-59, 102, BallType::PURPLE}, {-t, 0, BallType::PURPLE},
          {-59, -102, BallType::PURPLE}, {59, -102, BallType::PURPLE}, {0, 0, BallType::BLUE}},
         {6, 6, 6, 6, 6, 6, 1}},
    };
    std::vector<std::vector<Spot>> boards;
    for (const Case& c : cases) boards.push_back(c.board);
    // Board i serves level index i, so the order must match `cases`.
    UseBoards(boards);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        PlayIndex(static_cast<int>(i));
        ASSERT_EQ(game()->mLeftBalls.size(), cases[i].board.size());
        for (size_t b = 0; b < cases[i].board.size(); ++b) {
            // Found by position, so the check does not depend on the order of `mLeftBalls`.
            Ball* ball = BallAt(cases[i].board[b].x, cases[i].board[b].y);
            ASSERT_NE(ball, nullptr);
            std::vector<Ball*> group;
            // Every ball searches the same untouched board with an empty list; a search that left
            // marks behind would shrink the later groups.
            ball->CollectGroup(ball->transform(), group);
            EXPECT_EQ(group.size(), cases[i].sizes[b]) << "from ball " << b;
            EXPECT_NE(std::find(group.begin(), group.end(), ball), group.end()) << "the search finds its own ball";
            for (Ball* member : group) EXPECT_EQ(member->ballType, ball->ballType);
        }
    }
}

TEST_F(SceneTablesTest, ScoresByGroupSize) {
    // The scores fit 5n² + 5: 4 balls give 80 + 5 = 85.
    const std::pair<int, int> rows[] = {{2, 25}, {3, 50}, {4, 85}, {5, 130}, {6, 185}, {8, 325}, {10, 505}};
    std::vector<std::vector<Spot>> boards;
    // The lone red ball is another colour and far from the row, so it stays behind as the 1 ball
    // counted after the tap.
    for (auto [n, score] : rows) boards.push_back(Join({Row(n, BallType::BLUE), {{0, 400, BallType::RED}}}));
    UseBoards(boards);
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].first);
        PlayIndex(static_cast<int>(i));
        // Only the gain is compared, so points already held do not matter.
        int before = player().ScoreTemp();
        TapBall(game()->mLeftBalls.front().get());
        EXPECT_EQ(game()->mLeftBalls.size(), 1u);
        // The balls go at once but the points come later, so the wait grows with the group: 1.2 s
        // for 2 balls, 1.6 s for 10.
        StepSeconds(0.05 * rows[i].first + 1.1);
        EXPECT_EQ(player().ScoreTemp() - before, rows[i].second);
    }
}

}  // namespace
