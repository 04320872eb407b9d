// Compiled into every test program: the app's name and asset folder, as the desktop host hands
// them to the engine at start-up (the engine compiles in neither).
#include "engine/core/Application.h"
#include "engine/core/Resources.h"

namespace {

[[maybe_unused]] const bool identitySet = [] {
    engine::Application::SetAppName("ballpop");
    engine::Resources::SetAssetRoot(BALLPOP_SOURCE_DIR "/assets");
    return true;
}();

}  // namespace
