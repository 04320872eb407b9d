#pragma once
#include <memory>

#include "host/AppShell.h"

class AppStartup;

namespace host {

// The SDK test console instead of the game (--test-console): the reward layer prepared against
// the embedded server (or --server) without logging in, then the console scene, whose SDKInit
// button logs in; the start-up logs each login's outcome and the configuration it fetches.
// Keep the answer for the run: it owns the embedded server and the desktop native host.
std::unique_ptr<AppStartup> BuildConsoleScene(const AppOptions& options);

}  // namespace host
