#pragma once
// A game scene in a test world, driven as a player would: the reward calls answer from a
// script, preferences live in a temp folder, and the helpers tap and step frames.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/TestInput.h"
#include "engine/ui/Text.h"
#include "game/Ball.h"
#include "game/GameManager.h"
#include "game/GameUtil.h"
#include "game/LevelsBoards.h"
#include "game/PanelGame.h"
#include "game/PanelGuide.h"
#include "game/PanelLoading.h"
#include "game/PanelMain.h"
#include "game/PanelNewLevel.h"
#include "game/PanelPause.h"
#include "game/PlayerData.h"
#include "game/RewardGateway.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/core/startup/LoginInfo.h"
#include "sdk/extends/framework/QzSDKExtends.h"
#include "tests/support/EngineTest.h"

namespace gametest {

// What the scripted reward layer was asked.
struct ScriptedRewards {
    // Login: answered at once with `loginSucceeds`, or kept for the test when `holdLogin`.
    bool loginSucceeds = true;
    bool holdLogin = false;
    std::function<void()> loginOk, loginFail;
    int logins = 0;

    // Adverts: granted at once when `grantAdverts`, else kept for the test to answer.
    bool grantAdverts = true;
    std::vector<std::string> placements;
    std::function<void()> granted, failed;

    std::map<std::string, int> calls;  // OpenNewcomer, OpenPopupBox, ... by name
    std::vector<std::vector<std::string>> keyEvents;
    std::vector<int> passes;  // TrackGamePass levels

    int Count(const std::string& name) const {
        auto it = calls.find(name);
        return it == calls.end() ? 0 : it->second;
    }

    void Install() {
        using G = RewardGateway;
        G::Steer<&SDKManager::InitSDK>([this](std::function<void()> ok, std::function<void()> fail) {
            ++logins;
            loginOk = ok;
            loginFail = fail;
            if (holdLogin) return;
            if (loginSucceeds) ok();
            else fail();
        });
        G::Steer<&SDKManager::AudioMode>([] { return false; });
        G::Steer<&SDKManager::BalanceStatus>([] { return 1; });
        G::Steer<&SDKManager::AdPlay>([this](const std::string& placement, SDKManager::AdType,
                                             std::function<void()> g, std::function<void()> f) {
            placements.push_back(placement);
            granted = g;
            failed = f;
            if (grantAdverts && g) g();
        });
        // The entrances follow the login record's switches (SetSwitches), as in the app.
        G::Steer<&SDKManager::ExtendsSceneEntrance>([](SDKManager::ExtendsSceneType type) {
            return Zorvik::Marlo::QzSDKExtends::QzSDKExtends::SceneEntrance(type);
        });
        G::Steer<&SDKManager::TrackKeyEvent>([this](const std::vector<std::string>& v) { keyEvents.push_back(v); });
        G::Steer<&SDKManager::TrackGamePass>([this](int level) { passes.push_back(level); });
        auto count = [this](const char* name) { return [this, name] { ++calls[name]; }; };
        G::Steer<&SDKManager::GamePass>(count("GamePass"));
        G::Steer<&SDKManager::OpenSlot>(count("OpenSlot"));
        G::Steer<&SDKManager::AddNewcomer>(count("AddNewcomer"));
        G::Steer<&SDKManager::OpenNewcomer>(count("OpenNewcomer"));
        G::Steer<&SDKManager::OpenPopupBox>(count("OpenPopupBox"));
        G::Steer<&SDKManager::OpenBubbleBox>(count("OpenBubbleBox"));
        G::Steer<&SDKManager::OpenFloatBox>(count("OpenFloatBox"));
        G::Steer<&SDKManager::RemoveBubbleBox>(count("RemoveBubbleBox"));
        G::Steer<&SDKManager::RemoveFloatBox>(count("RemoveFloatBox"));
        G::Steer<&SDKManager::OpenRateGuide>(count("OpenRateGuide"));
    }
};

// A ball of a test board: canvas units from the board's centre (118 apart is touching).
struct Spot {
    float x, y;
    BallType type;
};

class GameTest : public engine::test::EngineTest {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    // Balls this far apart (canvas units) touch; kApart never do.
    static constexpr float kTouch = 118;
    static constexpr float kApart = 300;

    void SetUp() override { Prepare(); }

    // The machine the game runs on: data folder, screen, network, seeded colouring.
    void Prepare() {
        engine::Application::SetPersistentDataPath(dir.path());
        engine::Application::SetScreenSize(1080, 1920);
        engine::Application::SetReachabilityProvider([this] {
            return online ? engine::NetworkReachability::ReachableViaLocalArea
                          : engine::NetworkReachability::NotReachable;
        });
        engine::Random::SetSeed(20240611);
        rewards.Install();
    }

    // Builds the scene; the loading screen starts at once.
    GameManager* Build() {
        gm = GameManager::BuildScene();
        return gm;
    }

    // A login record whose named switches (GameScenesMap keys) are 1, every other 0.
    static void SetSwitches(const std::vector<std::string>& on) {
        nlohmann::json record = {{"accountDto", nlohmann::json::object()},
                                 {"configDto", {{"gameScenesMap", nlohmann::json::object()}}}};
        for (const auto& name : on) record["configDto"]["gameScenesMap"][name] = 1;
        auto parsed = Zorvik::Marlo::QzSDK::LoginInfo::FromJson(record);
        ASSERT_TRUE(parsed) << record.dump();
        Zorvik::Marlo::QzSDK::FrameConst::loginInfo = parsed;
    }

    // Built, logged in (scripted) and on the main screen.
    void ReachMain() {
        Build();
        StepFrames(60);
        ASSERT_TRUE(PanelMain::IsShown());
    }

    // A returning player on the main screen: past the first-run guide steps, so no spotlight
    // stands between the player and the board.
    void ReachMainAsReturningPlayer() {
        ReachMain();
        player().SetGuide(6);
        player().SetNovice(1);
    }

    // The whole scene torn down and the app started again on the same data folder.
    void Restart() {
        world.reset();
        engine::ResetStatics();
        world = std::make_unique<engine::World>();
        Prepare();
        Build();
        StepFrames(60);
    }

    // Start on the main screen, then past the level intro (1.5 s). The level-1 guide screen
    // is closed when it comes.
    void StartFromMain() {
        ASSERT_TRUE(PanelMain::IsShown());
        engine::test::Tap(PanelMain::I()->BtnStart->gameObject());
        PassIntro();
    }

    void PassIntro() {
        StepSeconds(2.1);
        CloseGuideScreen();
        ASSERT_FALSE(PanelNewLevel::IsBlocking());
    }

    // The pause screen, once its card has popped open (a tap lands where the player sees it).
    void OpenPause() {
        engine::test::Tap(PanelGame::I()->mBtnPause->gameObject());
        StepSeconds(0.1);
    }
    // Pause, then restart the level.
    void RestartFromPause();

    void CloseGuideScreen() {
        if (PanelGuide::IsShown()) {
            engine::test::Tap(PanelGuide::I()->close->gameObject());
            StepFrames(1);
        }
    }

    // A level table of one row per board, each board registered as a template; the player
    // is put at level index `current` (0-based) with a fresh guide past the first steps.
    void UseBoards(const std::vector<std::vector<Spot>>& boards, std::vector<int> targets = {}) {
        auto table = std::make_shared<Levels>();
        for (size_t i = 0; i < boards.size(); ++i) {
            LevelsBoards::Layout layout;
            for (const Spot& s : boards[i]) layout.push_back({s.x, s.y, s.type});
            std::string name = BoardName(i);
            engine::Resources::RegisterTemplate(std::string(PanelGame::kLevelTemplatePath) + name,
                                                LevelsBoards::Builder(layout));
            auto row = std::make_shared<LevelsData>();
            row->level = static_cast<int>(i) + 1;
            row->target_score = i < targets.size() ? targets[i] : 100;
            row->random_ball = 0;
            row->prefab_name = name;
            table->dataArray.push_back(row);
        }
        gm->mLevels = table;
    }

    std::string BoardName(size_t index) const {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        return std::string("Test_") + info->test_suite_name() + "_" + info->name() + "_" + std::to_string(index);
    }

    // A row of `n` balls of one colour, touching, centred at (x0, y).
    static std::vector<Spot> Row(int n, BallType type, float x0 = 0, float y = 0, float gap = kTouch) {
        std::vector<Spot> row;
        float start = x0 - gap * static_cast<float>(n - 1) / 2;
        for (int i = 0; i < n; ++i) row.push_back({start + gap * static_cast<float>(i), y, type});
        return row;
    }
    // One board from several pieces.
    static std::vector<Spot> Join(std::initializer_list<std::vector<Spot>> parts) {
        std::vector<Spot> all;
        for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
        return all;
    }
    // `n` lone balls, far apart, alternating colours.
    static std::vector<Spot> Scattered(int n, float y0 = 400) {
        std::vector<Spot> spots;
        for (int i = 0; i < n; ++i)
            spots.push_back({-400 + kApart * static_cast<float>(i % 3), y0 - kApart * static_cast<float>(i / 3),
                             static_cast<BallType>(i % kBallTypeCount)});
        return spots;
    }

    PanelGame* game() { return PanelGame::I(); }
    PlayerData& player() { return PlayerData::I(); }

    Ball* BallAt(float x, float y) {
        for (Ball* b : engine::Live(game()->mLeftBalls)) {
            auto* rt = b->gameObject()->rectTransform();
            if (std::abs(rt->anchoredPosition().x - x) < 1 && std::abs(rt->anchoredPosition().y - y) < 1) return b;
        }
        return nullptr;
    }
    void TapBall(Ball* ball) {
        ASSERT_NE(ball, nullptr);
        engine::test::Tap(ball->gameObject());
    }
    void TapBallAt(float x, float y) { TapBall(BallAt(x, y)); }

    // Steps until `done` or `seconds` pass; answers the seconds it took (or -1).
    double StepUntil(const std::function<bool()>& done, double seconds) {
        double start = engine::Time::time();
        while (engine::Time::time() - start < seconds) {
            if (done()) return engine::Time::time() - start;
            Step(kFrame);
        }
        return done() ? engine::Time::time() - start : -1;
    }

    void TearDown() override { EngineTest::TearDown(); }

    engine::test::TempDir dir;
    bool online = true;
    ScriptedRewards rewards;
    GameManager* gm = nullptr;
};

inline void GameTest::RestartFromPause() {
    OpenPause();
    engine::test::Tap(PanelPause::I()->btnRestart->gameObject());
}

}  // namespace gametest
