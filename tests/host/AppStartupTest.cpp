/*
 * Starts the reward layer as the desktop app does and steps frames until its login has ended, then
 * looks at what the start left behind: login state, configuration, log lines, pages and server
 * addresses. Without a server address the layer brings up an embedded server and talks to it over
 * real requests; one test gives the address of a dead port instead. Settings such as preferences,
 * the asset root and the signing secret are put in place before StartRewardLayer, while the debug
 * switch is flipped on a running layer.
 */
#include "host/AppStartup.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/ui/TestInput.h"
#include "protocol/Routes.h"
#include "protocol/Signing.h"
#include "foundation/SdkUtil.h"
#include "sdk/core/config/SDKConfig.h"
#include "sdk/core/sound/AudioManager.h"
#include "sdk/core/startup/EnterSDKConfigManager.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/core/startup/SDKGaming.h"
#include "sdk/core/pages/SDKUIManager.h"
#include "sdk/platform/PlatformUtil.h"
#include "sdk/rewards/ads/AdRebateModel.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackServer.h"

namespace {

namespace QzSDK = Zorvik::Marlo::QzSDK;

class AppStartupTest : public engine::test::EngineTest {
protected:
    // Set in the constructor, so the path points at this test's own directory before SetUp or a
    // test body runs.
    AppStartupTest() { engine::Application::SetPersistentDataPath(dataDir.path()); }
    // The layer is released first, so its destructor runs before the base fixture takes down its
    // own state.
    void TearDown() override {
        startup.reset();
        EngineTest::TearDown();
    }

    // A true result means only that the start has ended, within ten seconds of waiting. A failed
    // login counts as started too, so tests that need a login also check state() or loginInfo.
    bool StepUntilStarted() {
        return StepUntil([this] { return startup->started(); }, std::chrono::seconds(10));
    }

    // Declared before startup, so that on destruction the directory outlives anything startup
    // still holds.
    engine::test::TempDir dataDir;
    std::unique_ptr<AppStartup> startup;
};

TEST_F(AppStartupTest, LogsInAgainstTheEmbeddedServerAndLogsWhatItFetched) {
    engine::test::LogCapture log;
    // Empty until the callback runs, which tells a callback that never came from one that reported
    // false.
    std::optional<bool> told;
    RewardStartupOptions options;
    options.dataDir = dataDir.path();
    options.onStarted = [&](bool ok) { told = ok; };
    startup = AppStartup::StartRewardLayer(options);
    ASSERT_TRUE(startup->embeddedServer());
    ASSERT_NE(QzSDK::SDKGaming::instance(), nullptr);
    EXPECT_EQ(QzSDK::SDKGaming::instance()->gameObject()->name, "SDKGaming");
    ASSERT_TRUE(StepUntilStarted());
    EXPECT_EQ(told, true);
    EXPECT_EQ(startup->state(), AppStartup::State::LoggedIn);
    ASSERT_TRUE(QzSDK::FrameConst::loginInfo);
    EXPECT_GT(QzSDK::FrameConst::loginInfo->accountDto.userId, 0);
    EXPECT_TRUE(QzSDK::EnterSDKConfigManager::Instance().config());
    EXPECT_TRUE(log.Contains("reward layer: logged in as user"));
    EXPECT_TRUE(log.Contains("feature switches: LuckyScratch=1 Slot=1"));
    EXPECT_TRUE(log.Contains("reward layer: configuration fetched: Checkin"));
    // The token and the advert header never reach the log in the clear.
    for (const auto& line : log.lines) {
        EXPECT_EQ(line.find(QzSDK::FrameConst::loginInfo->accountDto.accessToken), std::string::npos) << line;
        EXPECT_EQ(line.find(*QzSDK::FrameConst::AdHeader()), std::string::npos) << line;
    }
}

// The debug servers and the attribution host of the desktop app are its embedded server: with
// the debug switch on, requests go below its debug prefix and are answered all the same.
TEST_F(AppStartupTest, TheDebugSwitchAndTheAttributionUploadReachTheEmbeddedServer) {
    RewardStartupOptions options;
    options.dataDir = dataDir.path();
    startup = AppStartup::StartRewardLayer(options);
    ASSERT_TRUE(StepUntilStarted());
    ASSERT_TRUE(startup->embeddedServer());
    const std::string root = startup->serverUrl();
    EXPECT_EQ(QzSDK::FrameConst::AttributionServerHost(), root + wire::kAttributionPrefix);

    // Posts a body and steps frames until an answer arrives. The callbacks share ownership of the
    // reply, so one that comes after the ten-second wait still writes to live memory. A transport
    // error is stored as text starting with "failed: ", which ends the wait at once instead of
    // running it out.
    auto send = [this](const std::string& url, const std::string& body) {
        auto reply = std::make_shared<std::optional<std::string>>();
        EXPECT_TRUE(SdkUtil::StartOnHost(SdkUtil::SendPostRequest(
            url, body, [reply](const std::string& text) { *reply = text; },
            [reply](const std::string& error) { *reply = "failed: " + error; })));
        EXPECT_TRUE(StepUntil([&] { return reply->has_value(); }, std::chrono::seconds(10)));
        return reply->value_or("");
    };
    // The upload is JSON between a fixed prefix and suffix. The same text is sent before and after
    // the switch, so only the address differs between the two requests.
    const std::string upload =
        std::string(wire::kAttributionBodyPrefix) + R"({"data":"{}","a":"b","c":"b"})" + wire::kAttributionBodySuffix;
    EXPECT_EQ(nlohmann::json::parse(send(QzSDK::FrameConst::AttributionServerHost() + wire::kAttributionUploadRoute,
                                         upload), nullptr, false)["code"], 0);

    // The layer is already running here, so the hosts must be worked out on each call: the
    // attribution host that was root plus its prefix now has the debug prefix in between.
    QzSDK::SDKConfig::Instance()->loginConfig.isDebug = true;
    EXPECT_EQ(QzSDK::FrameConst::ServerHost(), root + wire::kDebugPrefix + wire::kMainPrefix);
    EXPECT_EQ(QzSDK::FrameConst::AttributionServerHost(), root + wire::kDebugPrefix + wire::kAttributionPrefix);
    // Capturing starts after the first upload, so the address looked for below can only come from
    // requests made with the switch on.
    engine::test::LogCapture log;
    std::string reply = send(QzSDK::FrameConst::ServerHost() + wire::kSdkConfigRoute, "");
    EXPECT_EQ(nlohmann::json::parse(reply, nullptr, false)["code"], 0) << reply;
    EXPECT_TRUE(log.Contains(root + wire::kDebugPrefix + wire::kSdkConfigPath));
    EXPECT_EQ(nlohmann::json::parse(send(QzSDK::FrameConst::AttributionServerHost() + wire::kAttributionUploadRoute,
                                         upload), nullptr, false)["code"], 0);
}

TEST_F(AppStartupTest, AnUnreachableServerIsAFailedLoginAndTheAppGoesOn) {
    // A server is started just to obtain a port number and is destroyed at the end of the block.
    // The port was free a moment ago and nothing should be listening on it, so a connection is
    // refused.
    int deadPort = 0;
    {
        engine::test::LoopbackServer gone;
        deadPort = gone.Start();
    }
    engine::test::LogCapture log;
    RewardStartupOptions options;
    // A given address takes the place of the embedded server, which is why embeddedServer() is
    // empty below.
    options.serverUrl = "http://127.0.0.1:" + std::to_string(deadPort);
    options.dataDir = dataDir.path();
    startup = AppStartup::StartRewardLayer(options);
    EXPECT_FALSE(startup->embeddedServer());
    ASSERT_TRUE(StepUntilStarted());
    EXPECT_EQ(startup->state(), AppStartup::State::LoginFailed);
    EXPECT_FALSE(QzSDK::FrameConst::loginInfo);
    EXPECT_TRUE(log.Contains("login failed"));
    StepFrames(30);  // the frame loop carries on
    EXPECT_NE(QzSDK::SDKGaming::instance(), nullptr);
}

// The core's own pages answer the host's start-up steps in the app: the stored console switch
// opens the log console, the audio object gets the SDK sound player, and the native rating
// guide opens the rating page.
TEST_F(AppStartupTest, TheCorePagesAnswerTheHostsStartupSteps) {
    engine::Resources::SetAssetRoot(BALLPOP_SOURCE_DIR "/assets");
    engine::test::EnsureEventSystem();
    // The switch has to be stored before the layer starts, because the console is opened during
    // start-up and is expected to be showing once that has ended.
    engine::Prefs::SetInt(QzSDK::SDKGaming::kLogConsoleFlagKey, 1);
    engine::test::LogCapture log;
    RewardStartupOptions options;
    options.dataDir = dataDir.path();
    startup = AppStartup::StartRewardLayer(options);
    ASSERT_TRUE(StepUntilStarted());
    EXPECT_TRUE(QzSDK::SDKUIManager::Instance().IsShow(QzSDK::SceneType::Log));
    engine::GameObject* audio = engine::GameObject::Find(QzSDK::SDKGaming::kAudioObjectName);
    ASSERT_NE(audio, nullptr);
    EXPECT_NE(audio->GetComponent<QzSDK::AudioManager>(), nullptr);

    Zorvik::Marlo::Platform::PlatformUtil::GetInstance().OpenRateGuide();
    // The page may not exist in the first frames, so null means keep waiting. activeInHierarchy
    // also asks that every parent is active, not just the page itself.
    ASSERT_TRUE(StepUntil([] {
        engine::GameObject* page =
            QzSDK::SDKUIManager::Instance().GetCommonView(QzSDK::SceneCommonType::RateView);
        return page && page->activeInHierarchy();
    }));
    EXPECT_FALSE(log.Contains("no rating page to open"));
}

// The secret is a setting of the whole app: with it set, the embedded server checks signed
// claims with the secret the client signs them with, so an advert still earns its rebate.
TEST_F(AppStartupTest, TheEmbeddedServerChecksSignedClaimsWithTheSecretSetting) {
    // Sets the environment variable for the length of the test body, ahead of the start so that
    // server and client find the same secret. The destructor removes it even when an ASSERT leaves
    // the test early, so later tests in the process don't inherit it.
    struct SecretSetting {
        SecretSetting() { setenv(wire::kSignSecretSetting, "secret-of-this-install", 1); }
        ~SecretSetting() { unsetenv(wire::kSignSecretSetting); }
    } setting;
    RewardStartupOptions options;
    options.dataDir = dataDir.path();
    startup = AppStartup::StartRewardLayer(options);
    ASSERT_TRUE(StepUntilStarted());
    ASSERT_EQ(startup->state(), AppStartup::State::LoggedIn);

    // Stays empty until the claim is answered, so the wait ends on an answer and not on a default
    // amount.
    std::optional<QzSDK::AdRebateInfo> rebate;
    QzSDK::AdRebateModel::ReqFinished("Slot", [&](const QzSDK::AdRebateInfo& info) { rebate = info; });
    ASSERT_TRUE(StepUntil([&] { return rebate.has_value(); }));
    EXPECT_EQ(rebate->addCoin, 100);
}

}  // namespace
