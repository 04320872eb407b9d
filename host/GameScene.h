#pragma once
#include <memory>

#include "host/AppShell.h"

class AppStartup;

namespace host {

// The game as the desktop app runs it: the reward layer prepared against the embedded local
// reward server (or --server), then the game scene, whose loading screen logs in through the
// game's gateway. The login's outcome and the fetched configuration go to the log. Keep the
// answer for the run: it owns the embedded server and the desktop native host.
std::unique_ptr<AppStartup> BuildGameScene(const AppOptions& options);

}  // namespace host
