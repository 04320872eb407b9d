#pragma once
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "sdk/Features.h"
#include "sdk/core/pages/SDKUIManager.h"

namespace bench {

// A fresh world drawn by the software renderer at the phone window's size (540 x 960), as the
// player's frames are; with the reward pages wired up (the UI manager and the build's
// features) when a benchmark opens them.
struct HeadlessWorld {
    explicit HeadlessWorld(bool rewardPages = true) {
        engine::ResetStatics();
        engine::Log::SetConsoleOutput(false);
        engine::Application::SetScreenSize(540, 960);
        world = std::make_unique<engine::World>();
        world->Service<engine::render::RenderSystem>().SetRenderer(
            std::make_unique<engine::render::SoftwareRenderer>(540, 960));
        if (rewardPages) {
            Zorvik::Marlo::QzSDK::SDKUIManager::ConnectStartup();
            Zorvik::Marlo::QzSDK::RegisterFeatures();
        }
    }
    ~HeadlessWorld() {
        world.reset();
        engine::ResetStatics();
    }
    void Step() { world->Step(1.0f / 60.0f); }

    std::unique_ptr<engine::World> world;
};

}  // namespace bench
