#pragma once
// The SDK test console as the desktop app runs it (--test-console): the reward layer over the
// desktop native host and an in-process reward server whose admin setting shapes the account,
// and the console scene, driven by taps. The device id is fixed so a setting is in place before
// the first login.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/TestInput.h"
#include "host/AppShell.h"
#include "host/AppStartup.h"
#include "host/ConsoleScene.h"
#include "host/DesktopHost.h"
#include "sdk/core/config/SceneType.h"
#include "sdk/core/pages/SDKUIManager.h"
#include "sdk/core/startup/EnterSDKConfigManager.h"
#include <vector>
#include "tests/support/EngineTest.h"
#include "tests/support/RewardPages.h"
#include "tests/support/RewardServerFixture.h"
#include "tools/test_console/ConsoleScene.h"
#include "tools/test_console/SDKTestConsole.h"

namespace consoletest {

class ConsoleAppTest : public engine::test::EngineTest {
protected:
    static constexpr const char* kDeviceId = "desk-console-0001";
    static constexpr float kFrame = 1.0f / 30.0f;

    ConsoleAppTest() { engine::Application::SetPersistentDataPath(data.path()); }
    void TearDown() override {
        if (HasFailure()) {
            size_t from = log.lines.size() > 50 ? log.lines.size() - 50 : 0;
            for (size_t i = from; i < log.lines.size(); ++i) std::printf("  log: %s\n", log.lines[i].c_str());
        }
        EngineTest::TearDown();
        startup.reset();
    }

    void Admin(const nlohmann::json& setting) { ASSERT_NE(server.SetAdmin(kDeviceId, setting), 0); }

    // Starts the app with the console scene, not logged in.
    void Launch() {
        engine::Application::SetScreenSize(540, 960);
        {
            std::ofstream id(data.path() + "/" + DesktopHost::kDeviceIdFileName);
            id << kDeviceId;
        }
        host::AppOptions options;
        options.server = server.url();
        options.dataDir = data.path();
        options.seed = 7;
        options.testConsole = true;
        startup = host::BuildConsoleScene(options);
        console = engine::GameObject::Find(SDKTestConsole::kSceneName)->GetComponent<SDKTestConsole>();
        Step();
    }

    // Steps the fake clock until `done`, at most `seconds` of it.
    bool StepFor(const std::function<bool()>& done, double seconds) {
        int frames = static_cast<int>(seconds / kFrame) + 1;
        return StepUntil([&] { return done() || --frames < 0; }, std::chrono::seconds(30), kFrame) && done();
    }
    void Wait(double seconds) { StepFor([] { return false; }, seconds); }

    static engine::GameObject* ButtonOf(const std::string& operation) {
        return engine::GameObject::Find(std::string(test_console::kCanvasName) + "/" + SDKTestConsole::kSceneName + "/" +
                                        test_console::kFeatureName + "/" + test_console::kButtonPrefix + operation);
    }
    // Taps the feature button of an operation, as a tester does.
    void TapButton(const std::string& operation) {
        engine::GameObject* button = ButtonOf(operation);
        ASSERT_TRUE(button) << operation;
        engine::test::Tap(button);
        Step();
    }
    // Taps SDKInit and waits for the login and the start-up fetches.
    void LogIn() {
        int answered = CountLog("[SDKTestConsole] logged in as user");
        TapButton("SDKInit");
        ASSERT_TRUE(StepFor([&] { return CountLog("[SDKTestConsole] logged in as user") > answered; }, 10));
        ASSERT_TRUE(StepFor([] { return !Zorvik::Marlo::QzSDK::EnterSDKConfigManager::Instance().isLoading(); }, 5));
        Wait(0.2);
    }
    // The reward pages now shown, by type name.
    static std::vector<std::string> OpenPages() {
        namespace Qz = Zorvik::Marlo::QzSDK;
        auto& ui = Qz::SDKUIManager::Instance();
        std::vector<std::string> out;
        for (int i = 1; i <= 15; ++i)
            if (auto* go = ui.GetView(static_cast<Qz::SceneType>(i)); go && go->activeInHierarchy())
                out.emplace_back(Qz::SceneTypeName(static_cast<Qz::SceneType>(i)));
        for (int i = 0; i <= 40; ++i)
            if (auto* go = ui.GetCommonView(static_cast<Qz::SceneCommonType>(i)); go && go->activeInHierarchy())
                out.emplace_back(Qz::SceneCommonTypeName(static_cast<Qz::SceneCommonType>(i)));
        for (int i = 1; i <= 40; ++i)
            if (auto* go = ui.GetExtendsView(static_cast<Qz::ExtendsSceneType>(i)); go && go->activeInHierarchy())
                out.emplace_back(Qz::ExtendsSceneTypeName(static_cast<Qz::ExtendsSceneType>(i)));
        return out;
    }
    // Closes every reward page, as a tester does before the next button.
    static void ClosePages() { engine::test::CloseRewardPages(); }
    int CountLog(const std::string& text) const {
        int n = 0;
        for (const auto& line : log.lines) n += line.find(text) != std::string::npos;
        return n;
    }

    engine::test::TempDir data;
    engine::test::ServerRequestLog requests;
    engine::test::RewardServerFixture server{requests.Options()};
    engine::test::LogCapture log;
    std::unique_ptr<AppStartup> startup;
    SDKTestConsole* console = nullptr;
};

}  // namespace consoletest
