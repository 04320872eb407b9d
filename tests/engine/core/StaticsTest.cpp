#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Seam.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/Statics.h"

namespace {

struct Hooks : engine::Seam<Hooks> {
    std::function<int()> answer;
    std::string note;
};

class Counter {
public:
    int count = 0;
    static inline int made = 0;

private:
    friend class engine::StaticInstance<Counter>;
    Counter() { ++made; }
};

// A seam holds what the upper layer filled in until the statics reset, then reads empty.
TEST(StaticsTest, ASeamKeepsWhatWasSetUntilTheStaticsReset) {
    EXPECT_FALSE(Hooks::Get().answer);
    Hooks hooks = Hooks::Get();
    hooks.answer = [] { return 7; };
    hooks.note = "filled";
    Hooks::Set(hooks);
    ASSERT_TRUE(Hooks::Get().answer);
    EXPECT_EQ(Hooks::Get().answer(), 7);
    EXPECT_EQ(Hooks::Get().note, "filled");

    engine::ResetStatics();
    EXPECT_FALSE(Hooks::Get().answer);
    EXPECT_EQ(Hooks::Get().note, "");
}

// One instance a run, made on first use only, and a fresh one after the statics reset.
TEST(StaticsTest, AStaticInstanceIsMadeOnceAndAgainAfterAReset) {
    using Instance = engine::StaticInstance<Counter>;
    Instance::Reset();
    const int before = Counter::made;
    EXPECT_FALSE(Instance::Exists());
    EXPECT_EQ(Counter::made, before) << "asking whether it exists makes none";
    Instance::Get().count = 3;
    EXPECT_EQ(&Instance::Get(), &Instance::Get());
    EXPECT_EQ(Instance::Get().count, 3);
    EXPECT_EQ(Counter::made, before + 1);

    engine::ResetStatics();
    EXPECT_FALSE(Instance::Exists());
    EXPECT_EQ(Instance::Get().count, 0);
    EXPECT_EQ(Counter::made, before + 2);
}

}  // namespace
