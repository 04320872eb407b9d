#pragma once
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "game/PanelMain.h"
#include "game/PlayerData.h"
#include "host/AppStartup.h"
#include "host/GameScene.h"

namespace bench {

// The desktop app run headless by the software renderer at 540x960, up to its main screen
// (fonts, shared art and the reward layer already up), with a fresh data folder: as a player
// past the start guide sees it, or on a first launch with the start guide up. It then runs on
// to frame `settleUntil` of the run, or a few seconds when none is given. `alsoReady`, when
// given, is a further sign of the main screen being up, asked once it shows.
class AppSession {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit AppSession(bool firstLaunch = false, int settleUntil = 0, std::function<bool()> alsoReady = {}) {
        engine::ResetStatics();
        engine::Log::SetMinimumConsoleType(engine::LogType::Error);
        dir_ = (std::filesystem::temp_directory_path() / "ballpop-session-bench").string();
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        engine::Application::SetPersistentDataPath(dir_);
        engine::Application::targetFrameRate = 60;
        world_ = std::make_unique<engine::World>();
        world_->Service<engine::render::RenderSystem>().SetRenderer(
            std::make_unique<engine::render::SoftwareRenderer>(540, 960));
        if (!firstLaunch) {
            PlayerData::I().SetGuide(6);
            PlayerData::I().SetNovice(1);
        }
        host::AppOptions options;
        options.headless = true;
        options.dataDir = dir_;
        options.seed = 7;
        startup_ = host::BuildGameScene(options);
        // The login talks to the embedded server in real time.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        auto ready = [&] { return PanelMain::IsShown() && startup_->started() && (!alsoReady || alsoReady()); };
        while (!ready() && std::chrono::steady_clock::now() < deadline) world_->Step(kFrame);
        ok_ = ready();
        if (settleUntil > 0) {
            while (engine::Time::frameCount() < settleUntil) world_->Step(kFrame);
        } else {
            // A few seconds on the main screen, its own openings' work done.
            for (int i = 0; i < 240; ++i) world_->Step(kFrame);
        }
    }
    ~AppSession() {
        world_.reset();
        startup_.reset();
        engine::ResetStatics();
        std::filesystem::remove_all(dir_);
    }
    AppSession(const AppSession&) = delete;
    AppSession& operator=(const AppSession&) = delete;

    bool ok() const { return ok_; }
    engine::World& world() { return *world_; }
    void Step() { world_->Step(kFrame); }

    struct Opening {
        double openingMs = 0;     // the open call and the frame that shows it
        double worstAfterMs = 0;  // the worst of the 30 frames after
    };
    // Times `open` with its frame, then the 30 frames after it.
    Opening TimeOpening(const std::function<void()>& open) {
        using clock = std::chrono::steady_clock;
        auto ms = [](clock::time_point since) { return std::chrono::duration<double, std::milli>(clock::now() - since).count(); };
        Opening out;
        auto start = clock::now();
        open();
        Step();
        out.openingMs = ms(start);
        for (int i = 0; i < 30; ++i) {
            auto frame = clock::now();
            Step();
            out.worstAfterMs = std::max(out.worstAfterMs, ms(frame));
        }
        return out;
    }

private:
    std::string dir_;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<AppStartup> startup_;
    bool ok_ = false;
};

}  // namespace bench
