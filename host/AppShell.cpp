#include "host/AppShell.h"

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Window.h"
#include "engine/ui/Input.h"

namespace host {

namespace {
bool ParseLong(const char* text, long& out) {
    char* end = nullptr;
    out = std::strtol(text, &end, 10);
    return end && *end == '\0' && end != text;
}
}  // namespace

bool ParseOptions(int argc, char** argv, AppOptions& opt, std::string& error) {
    error =
        "usage: ballpop [--headless] [--frames N] [--screenshot FILE] [--server URL]\n"
        "               [--data-dir DIR] [--seed N] [--notch PIXELS] [--test-console]\n";
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        const char* v = (i + 1 < argc) ? argv[i + 1] : nullptr;
        long n = 0;
        if (a == "--headless") {
            opt.headless = true;
        } else if (a == "--test-console") {
            opt.testConsole = true;
        } else if (a == "--frames") {
            if (!v || !ParseLong(v, n) || n < 1 || n > 100'000'000) return false;
            opt.frames = static_cast<int>(n);
            ++i;
        } else if (a == "--seed") {
            if (!v || !ParseLong(v, n) || n < 0 || n > static_cast<long>(UINT32_MAX)) return false;
            opt.seed = static_cast<uint32_t>(n);
            ++i;
        } else if (a == "--notch") {
            if (!v || !ParseLong(v, n) || n < 0 || n > opt.height) return false;
            opt.notch = static_cast<int>(n);
            ++i;
        } else if (a == "--screenshot" || a == "--server" || a == "--data-dir") {
            if (!v || !*v) return false;
            (a == "--screenshot" ? opt.screenshot : a == "--server" ? opt.server : opt.dataDir) = v;
            ++i;
        } else {
            return false;
        }
    }
    error.clear();
    return true;
}

uint32_t SeedRandom(const AppOptions& opt) {
    uint32_t seed = 0;
    if (opt.seed) {
        seed = *opt.seed;
        engine::Random::SetSeed(seed);
    } else {
        seed = engine::Random::SeedFromClock();
    }
    engine::Log::Info("random seed {}", seed);
    return seed;
}

int RunApp(const AppOptions& opt, const std::function<void(const AppOptions&)>& buildScene) {
    if (!opt.dataDir.empty()) engine::Application::SetPersistentDataPath(opt.dataDir);
    engine::Application::targetFrameRate = 60;
    engine::Application::SetScreenSize(opt.width, opt.height);
    engine::Application::SetSafeAreaInsets({0, 0, opt.notch, 0});

    engine::World world;
    auto& renderSystem = world.Service<engine::render::RenderSystem>();
    std::unique_ptr<engine::render::Window> window;
    engine::render::SdlRenderer* windowRenderer = nullptr;
    if (!opt.headless) {
        std::string error;
        window = engine::render::Window::Create({"Ball Pop", opt.width, opt.height, true}, &error);
        if (!window) {
            engine::Log::Error("no window ({}); use --headless", error);
            return 1;
        }
        auto renderer = window->CreateRenderer();
        windowRenderer = renderer.get();
        renderSystem.SetRenderer(std::move(renderer));
        world.Service<engine::audio::AudioSystem>().UseSdlMixer();
    } else {
        renderSystem.SetRenderer(std::make_unique<engine::render::SoftwareRenderer>(opt.width, opt.height));
    }

    SeedRandom(opt);
    buildScene(opt);

    // Headless without a frame count draws one frame; a window runs until it is closed.
    int frames = opt.frames > 0 ? opt.frames : (opt.headless ? 1 : -1);
    for (int frame = 0; frames < 0 || frame < frames; ++frame) {
        if (window && !window->PollEvents([](const SDL_Event& e) { engine::ui::Input::HandleSdlEvent(e); })) break;
        bool last = frames > 0 && frame == frames - 1;
        if (last && windowRenderer && !opt.screenshot.empty()) windowRenderer->SetKeepFrames(true);
        if (opt.headless)
            world.Step(1.0f / 60.0f);  // as fast as it goes, on a steady 60 fps clock
        else
            world.RunFrame();
        if (world.quitRequested()) break;
    }

    int status = 0;
    if (!opt.screenshot.empty()) {
        auto* renderer = renderSystem.renderer();
        if (renderer && renderer->SavePNG(opt.screenshot)) {
            engine::Log::Info("screenshot written to {}", opt.screenshot);
        } else {
            engine::Log::Error("could not write the screenshot to {}", opt.screenshot);
            status = 1;
        }
    }
    return status;
}

}  // namespace host
