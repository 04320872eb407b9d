// The boxes' gating: the default rules per box, the refusals a listener hears, the offline
// time and its lock interval, and the gateway operations that reach the boxes.
#include "engine/core/Transform.h"
#include "foundation/DateTime.h"
#include "sdk/core/features/FeatureRegistry.h"
#include "sdk/core/startup/QzSDK.h"
#include "sdk/rewards/boxes/BoxesFeature.h"
#include "sdk/rewards/boxes/BubbleModel.h"
#include "sdk/rewards/boxes/FloatModel.h"
#include "sdk/rewards/boxes/OfflineBoxModel.h"
#include "sdk/rewards/boxes/PopupBoxModel.h"
#include "sdk/rewards/boxes/QzBubbleBoxView.h"
#include "tests/sdk/rewards/boxes/BoxTest.h"

namespace Zorvik::Marlo::QzSDK::test {
namespace {

class BoxGatingTest : public BoxTest {};

// Each box is shown repeatedly until its rules let it in. With a first-times value of 5 the bubble
// refuses calls 1 to 4 and opens at call 5, so its listener ends with four failures and one
// showing. The offline box has 0 there and opens at the first call.
TEST_F(BoxGatingTest, DefaultRulesLetEachBoxInAtItsFirstTimesCall) {
    struct Case {
        SceneType type;
        ViewModelBase* model;
        std::function<void(std::shared_ptr<SDKViewLifeListener>)> show;
        // The values expected in the scene's configuration when the server sends no special rows.
        int firstTimes, lockInterval, lockTimes;
        int opensAtCall;
    };
    Away(1000);  // the offline box's absence is long enough
    const Case cases[] = {
        {SceneType::FloatBox, &FloatModel::Instance(), [](auto l) { FloatModel::Instance().Show(l); }, 2, 30, 2, 2},
        {SceneType::BubbleBox, &BubbleModel::Instance(), [](auto l) { BubbleModel::Instance().Show(l); }, 5, 30, 5, 5},
        {SceneType::PopupBox, &PopupBoxModel::Instance(),
         [](auto l) { PopupBoxModel::Instance().ShowWithoutLoading(l); }, 5, 30, 5, 5},
        {SceneType::OfflineBox, &OfflineBoxModel::Instance(), [](auto l) { OfflineBoxModel::Instance().Show(l); }, 0,
         30, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(SceneTypeName(c.type)));
        auto listener = std::make_shared<BoxListener>();
        for (int call = 1; call <= c.opensAtCall; ++call) {
            c.show(listener);
            AwaitConfig();
            // Checked on every call, so a box that opens too early fails just like one that opens
            // too late.
            EXPECT_EQ(BoxPage(c.type) != nullptr, call == c.opensAtCall) << "call " << call;
        }
        // The configuration is read after the calls above because it arrives with their request.
        ASSERT_TRUE(c.model->SceneConfig);
        EXPECT_EQ(c.model->SceneConfig->firstTimes, c.firstTimes);
        EXPECT_EQ(c.model->SceneConfig->lockInterval, c.lockInterval);
        EXPECT_EQ(c.model->SceneConfig->lockTimes, c.lockTimes);
        EXPECT_EQ(listener->failed, c.opensAtCall - 1);
        EXPECT_EQ(listener->shown, 1);
        // Open already: refused before any request.
        c.show(listener);
        EXPECT_EQ(listener->failed, c.opensAtCall);
        // The open view is removed and a frame stepped, so the next row starts without a box on
        // screen.
        SDKUIManager::Instance().DestroyView(c.type);
        Step();
    }
}

TEST_F(BoxGatingTest, SwitchedOffSceneAndDailyCapReachTheListener) {
    // The switch lives in the login data, so the refusal needs no configuration and comes before
    // any frame is stepped.
    FrameConst::loginInfo->configDto.gameScenesMap.Openbox__float = 0;
    auto listener = std::make_shared<BoxListener>();
    FloatModel::Instance().Show(listener);
    EXPECT_EQ(listener->failed, 1);  // at once, no request
    FrameConst::loginInfo->configDto.gameScenesMap.Openbox__float = 1;

    SceneRows({{"Openbox__float", {{"firstTimes", 1}, {"levelMaxPerDay", 2}}}});
    // The level counts the day's boxes and now equals the cap of 2. Since first-times is 1, this
    // call would otherwise open the box, so the cap alone explains the refusal.
    FloatModel::Instance().SetCurrentLevel(2);
    FloatModel::Instance().Show(listener);
    AwaitConfig();
    EXPECT_EQ(BoxPage(SceneType::FloatBox), nullptr);
    EXPECT_EQ(listener->failed, 2);  // the base's refusal at the cap, once
}

// The lock interval is an inclusive bound: with 300 seconds set, 299 away keeps the box closed and
// 300 opens it. Negative, missing and unreadable pauses all count as too short.
TEST_F(BoxGatingTest, OfflineTimeAgainstTheLockInterval) {
    struct Case {
        const char* name;
        std::function<void()> entries;
        double offline;
        bool opens;
    };
    const Case cases[] = {
        {"299 s away", [] { Away(299); }, 299, false},
        {"300 s away", [] { Away(300); }, 300, true},
        {"focus regained in the run", [] { Away(-120); }, -120, false},
        {"first run, no pause yet",
         [] {
             engine::Prefs::DeleteKey(SDKGaming::kLeaveTimeKey);
         },
         0, false},
        {"unreadable pause entry",
         [] {
             Away(1000);
             engine::Prefs::SetString(SDKGaming::kLeaveTimeKey, "yesterday");
         },
         0, false},
    };
    SceneRows({{"Openbox__offline", {{"lockInterval", 300}}}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.entries();
        // Rounded because the clock runs on between storing the pause and measuring it.
        EXPECT_DOUBLE_EQ(std::round(OfflineBoxModel::GetOfflineTime()), c.offline);
        // The entries are written a second time because measuring can change them: a pause that is
        // not found gets stored by the check itself.
        c.entries();
        auto listener = std::make_shared<BoxListener>();
        OfflineBoxModel::Instance().AutoShow(listener);
        AwaitConfig();
        EXPECT_EQ(BoxPage(SceneType::OfflineBox) != nullptr, c.opens);
        EXPECT_EQ(listener->failed, 0);  // a short absence only logs
        SDKUIManager::Instance().DestroyView(SceneType::OfflineBox);
        Step();
    }
    // The first check stores the pause it did not find.
    engine::Prefs::DeleteKey(SDKGaming::kLeaveTimeKey);
    OfflineBoxModel::GetOfflineTime();
    EXPECT_TRUE(DateTime::Parse(engine::Prefs::GetString(SDKGaming::kLeaveTimeKey)));
}

TEST_F(BoxGatingTest, OfflineTimeIsTheRealGapAcrossADaylightSavingStep) {
    // The zone is a setting shared by the whole process, hence the reset at the end. The check in
    // between is non-fatal, so the reset is reached even when it fails.
    DateTime::SetLocalZone("Europe/Berlin");
    // 2024-03-31 01:30 to 03:30 local is one hour: the clocks went forward at 02:00.
    engine::Prefs::SetString(SDKGaming::kLeaveTimeKey, DateTime::Civil(2024, 3, 31, 1, 30, 0).ToInvariantString());
    // Offline time runs from the stored leave time to the stored launch time. Subtracting the
    // wall-clock readings would give 7200 seconds instead of 3600.
    engine::Prefs::SetString(SDKGaming::kLaunchTimeKey, DateTime::Civil(2024, 3, 31, 3, 30, 0).ToInvariantString());
    EXPECT_DOUBLE_EQ(OfflineBoxModel::GetOfflineTime(), 3600);
    DateTime::SetLocalZone("");
}

TEST_F(BoxGatingTest, GatewayOperationsReachTheBoxesAndStartUpShowsTheOfflineBox) {
    for (const auto& op : {BoxesFeature::kOpenFloatBox, BoxesFeature::kOpenBubbleBox, BoxesFeature::kOpenPopupBox,
                           BoxesFeature::kOpenOfflineBox})
        EXPECT_TRUE(FeatureRegistry::Find(op)) << op.name;
    for (const auto& op : {BoxesFeature::kRemoveFloatBox, BoxesFeature::kRemoveBubbleBox})
        EXPECT_TRUE(FeatureRegistry::Find(op)) << op.name;
    // The registry's model names must parse to the same scene types that the models themselves
    // carry.
    for (const char* name : {"FloatBox", "BubbleBox", "PopupBox", "OfflineBox"})
        EXPECT_EQ(FeatureRegistry::ModelFor(name)->sceneType, ParseSceneType(name));
    EXPECT_TRUE(StartupHooks::Get().autoShowOfflineBox);

    SceneRows({{"Openbox__bubble", {{"firstTimes", 1}}}});
    ASSERT_TRUE(FeatureRegistry::Call(BoxesFeature::kOpenBubbleBox, nullptr));
    AwaitConfig();
    auto* bubble = Box<QzBubbleBoxView>(SceneType::BubbleBox);
    ASSERT_TRUE(bubble);
    Step();
    // The gateway call passes no position, so the bubble lands at its default spot.
    EXPECT_EQ(bubble->root->localPosition(), (engine::Vector3{0, 300, 0}));
    FeatureRegistry::Call(BoxesFeature::kRemoveBubbleBox);
    Step();
    EXPECT_EQ(BoxPage(SceneType::BubbleBox), nullptr);
    EXPECT_FALSE(BubbleModel::Instance().lastShowTime);  // removing does not count as shown

    // An absence of 1000 seconds is past the offline box's default interval of 30, so the start-up
    // hook may show it.
    Away(1000);
    StartupHooks::Get().autoShowOfflineBox();
    AwaitConfig();
    EXPECT_TRUE(BoxPage(SceneType::OfflineBox));
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDK::test
