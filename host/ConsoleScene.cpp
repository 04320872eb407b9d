#include "host/ConsoleScene.h"

#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "host/AppStartup.h"
#include "tools/test_console/ConsoleScene.h"
#include "tools/test_console/SDKTestConsole.h"

namespace host {

std::unique_ptr<AppStartup> BuildConsoleScene(const AppOptions& options) {
    // The app has seeded already (RunApp); a caller that builds the scene alone seeds here.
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

}  // namespace host
