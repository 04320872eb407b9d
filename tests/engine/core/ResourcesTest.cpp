// Assets made in code and kept by key, and work prepared ahead of its first use over frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

struct Art {
    int id = 0;
};

class ResourcesPreparationTest : public test::EngineTest {};

TEST_F(ResourcesPreparationTest, GeneratedAssetsAreMadeOncePerKeyAndTypeUntilAReset) {
    int made = 0;
    auto make = [&made] { return std::make_shared<Art>(Art{++made}); };
    auto a = Resources::Generated<Art>("Art/Cover/1", make);
    auto again = Resources::Generated<Art>("Art/Cover/1", make);
    auto other = Resources::Generated<Art>("Art/Cover/2", make);
    auto otherType = Resources::Generated<int>("Art/Cover/1", [] { return std::make_shared<int>(5); });
    EXPECT_EQ(a, again);
    EXPECT_NE(a, other);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(*otherType, 5);
    // A maker that gives nothing is not asked again.
    int failed = 0;
    auto none = [&failed] {
        ++failed;
        return std::shared_ptr<Art>();
    };
    EXPECT_FALSE(Resources::Generated<Art>("Art/Missing", none));
    EXPECT_FALSE(Resources::Generated<Art>("Art/Missing", none));
    EXPECT_EQ(failed, 1);
    ResetStatics();
    EXPECT_NE(Resources::Generated<Art>("Art/Cover/1", make), a);
    EXPECT_EQ(made, 3);
}

TEST_F(ResourcesPreparationTest, TemplateJobsRunOverFramesInOrderOnceQueued) {
    std::vector<std::string> ran;
    for (const char* name : {"a1", "a2", "a3"})
        Resources::RegisterPreparation("Test/Prepared/A", [&ran, name] { ran.push_back(name); });
    Resources::RegisterPreparation("Test/Prepared/B", [&ran] {
        ran.push_back("b");
        // A job may queue more; it runs after those already queued.
        Resources::Prepare([&ran] { ran.push_back("b-more"); });
    });
    StepFrames(3);
    EXPECT_TRUE(ran.empty()) << "nothing runs before it is asked for";

    Resources::PrepareTemplates();
    Resources::PrepareTemplates();  // a second ask queues nothing more
    EXPECT_EQ(Resources::pendingPreparations(), 4u);
    // Frames with time to spare run them (these take no time).
    for (int i = 0; i < 10 && Resources::pendingPreparations() > 0; ++i) StepFrames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"a1", "a2", "a3", "b", "b-more"}));
    EXPECT_EQ(Resources::pendingPreparations(), 0u);

    // After a reset the jobs may be queued again; a reset also drops what was queued.
    ResetStatics();
    Resources::PrepareTemplates();
    EXPECT_EQ(Resources::pendingPreparations(), 4u);
    ResetStatics();
    EXPECT_EQ(Resources::pendingPreparations(), 0u);
}

// A first use before its job ran does the work itself; the job then finds it done.
TEST_F(ResourcesPreparationTest, AFirstUseBeforeItsJobRanMakesTheAssetOnce) {
    int made = 0;
    auto cover = [&made] {
        return Resources::Generated<Art>("Test/Early/Cover", [&made] { return std::make_shared<Art>(Art{++made}); });
    };
    Resources::Prepare([cover] { cover(); });
    auto first = cover();
    StepFrames(2);
    EXPECT_EQ(Resources::pendingPreparations(), 0u);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(cover(), first);
}

}  // namespace
}  // namespace engine
