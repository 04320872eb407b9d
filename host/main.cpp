// ballpop: the desktop app.
#include <cstdio>
#include <memory>

#include "engine/core/Prefs.h"
#include "engine/core/Statics.h"
#include "host/AppIdentity.h"
#include "host/AppShell.h"
#include "host/AppStartup.h"
#include "host/ConsoleScene.h"
#include "host/GameScene.h"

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
        startup = opt.testConsole ? host::BuildConsoleScene(opt) : host::BuildGameScene(opt);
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
