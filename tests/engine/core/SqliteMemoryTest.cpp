#include "engine/core/SqliteMemory.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstring>
#include <vector>

using engine::SqliteMemory;

namespace {

// The allocator is installed before SQLite's first use in any program that links the prefs
// store, this one included.
TEST(SqliteMemoryTest, IsSQLitesAllocatorInThisProgram) {
    EXPECT_TRUE(SqliteMemory::installed());
    EXPECT_TRUE(SqliteMemory::Install());  // again: already in place
}

TEST(SqliteMemoryTest, RoundsUpToItsSizeClasses) {
    struct Case {
        size_t asked, given;
    } cases[] = {
        {1, 16},       {16, 16},      {17, 32},      {128, 128},    {129, 160},
        {161, 192},    {256, 256},    {257, 320},    {4097, 5120},  {4400, 5120},
        {65536, 65536}, {65537, 65552},  // above the largest class: to 16 bytes
    };
    for (const Case& c : cases) EXPECT_EQ(SqliteMemory::RoundUp(c.asked), c.given) << c.asked;
    // Every class holds what it was asked for and wastes at most a quarter above 128 bytes.
    for (size_t n = 1; n <= SqliteMemory::kLargestPooled; n += 7) {
        size_t given = SqliteMemory::RoundUp(n);
        ASSERT_GE(given, n);
        if (n > 128) {
            ASSERT_LE(given, n + n / 4 + 16) << n;
        }
    }
}

TEST(SqliteMemoryTest, FreedBlocksAreHandedOutAgain) {
    // Warm: a block of each size taken and given back.
    const int sizes[] = {24, 200, 1000, 4400, 60000};
    for (int n : sizes) sqlite3_free(sqlite3_malloc(n));
    size_t before = SqliteMemory::blocksFromHeap();
    for (int round = 0; round < 50; ++round)
        for (int n : sizes) {
            void* p = sqlite3_malloc(n);
            ASSERT_NE(p, nullptr);
            EXPECT_GE(sqlite3_msize(p), static_cast<sqlite3_uint64>(n));
            std::memset(p, 0xab, static_cast<size_t>(n));
            sqlite3_free(p);
        }
    EXPECT_EQ(SqliteMemory::blocksFromHeap(), before);
}

TEST(SqliteMemoryTest, ReallocKeepsTheContentsAcrossClassesAndBeyondThem) {
    auto* p = static_cast<unsigned char*>(sqlite3_malloc(40));
    ASSERT_NE(p, nullptr);
    for (int i = 0; i < 40; ++i) p[i] = static_cast<unsigned char>(i);
    for (int size : {48, 300, 70000, 100}) {  // same class, larger class, a large block, back down
        p = static_cast<unsigned char*>(sqlite3_realloc(p, size));
        ASSERT_NE(p, nullptr) << size;
        for (int i = 0; i < 40; ++i) ASSERT_EQ(p[i], i) << "after a resize to " << size;
    }
    sqlite3_free(p);
}

// Many blocks of one size given back at once: the pool keeps a bounded number, the rest go back
// to the system, and all of them are usable.
TEST(SqliteMemoryTest, KeepsABoundedNumberOfFreedBlocks) {
    std::vector<void*> blocks;
    for (int i = 0; i < 200; ++i) blocks.push_back(sqlite3_malloc(4000));
    for (void* p : blocks) sqlite3_free(p);
    size_t before = SqliteMemory::blocksFromHeap();
    blocks.clear();
    for (int i = 0; i < 200; ++i) blocks.push_back(sqlite3_malloc(4000));
    size_t kept = 200 - (SqliteMemory::blocksFromHeap() - before);
    for (void* p : blocks) sqlite3_free(p);
    EXPECT_EQ(kept, SqliteMemory::kKeptBytesPerClass / SqliteMemory::RoundUp(4000));
}

}  // namespace
