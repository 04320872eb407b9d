// ballpop: the desktop app. For now: a world stepped on the real clock (window comes with the
// presentation layer).
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"

namespace {

struct Options {
    bool headless = false;
    int frames = -1;
    std::string screenshot;
    std::string server;
    std::string dataDir;
    long seed = -1;
    bool testConsole = false;
};

int Usage() {
    std::fprintf(stderr,
                 "usage: ballpop [--headless] [--frames N] [--screenshot FILE] [--server URL]\n"
                 "               [--data-dir DIR] [--seed N] [--test-console]\n");
    return 2;
}

bool ParseInt(const char* text, long& out) {
    char* end = nullptr;
    out = std::strtol(text, &end, 10);
    return end && *end == '\0' && end != text;
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--headless") {
            opt.headless = true;
        } else if (a == "--test-console") {
            opt.testConsole = true;
        } else if (a == "--frames" || a == "--seed") {
            const char* v = value();
            long n = 0;
            if (!v || !ParseInt(v, n) || (a == "--frames" && (n < 0 || n > 100000000))) return Usage();
            if (a == "--frames")
                opt.frames = static_cast<int>(n);
            else
                opt.seed = n;
        } else if (a == "--screenshot" || a == "--server" || a == "--data-dir") {
            const char* v = value();
            if (!v) return Usage();
            (a == "--screenshot" ? opt.screenshot : a == "--server" ? opt.server : opt.dataDir) = v;
        } else {
            return Usage();
        }
    }
    if (!opt.dataDir.empty()) engine::Application::SetPersistentDataPath(opt.dataDir);
    engine::Application::targetFrameRate = 60;

    engine::World world;
    engine::Log::Info("ballpop started{}", opt.headless ? " (headless)" : "");
    for (int frame = 0; opt.frames < 0 || frame < opt.frames; ++frame) {
        if (opt.headless && opt.frames < 0 && frame >= 60) break;  // nothing to show yet
        world.RunFrame();
        if (world.quitRequested()) break;
    }
    return 0;
}
