#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace host {

struct AppOptions {
    bool headless = false;
    int frames = -1;  // stop after N frames (-1: until the window closes; headless: 1 frame)
    std::string screenshot;
    std::string server;
    std::string dataDir;
    std::optional<uint32_t> seed;  // absent: seeded from the clock
    bool testConsole = false;
    int width = 540, height = 960;
    int notch = 0;  // pixels a notch covers at the top of the screen (the safe area ends below it)
};

// Parses ballpop's flags; false (with a usage text in `error`) on a bad flag.
bool ParseOptions(int argc, char** argv, AppOptions& options, std::string& error);

// Seeds the app's generator (engine::Random) from --seed, or from the clock without one, and
// logs the seed so a run can be replayed. Answers the seed.
uint32_t SeedRandom(const AppOptions& options);

// The desktop app's run loop: a World on the real clock with the render system drawing into a
// window (or headless into a software surface), SDL input fed to the UI, audio through SDL_mixer
// when windowed. The generator is seeded before `buildScene` fills the first scene. Answers the process exit status.
int RunApp(const AppOptions& options, const std::function<void(const AppOptions&)>& buildScene);

}  // namespace host
