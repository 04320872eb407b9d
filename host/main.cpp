// ballpop: the desktop app.
#include <cstdio>

#include "host/AppShell.h"
#include "host/DemoScene.h"

int main(int argc, char** argv) {
    host::AppOptions options;
    std::string usage;
    if (!host::ParseOptions(argc, argv, options, usage)) {
        std::fputs(usage.c_str(), stderr);
        return 2;
    }
    return host::RunApp(options, [](const host::AppOptions&) { host::BuildDemoScene(); });
}
