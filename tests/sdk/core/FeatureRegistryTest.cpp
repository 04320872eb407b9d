#include <gmock/gmock.h>

#include "engine/core/Statics.h"
#include "sdk/core/features/FeatureRegistry.h"
#include "sdk/core/pages/ViewModel.h"
#include "tests/sdk/core/PagesTest.h"

namespace Zorvik::Marlo::QzSDK::test {
namespace {

using ::testing::ElementsAre;

class SlotModel : public ViewModel<SlotModel> {
public:
    SlotModel() { sceneType = SceneType::Slot; }
    void ReqStar(Callback, Callback) override {}
    void ReqFinished(Callback, Callback) override {}
    void Show(std::shared_ptr<SDKViewLifeListener>) override {}
};

constexpr Op<void(int)> kSpin{"Spin", "the slot machine"};
constexpr Op<void(PageListener)> kOpenSlot{"OpenSlot", "the slot machine"};

// A feature whose pages are the test templates, under page types the tables leave out.
class FeatureRegistryTest : public PagesTest {
protected:
    FeatureRegistryTest() {
        SDKResConfig::SetInstance(SDKResConfig{});
        SDKCommonResConfig::SetInstance(SDKCommonResConfig{});
    }

    static Feature Slot() {
        Feature f;
        f.id = "slot";
        f.name = "the slot machine";
        f.pages.push_back({SceneType::Slot, "Test/Core/Slot", "Default", ShowType::Free});
        f.commonPages.push_back({SceneCommonType::RewardView, "Test/Common/RewardView", "Default"});
        f.extendsPages.push_back({ExtendsSceneType::NoviceTask, {"Test/Extends/Page", ""}});
        f.models[std::string(SceneTypeName(SceneType::Slot))] = [] { return &SlotModel::Instance(); };
        return f;
    }
};

TEST_F(FeatureRegistryTest, ARegisteredFeatureOpensItsPagesThroughTheManager) {
    UI().ShowView(SceneType::Slot, Listener("before"));
    EXPECT_THAT(journal, ElementsAre("before.fail:" + std::string(SDKUIManager::kMissingConfig)));

    FeatureRegistry::Register(Slot());
    journal.clear();
    UI().ShowView(SceneType::Slot, Listener("core"));
    EXPECT_TRUE(UI().GetView(SceneType::Slot));
    EXPECT_TRUE(UI().ShowView(SceneCommonType::RewardView, Listener("common"), -1));
    UI().ShowView(ExtendsSceneType::NoviceTask, Listener("extends"));
    EXPECT_TRUE(UI().GetExtendsView(ExtendsSceneType::NoviceTask));
    for (const auto& line : journal) EXPECT_EQ(line.find("fail"), std::string::npos) << line;
}

TEST_F(FeatureRegistryTest, TheConfigurationTablesRowWinsOverTheFeaturesOwn) {
    engine::Resources::RegisterTemplate("Test/Slot/FromTable", [](engine::GameObject& root) {
        QzViewLayout::PageCanvas(root);
        root.AddComponent<TestCorePage>()->sceneType = SceneType::Slot;
        root.name = "FromTable";
    });
    SDKResConfig::SetInstance(SDKResConfig{{{SceneType::Slot, "Test/Slot/FromTable", "Default", ShowType::Free}}, {}});
    FeatureRegistry::Register(Slot());
    UI().ShowView(SceneType::Slot, nullptr);
    ASSERT_TRUE(UI().GetView(SceneType::Slot));
    EXPECT_EQ(UI().GetView(SceneType::Slot)->name, "FromTable");
}

TEST_F(FeatureRegistryTest, OperationsAnswerByTheirKeyOrLogThatTheFeatureIsMissing) {
    engine::test::LogCapture log;
    EXPECT_FALSE(FeatureRegistry::Call(kOpenSlot, nullptr));
    EXPECT_TRUE(log.Contains("[SDKManager] the slot machine is not available in this build"));

    std::vector<int> got;
    std::vector<bool> listened;
    Feature f = Slot();
    f.Answer(kSpin, [&](int n) { got.push_back(n); });
    f.Answer(kOpenSlot, [&](PageListener listener) { listened.push_back(listener != nullptr); });
    FeatureRegistry::Register(std::move(f));
    log.lines.clear();
    EXPECT_TRUE(FeatureRegistry::Call(kSpin, 3));
    EXPECT_TRUE(FeatureRegistry::Call(kOpenSlot, Listener("page")));
    EXPECT_THAT(got, ElementsAre(3));
    EXPECT_THAT(listened, ElementsAre(true));
    EXPECT_FALSE(log.Contains("not available"));
}

// A call or an answer of another signature than its key's does not compile.
template <typename... Args>
concept Callable = requires(Args&&... args) { FeatureRegistry::Call(std::forward<Args>(args)...); };
template <typename Key, typename Fn>
concept Answerable = requires(Feature f, Key key, Fn fn) { f.Answer(key, fn); };
static_assert(Callable<decltype(kSpin), int>);
static_assert(!Callable<decltype(kSpin)>);
static_assert(!Callable<decltype(kSpin), std::string>);
static_assert(!Callable<decltype(kOpenSlot), int>);
static_assert(Answerable<decltype(kSpin), void (*)(int)>);
static_assert(!Answerable<decltype(kSpin), void (*)(std::string)>);
static_assert(!Answerable<decltype(kOpenSlot), void (*)()>);

TEST_F(FeatureRegistryTest, RegisteringAgainReplacesAndTheStaticsResetForgets) {
    int connected = 0;
    Feature f = Slot();
    f.connect = [&] { ++connected; };
    EXPECT_TRUE(FeatureRegistry::Register(f));
    f.name = "the slot machine, again";
    EXPECT_TRUE(FeatureRegistry::Register(f));
    EXPECT_EQ(connected, 2);
    EXPECT_THAT(FeatureRegistry::Names(), ElementsAre("the slot machine, again"));
    EXPECT_TRUE(FeatureRegistry::Has("slot"));
    EXPECT_EQ(FeatureRegistry::ModelFor("Slot"), &SlotModel::Instance());
    EXPECT_EQ(FeatureRegistry::ModelFor("ScratchCard"), nullptr);

    engine::ResetStatics();
    EXPECT_TRUE(FeatureRegistry::Names().empty());
    EXPECT_EQ(FeatureRegistry::ModelFor("Slot"), nullptr);
}

// A second feature answering what a registered one answers is refused whole, with a log line
// naming both; the first keeps answering.
TEST_F(FeatureRegistryTest, ASecondAnswerToAnOperationRowOrModelIsRefused) {
    int firstSpins = 0;
    Feature first = Slot();
    first.Answer(kSpin, [&](int) { ++firstSpins; });
    ASSERT_TRUE(FeatureRegistry::Register(first));

    struct Case {
        const char* what;
        std::function<void(Feature&)> give;
        const char* clash;
    };
    const std::vector<Case> cases = {
        {"operation", [](Feature& f) { f.Answer(kSpin, [](int) {}); }, "operation Spin"},
        {"model", [](Feature& f) { f.models["Slot"] = [] { return &SlotModel::Instance(); }; }, "model Slot"},
        {"core row", [](Feature& f) { f.pages.push_back({SceneType::Slot, "Test/Other", "Default", ShowType::Free}); },
         "page Slot"},
        {"common row",
         [](Feature& f) { f.commonPages.push_back({SceneCommonType::RewardView, "Test/Other", "Default"}); },
         "page RewardView"},
        {"extends row",
         [](Feature& f) { f.extendsPages.push_back({ExtendsSceneType::NoviceTask, {"Test/Other", ""}}); },
         "page NoviceTask"},
    };
    for (const auto& c : cases) {
        engine::test::LogCapture log;
        Feature second;
        second.id = "other";
        second.name = "another slot machine";
        int connected = 0;
        second.connect = [&] { ++connected; };
        c.give(second);
        EXPECT_FALSE(FeatureRegistry::Register(std::move(second))) << c.what;
        EXPECT_TRUE(log.Contains(std::string("another slot machine refused: its ") + c.clash +
                                 " is answered by the slot machine already"))
            << c.what;
        EXPECT_EQ(connected, 0) << c.what;
        EXPECT_FALSE(FeatureRegistry::Has("other")) << c.what;
    }
    EXPECT_TRUE(FeatureRegistry::Call(kSpin, 1));
    EXPECT_EQ(firstSpins, 1);

    // A feature without an id has no identity to replace or refuse by.
    engine::test::LogCapture log;
    Feature anonymous;
    anonymous.name = "a nameless feature";
    EXPECT_FALSE(FeatureRegistry::Register(std::move(anonymous)));
    EXPECT_TRUE(log.Contains("a nameless feature refused: a feature needs an id"));
    EXPECT_THAT(FeatureRegistry::Names(), ElementsAre("the slot machine"));
}

// A page row added with its builder brings its template: the page opens with no other
// registration.
TEST_F(FeatureRegistryTest, APageRowBringsItsTemplate) {
    Feature f;
    f.id = "built";
    f.name = "a built page";
    // Templates outlive the test: the count is the process's.
    static int built = 0;
    const int before = built;
    f.Page({SceneType::Turntable, "Test/Core/BuiltByTheRow", "Default", ShowType::Free}, [](engine::GameObject& root) {
        ++built;
        QzViewLayout::PageCanvas(root);
        root.AddComponent<TestCorePage>()->sceneType = SceneType::Turntable;
    });
    ASSERT_TRUE(FeatureRegistry::Register(std::move(f)));
    UI().ShowView(SceneType::Turntable, Listener("built"));
    EXPECT_TRUE(UI().GetView(SceneType::Turntable));
    EXPECT_EQ(built, before + 1);
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDK::test
