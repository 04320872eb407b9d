#include "host/AppIdentity.h"

#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/core/Resources.h"

namespace host {

void UseAppIdentity() {
    engine::Application::SetAppName("ballpop");
    const char* assets = std::getenv("BALLPOP_ASSETS");
    engine::Resources::SetAssetRoot(assets && *assets ? assets : BALLPOP_ASSET_DIR);
}

}  // namespace host
