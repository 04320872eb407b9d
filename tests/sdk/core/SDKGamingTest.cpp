/*
 * Checks the host component that receives native messages and runs the per-frame work of the SDK.
 * On activation it makes itself the single instance, survives scene loads, calls the startup hooks
 * and starts the clock. After that, each stepped frame delivers queued messages, advances timers
 * and adds to the online time, whose count is kept in preferences so that a new host can carry on
 * from it.
 */
#include "sdk/core/startup/SDKGaming.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Prefs.h"
#include "engine/interop/MessageQueue.h"
#include "foundation/ClockUtil.h"
#include "foundation/DateTime.h"
#include "sdk/core/startup/ConfigManager.h"
#include "sdk/core/config/HomeBannerSlot.h"
#include "sdk/core/startup/QzSDK.h"
#include "sdk/core/time/TimerManager.h"
#include "tests/sdk/core/SdkCoreTest.h"

namespace Zorvik::Marlo::QzSDK::test {
namespace {

using Json = nlohmann::json;

// An empty type is enough, as the test compares just the pointer passed to the hook.
class UiCamera : public engine::Component {};

class SDKGamingTest : public SdkCoreTest {
protected:
    std::vector<int> OnlineMinutesReported() {
        std::vector<int> out;
        // The minute count travels as a JSON string, so it is read as a string and then converted;
        // asking nlohmann for an int here would throw.
        for (const auto& call : host.CallsTo("ReportEvent"))
            if (Text(call, 0) == "online_time") out.push_back(std::stoi(Json::parse(Text(call, 1))["duration"].get<std::string>()));
        return out;
    }
};

TEST_F(SDKGamingTest, CreationMakesTheHostAndRunsTheStartupSteps) {
    engine::Component* camera = nullptr;
    engine::GameObject* audio = nullptr;
    StartupHooks hooks;
    hooks.handUiCamera = [&](engine::Component* c) { camera = c; };
    hooks.attachSoundPlayer = [&](engine::GameObject* go) { audio = go; };
    StartupHooks::Set(hooks);

    auto* cameraObject = engine::GameObject::Create("UICamera");
    auto* cameraComponent = cameraObject->AddComponent<UiCamera>();
    auto* go = engine::GameObject::Create(Platform::NativeProtocol::HostObjectName);
    // The object stays inactive until uiCamera is assigned, because activation runs the startup
    // steps and these hand the camera to the hook.
    go->SetActive(false);
    auto* gaming = go->AddComponent<SDKGaming>();
    gaming->uiCamera = cameraComponent;
    go->SetActive(true);

    EXPECT_EQ(SDKGaming::instance(), gaming);
    EXPECT_TRUE(go->dontDestroyOnLoad());
    EXPECT_EQ(camera, cameraComponent);
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->name, SDKGaming::kAudioObjectName);
    EXPECT_TRUE(audio->dontDestroyOnLoad());
    EXPECT_TRUE(host.recording().WasCalled("InitApplovinMax"));
    // The launch time, in the invariant general form the offline box reads.
    auto launch = DateTime::Parse(engine::Prefs::GetString(SDKGaming::kLaunchTimeKey));
    ASSERT_TRUE(launch);
    EXPECT_LT(std::abs(launch->wallMs - DateTime::Now().wallMs), 5000);
    // The game clock runs from the device until login.
    EXPECT_TRUE(ClockUtil::synchronised());
    EXPECT_NEAR(static_cast<double>(ClockUtil::GetRealDateTimeStamp()),
                static_cast<double>(DateTime::UtcNow().ToUnixMs() / 1000), 5.0);
}

TEST_F(SDKGamingTest, TheLogConsoleOpensWhenItsFlagIsSet) {
    int shown = 0;
    StartupHooks hooks;
    hooks.showLogView = [&] { ++shown; };
    StartupHooks::Set(hooks);
    CreateHost();
    EXPECT_EQ(shown, 0);
    // The first host has to go before another is made, since a second one gives way to a living
    // first. The flag is read as a host starts, so it is set before CreateHost.
    engine::DestroyImmediate(SDKGaming::instance()->gameObject());
    engine::Prefs::SetInt(SDKGaming::kLogConsoleFlagKey, 1);
    CreateHost();
    EXPECT_EQ(shown, 1);
}

TEST_F(SDKGamingTest, NativeRepliesReachTheirCallbacksThroughHostMessages) {
    auto* gaming = CreateHost();
    std::vector<std::string> got;
    std::string id = gaming->bindCallBack([&](const std::string& p) { got.push_back(p); });
    // The id before the first bar selects the callback and is cut off: the bound function receives
    // "success|x".
    engine::interop::MessageQueue::SendMessage(Platform::NativeProtocol::HostObjectName,
                                               Platform::NativeProtocol::CallbackMethod, id + "|success|x");
    EXPECT_TRUE(got.empty());  // delivered at the next frame start
    Step();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], "success|x");
}

// At 59.5 s nothing is due, at 60.5 s minute 1 is reported, and at 90.5 s no further minute is
// complete. With 90 s stored, the new host runs for 30.5 s and reports minute 2; a count starting
// again from 0 would report nothing in that time.
TEST_F(SDKGamingTest, OnlineTimeIsReportedOncePerWholeMinuteAndSurvivesRestarts) {
    CreateHost();
    StepSeconds(59.5, 0.25f);
    EXPECT_TRUE(OnlineMinutesReported().empty());
    StepSeconds(1.0, 0.25f);
    EXPECT_EQ(OnlineMinutesReported(), std::vector<int>{1});
    StepSeconds(30, 0.25f);
    EXPECT_EQ(OnlineMinutesReported(), std::vector<int>{1});
    int stored = engine::Prefs::GetInt(SDKGaming::kOnlineSecondsKey);
    EXPECT_GE(stored, 90);

    // A restart goes on from the stored count.
    world.reset();
    // Reopening makes the new host read what was really written out, not values still held in
    // memory.
    engine::Prefs::Reopen();
    world = std::make_unique<engine::World>();
    host.recording().ClearCalls();
    CreateHost();
    StepSeconds(120.0 - stored + 0.5, 0.25f);
    EXPECT_EQ(OnlineMinutesReported(), std::vector<int>{2});
}

TEST_F(SDKGamingTest, LosingFocusStoresTheLeaveTime) {
    CreateHost();
    Step();
    // Gaining focus must not write the key, so the check after the loss proves that the loss wrote
    // it.
    world->SetApplicationFocus(true);
    EXPECT_FALSE(engine::Prefs::HasKey(SDKGaming::kLeaveTimeKey));
    world->SetApplicationFocus(false);
    EXPECT_TRUE(DateTime::Parse(engine::Prefs::GetString(SDKGaming::kLeaveTimeKey)));
}

TEST_F(SDKGamingTest, TheHostStepsGameTimeTimersEveryFrame) {
    CreateHost();
    int fired = 0;
    TimerManager::Instance().CallActionDelta([&] { ++fired; }, 0.5f, 0, 0);
    // Firings fall due at 0.5, 1, 1.5 and 2 s. The extra 0.05 s frame gives room for rounding, as
    // 0.05 is not exact in binary.
    StepSeconds(2.05, 0.05f);
    EXPECT_EQ(fired, 4);
}

// The placement sent by the host is compared with homeItem's: "wall-2" leaves the registered
// banner hidden and "home-1" shows it. The banner starts inactive so that the change can be seen.
TEST_F(SDKGamingTest, OkSpinReadyShowsTheBannerOnlyForTheHomePlacement) {
    CreateHost();
    auto* banner = engine::GameObject::Create("QzBannerItem");
    banner->SetActive(false);
    HomeBannerSlot::Register(banner);
    OKSpinPlacement home;
    home.Placement = "home-1";
    ConfigManager::Instance().homeItem = home;
    auto send = [](const std::string& placement) {
        engine::interop::MessageQueue::SendMessage(Platform::NativeProtocol::HostObjectName,
                                                   Platform::NativeProtocol::OkSpinReadyMethod, placement);
    };
    send("wall-2");
    Step();
    EXPECT_FALSE(banner->activeSelf());
    send("home-1");
    Step();
    EXPECT_TRUE(banner->activeSelf());
}

TEST_F(SDKGamingTest, ASecondHostGivesWayToTheFirst) {
    auto* first = CreateHost();
    auto* secondObject = engine::GameObject::Create("Copy");
    secondObject->AddComponent<SDKGaming>();
    Step();
    EXPECT_EQ(SDKGaming::instance(), first);
    EXPECT_EQ(engine::GameObject::Find("Copy"), nullptr);
    // One call in total shows that the copy left before it ran the startup steps a second time.
    EXPECT_EQ(host.CallsTo("InitApplovinMax").size(), 1u);
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDK::test
