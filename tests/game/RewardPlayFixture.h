#pragma once
// The game as the desktop app runs it, played by a player: the game's own scene, the real reward
// layer through the desktop native host, and an in-process reward server whose admin setting
// shapes the account (country, switches, box rules, advert rebate). The device id is fixed so
// the setting is in place before the first login.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "foundation/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/TestInput.h"
#include "game/Ball.h"
#include "sdk/extends/malls/QzPointsMallModel.h"
#include "sdk/extends/malls/QzPointsMallView.h"
#include "game/GameManager.h"
#include "game/GameUtil.h"
#include "foundation/GuideMask.h"
#include "engine/ui/Image.h"
#include "game/PanelGame.h"
#include "game/PanelGuide.h"
#include "game/PanelMain.h"
#include "game/PanelNewLevel.h"
#include "host/AppShell.h"
#include "host/AppStartup.h"
#include "host/DesktopHost.h"
#include "host/GameScene.h"
#include "sdk/core/pages/SDKUIManager.h"
#include "sdk/extends/newcomer/QzNewcomerWelfareTaskView.h"
#include "sdk/extends/newcomer/QzNewcomerWelfareView.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RewardServerFixture.h"
#include "tests/support/ScreenFrame.h"

namespace gametest {

class RewardPlayTest : public engine::test::EngineTest {
protected:
    static constexpr const char* kDeviceId = "desk-playthrough-0001";
    static constexpr float kFrame = 1.0f / 30.0f;

    RewardPlayTest() { engine::Application::SetPersistentDataPath(data.path()); }
    void TearDown() override {
        // A failed play-through shows the last of what the app logged.
        if (HasFailure() && log) {
            size_t from = log->lines.size() > 60 ? log->lines.size() - 60 : 0;
            for (size_t i = from; i < log->lines.size(); ++i) printf("  log: %s\n", log->lines[i].c_str());
        }
        frame.reset();
        EngineTest::TearDown();
        startup.reset();
    }

    // The account's admin setting, before or between launches. The daily bonus opens itself over
    // the board when the server's calendar day turns, which no play-through should meet by
    // chance at midnight: its switch is off unless the test's own setting names it.
    void Admin(const nlohmann::json& setting) {
        nlohmann::json own = setting;
        if (!own.contains("switches")) own["switches"] = nlohmann::json::object();
        if (!own["switches"].contains("daily_bonus")) own["switches"]["daily_bonus"] = 0;
        ASSERT_NE(server.SetAdmin(kDeviceId, own), 0);
        adminSet = true;
    }

    // Launches the app on this data folder and steps to the main screen.
    void Launch(int width = 540, int height = 960) {
        if (!adminSet) {
            ASSERT_NO_FATAL_FAILURE(Admin(nlohmann::json::object()));
        }
        engine::Application::SetScreenSize(width, height);
        // The machine's wall clock: the runs so far and the time away, then this run's time.
        DateTime::SetClock([this] {
            return kEpochMs + wallMs + static_cast<int64_t>(engine::Time::realtimeSinceStartup() * 1000);
        });
        {
            std::ofstream id(data.path() + "/" + DesktopHost::kDeviceIdFileName);
            id << kDeviceId;
        }
        host::AppOptions options;
        options.server = server.url();
        options.dataDir = data.path();
        options.seed = seed++;
        startup = host::BuildGameScene(options);
        if (drawn) frame = std::make_unique<engine::test::ScreenFrame>(*world);
        ASSERT_TRUE(StepUntil([] { return PanelMain::IsShown(); }, std::chrono::seconds(30), kFrame));
        ASSERT_EQ(startup->state(), AppStartup::State::LoggedIn);
    }
    // The app quit and started again on the same data folder.
    void Relaunch(double awaySeconds = 1) {
        int64_t ranMs = static_cast<int64_t>(engine::Time::realtimeSinceStartup() * 1000);
        frame.reset();
        EngineTest::TearDown();
        wallMs += ranMs + static_cast<int64_t>(awaySeconds * 1000);
        startup.reset();
        engine::ResetStatics();
        log = std::make_unique<engine::test::LogCapture>();
        world = std::make_unique<engine::World>();
        engine::Application::SetPersistentDataPath(data.path());
        Launch(engine::Application::screenWidth(), engine::Application::screenHeight());
    }

    // Steps the fake clock until `done`, at most `seconds` of it (real time passes for the
    // server between frames).
    bool StepFor(const std::function<bool()>& done, double seconds) {
        int frames = static_cast<int>(seconds / kFrame) + 1;
        return StepUntil(
            [&] {
                if (done()) return true;
                return --frames < 0;
            },
            std::chrono::seconds(60), kFrame) &&
               done();
    }
    void Wait(double seconds) {
        StepFor([] { return false; }, seconds);
    }

    // PLAY on the main screen, then past the level intro and the first-level guide screen.
    void Play() {
        ASSERT_TRUE(PanelMain::IsShown());
        Wait(1.0);
        engine::test::Tap(PanelMain::I()->BtnStart->gameObject());
        Wait(2.2);
        if (PanelGuide::IsShown()) {
            engine::test::Tap(PanelGuide::I()->close->gameObject());
            Wait(0.2);
        }
    }

    // The game's own spotlight, when one is up: the player taps what it points at.
    static engine::GameObject* SpotlightTarget() {
        if (!GameUtil::Instance || GameUtil::Instance->GetCurGuide().empty() || !GameUtil::Instance->guideMask)
            return nullptr;
        auto* image = GameUtil::Instance->guideMask->target.get();
        return image ? image->gameObject() : nullptr;
    }
    void FollowSpotlight() {
        if (engine::GameObject* target = SpotlightTarget()) {
            Wait(0.5);
            engine::test::Tap(target);
            Wait(0.3);
            CloseMallIfOpen();
        }
    }
    // The cash display opens the points mall; the player follows its first guides (the
    // envelope's withdraw button, the new-user offer's convert) and closes it to go on playing.
    // `wait`: its page record may still be on its way.
    void CloseMallIfOpen(bool wait = true) {
        namespace Extends = Zorvik::Marlo::QzSDKExtends;
        namespace Qz = Zorvik::Marlo::QzSDK;
        auto& ui = Qz::SDKUIManager::Instance();
        auto shown = [&](Qz::SceneCommonType type) {
            engine::GameObject* go = ui.GetCommonView(type);
            return go && go->activeInHierarchy();
        };
        for (int i = 0; i < (wait ? 30 : 1); ++i) {
            engine::GameObject* go = ui.GetExtendsView(Qz::ExtendsSceneType::PointsMall);
            if (go && go->activeInHierarchy()) {
                auto* mall = go->GetComponent<Extends::QzPointsMallView>();
                Wait(1.0);
                if (shown(Qz::SceneCommonType::GuideView_ButtonClick)) {
                    engine::test::Tap(mall->noviceWithdrawBtn->gameObject());
                    Wait(3.0);
                }
                if (shown(Qz::SceneCommonType::GuideView_PointsMall_NewUser)) {
                    engine::test::Tap(mall->convertBtn->gameObject());
                    Wait(0.5);
                }
                if (ui.GetExtendsView(Qz::ExtendsSceneType::PointsMall)) engine::test::Tap(mall->close->gameObject());
                Wait(0.3);
                return;
            }
            if (!wait) return;
            Wait(0.1);
        }
        PastNewcomerPages();
    }

    // The newcomer programme's pop-up (at the first level's second erase) is answered with its
    // button, and its task page (the guide's tap on the entrance opens it) closed, as a player
    // going on with the level does.
    void PastNewcomerPages() {
        namespace Extends = Zorvik::Marlo::QzSDKExtends;
        namespace Core = Zorvik::Marlo::QzSDK;
        auto page = [](Core::ExtendsSceneType type) {
            engine::GameObject* go = Core::SDKUIManager::Instance().GetExtendsView(type);
            return go && go->activeInHierarchy() ? go : nullptr;
        };
        if (auto* go = page(Core::ExtendsSceneType::NewcomerWelfare)) {
            engine::test::Tap(go->GetComponent<Extends::QzNewcomerWelfareView>()->withDrawBtn->gameObject());
            Wait(0.5);
            if (engine::GameObject* target = SpotlightTarget()) {
                engine::test::Tap(target);
                Wait(0.5);
            }
        }
        if (auto* go = page(Core::ExtendsSceneType::NewcomerWelfareTask)) {
            engine::test::Tap(go->GetComponent<Extends::QzNewcomerWelfareTaskView>()->closeBtn->gameObject());
            Wait(0.3);
        }
    }

    PanelGame* game() {
        PanelGame* g = PanelGame::I();
        EXPECT_NE(g, nullptr);
        return g;
    }

    // The groups as the player sees them: same-colour balls a board step apart.
    std::vector<std::vector<Ball*>> SeenGroups() {
        if (!game()) return {};
        const std::vector<Ball*> balls = engine::Live(game()->mLeftBalls).ToVector();
        std::vector<int> seen(balls.size(), 0);
        std::vector<std::vector<Ball*>> groups;
        auto pos = [](Ball* b) { return b->gameObject()->rectTransform()->anchoredPosition(); };
        for (size_t i = 0; i < balls.size(); ++i) {
            if (seen[i]) continue;
            std::vector<size_t> stack{i};
            std::vector<Ball*> group;
            seen[i] = 1;
            while (!stack.empty()) {
                size_t k = stack.back();
                stack.pop_back();
                group.push_back(balls[k]);
                for (size_t j = 0; j < balls.size(); ++j) {
                    if (seen[j] || balls[j]->ballType != balls[k]->ballType) continue;
                    if ((pos(balls[j]) - pos(balls[k])).magnitude() > 160) continue;
                    seen[j] = 1;
                    stack.push_back(j);
                }
            }
            if (group.size() >= 2) groups.push_back(group);
        }
        return groups;
    }
    // Taps the smallest group the player sees; answers whether a group popped.
    bool PopOne() {
        PastNewcomerPages();
        CloseMallIfOpen(false);
        auto groups = SeenGroups();
        if (groups.empty()) return false;
        auto smallest = std::min_element(groups.begin(), groups.end(),
                                          [](const auto& a, const auto& b) { return a.size() < b.size(); });
        size_t before = game()->mLeftBalls.size();
        engine::test::Tap(smallest->front()->gameObject());
        Wait(0.3);
        return game()->mLeftBalls.size() < before;
    }

    static bool IsShown(Zorvik::Marlo::QzSDK::SceneType type) {
        return Zorvik::Marlo::QzSDK::SDKUIManager::Instance().IsShow(type);
    }
    static engine::GameObject* Page(Zorvik::Marlo::QzSDK::SceneType type) {
        return Zorvik::Marlo::QzSDK::SDKUIManager::Instance().GetView(type);
    }

    // Set before Launch: the frames are drawn by the software renderer at 540x960.
    bool drawn = false;
    std::unique_ptr<engine::test::ScreenFrame> frame;
    void Shoot(const std::string& name) {
        ASSERT_TRUE(frame);
        Wait(0.1);
        frame->Capture(name);
    }

    static constexpr int64_t kEpochMs = 1'780'000'000'000;
    int64_t wallMs = 0;
    bool adminSet = false;
    uint32_t seed = 20240611;  // each launch its own board, the same every run of the test  // wall time of the runs before this one, and the time away between

    std::unique_ptr<engine::test::LogCapture> log = std::make_unique<engine::test::LogCapture>();
    engine::test::TempDir data;
    engine::test::RewardServerFixture server;
    std::unique_ptr<AppStartup> startup;
};

}  // namespace gametest
