#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Text.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "tests/sdk/core/SdkCoreTest.h"

namespace Zorvik::Marlo::QzSDK::test {

namespace {

// Counts the pages that woke: a copy built to prepare labels must run no page logic.
class WakeCounter : public engine::Component {
public:
    static inline int wakes = 0;

protected:
    void Awake() override { ++wakes; }
};

// Two pages alike but for their words (so one's layouts are never the other's).
void BuildPage(engine::GameObject& root, const std::string& word) {
    QzViewLayout::PageCanvas(root);
    root.AddComponent<WakeCounter>();
    QzViewLayout::Label(&root, "Title", "Claim your " + word, 60, QzViewLayout::kAccent, {800, 100}, {0, 500});
    auto* small = QzViewLayout::Label(&root, "Small", "Tap for the " + word, 40, QzViewLayout::kText, {600, 80}, {0, 300});
    small->transform()->SetLocalScale({0.6f, 0.6f, 1});
    QzViewLayout::Label(&root, "Filled", "", 52, QzViewLayout::kText, {600, 80}, {0, 100});
}

// What the page adds when it opens.
void AddRow(engine::GameObject& page) {
    QzViewLayout::Label(&page, "Row", "Daily sign-in", 36, QzViewLayout::kText, {600, 80}, {0, -100});
}

class PreparedLabelsTest : public SdkCoreTest {
protected:
    PreparedLabelsTest() {
        engine::Application::SetScreenSize(540, 960);
        world->Service<engine::render::RenderSystem>().SetRenderer(std::make_unique<engine::render::SoftwareRenderer>(540, 960));
        engine::Resources::RegisterTemplate(kPrepared, [](engine::GameObject& root) { BuildPage(root, "prize"); });
        engine::Resources::RegisterTemplate(kCold, [](engine::GameObject& root) { BuildPage(root, "gift"); });
        WakeCounter::wakes = 0;
    }

    // Opens a page as its view would (its rows added), draws its first frame and answers the
    // layouts that frame had to make afresh.
    size_t FreshLayoutsOfFirstFrame(const char* path) {
        const auto before = engine::render::TextLayout::cacheStats().layoutMisses;
        engine::GameObject* page = engine::Instantiate(path);
        if (!page) return 0;
        AddRow(*page);
        Step();
        return engine::render::TextLayout::cacheStats().layoutMisses - before;
    }

    static constexpr const char* kPrepared = "Test/PreparedLabels/Prepared";
    static constexpr const char* kCold = "Test/PreparedLabels/Cold";
};

}  // namespace

// A page whose labels were prepared lays none of them out again on its first frame, turned
// or scaled ones included; the copy built for them is gone and woke nothing. A page left
// cold lays each one out then.
TEST_F(PreparedLabelsTest, APreparedPageLaysOutNoLabelOnItsFirstFrame) {
    QzViewLayout::PrepareLabels(kPrepared, AddRow);
    engine::Resources::PrepareTemplates();
    ASSERT_GT(engine::Resources::pendingPreparations(), 0u);
    ASSERT_TRUE(StepUntil([] { return engine::Resources::pendingPreparations() == 0; }));
    Step();  // the copy's destruction ends with the frame
    EXPECT_EQ(WakeCounter::wakes, 0);
    EXPECT_EQ(engine::GameObject::Find(std::string("Prepare ") + kPrepared), nullptr);

    EXPECT_EQ(FreshLayoutsOfFirstFrame(kPrepared), 0u);
    EXPECT_EQ(WakeCounter::wakes, 1);
    EXPECT_GE(FreshLayoutsOfFirstFrame(kCold), 2u) << "its title and small label laid out afresh";
}

}  // namespace Zorvik::Marlo::QzSDK::test
