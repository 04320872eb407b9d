// ballpop: the desktop app.
#include <cstdio>
#include <memory>

#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Statics.h"
#include "host/AppIdentity.h"
#include "host/AppShell.h"
#include "host/AppStartup.h"
#include "host/GameScene.h"
#include "tools/test_console/ConsoleScene.h"
#include "tools/test_console/SDKTestConsole.h"

namespace {

// The SDK test console instead of the game: the reward layer prepared against the embedded
// server (or --server) without logging in; the console's SDKInit button logs in, and the
// start-up logs each outcome and the configuration it fetches.
std::unique_ptr<AppStartup> BuildConsole(const host::AppOptions& options) {
    if (options.seed) engine::Random::SetSeed(*options.seed);
    RewardStartupOptions startupOptions;
    startupOptions.serverUrl = options.server;
    startupOptions.dataDir = options.dataDir;
    startupOptions.logIn = false;
    auto startup = AppStartup::StartRewardLayer(startupOptions);
    SDKTestConsole* console = test_console::BuildConsoleScene();
    AppStartup* watcher = startup.get();
    console->loginObserver = [watcher](bool ok) { watcher->LoginAnswered(ok); };
    engine::Resources::PrepareTemplates();
    return startup;
}

}  // namespace

int main(int argc, char** argv) {
    host::UseAppIdentity();
    host::AppOptions options;
    std::string usage;
    if (!host::ParseOptions(argc, argv, options, usage)) {
        std::fputs(usage.c_str(), stderr);
        return 2;
    }
    std::unique_ptr<AppStartup> startup;
    int status = host::RunApp(options, [&startup](const host::AppOptions& opt) {
        startup = opt.testConsole ? BuildConsole(opt) : host::BuildGameScene(opt);
    });
    // A clean exit: the embedded server and the native host first, then every cache (fonts,
    // textures, sounds) the engine's singletons hold.
    startup.reset();
    // The preferences leave a last good copy and a closed file (no -wal or -shm behind).
    engine::Prefs::Backup();
    engine::Prefs::Close();
    engine::ResetStatics();
    return status;
}
