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

// A feature whose pages are the test templates, under page types the tables leave out.
class FeatureRegistryTest : public PagesTest {
protected:
    FeatureRegistryTest() {
        SDKResConfig::SetInstance(SDKResConfig{});
        SDKCommonResConfig::SetInstance(SDKCommonResConfig{});
    }

    static Feature Slot() {
        Feature f;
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

TEST_F(FeatureRegistryTest, OperationsAnswerByNameAndSignatureOrLogThatTheFeatureIsMissing) {
    engine::test::LogCapture log;
    EXPECT_FALSE(FeatureRegistry::Call<void()>("OpenSlot", "the slot machine"));
    EXPECT_TRUE(log.Contains("[SDKManager] the slot machine is not available in this build"));

    std::vector<int> got;
    Feature f = Slot();
    f.Operation<void(int)>("Spin", [&](int n) { got.push_back(n); });
    FeatureRegistry::Register(std::move(f));
    log.lines.clear();
    EXPECT_TRUE(FeatureRegistry::Call<void(int)>("Spin", "the slot machine", 3));
    EXPECT_THAT(got, ElementsAre(3));
    EXPECT_FALSE(log.Contains("not available"));

    // Another signature is not the operation: the caller hears it is missing, nothing runs.
    EXPECT_FALSE(FeatureRegistry::Call<void()>("Spin", "the slot machine"));
    EXPECT_TRUE(log.Contains("not available"));
    EXPECT_THAT(got, ElementsAre(3));
}

TEST_F(FeatureRegistryTest, RegisteringAgainReplacesAndTheStaticsResetForgets) {
    int connected = 0;
    Feature f = Slot();
    f.connect = [&] { ++connected; };
    FeatureRegistry::Register(f);
    FeatureRegistry::Register(f);
    EXPECT_EQ(connected, 2);
    EXPECT_THAT(FeatureRegistry::Names(), ElementsAre("the slot machine"));
    EXPECT_EQ(FeatureRegistry::ModelFor("Slot"), &SlotModel::Instance());
    EXPECT_EQ(FeatureRegistry::ModelFor("ScratchCard"), nullptr);

    engine::ResetStatics();
    EXPECT_TRUE(FeatureRegistry::Names().empty());
    EXPECT_EQ(FeatureRegistry::ModelFor("Slot"), nullptr);
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDK::test
