/*
 * Prepares the reward layer first, then builds the console and passes its login outcomes to the
 * start-up through a plain pointer, so the returned object must outlive the console's logins.
 */
#include "host/ConsoleScene.h"

#include "engine/core/Resources.h"
#include "host/AppStartup.h"
#include "tools/test_console/ConsoleScene.h"
#include "tools/test_console/SDKTestConsole.h"

namespace host {

std::unique_ptr<AppStartup> BuildConsoleScene(const AppOptions& options) {
    auto startup = AppStartup::StartForScene(options);
    SDKTestConsole* console = test_console::BuildConsoleScene();
    AppStartup* watcher = startup.get();
    console->loginObserver = [watcher](bool ok) { watcher->LoginAnswered(ok); };
    engine::Resources::PrepareTemplates();
    return startup;
}

}  // namespace host
