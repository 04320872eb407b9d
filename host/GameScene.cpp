#include "host/GameScene.h"

#include "engine/core/Resources.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TextLayout.h"

#include "engine/core/Random.h"
#include "game/GameManager.h"
#include "game/RewardGateway.h"
#include "host/AppStartup.h"

namespace host {

std::unique_ptr<AppStartup> BuildGameScene(const AppOptions& options) {
    // The loading screen's first frame draws text: its font files are found meanwhile.
    engine::render::FontLibrary::FindFilesAhead({engine::render::TextSettings{}.fontFamily});
    // The app has seeded already (RunApp); a caller that builds the scene alone seeds here.
    if (options.seed) engine::Random::SetSeed(*options.seed);

    RewardStartupOptions startupOptions;
    startupOptions.serverUrl = options.server;
    startupOptions.dataDir = options.dataDir;
    startupOptions.logIn = false;
    auto startup = AppStartup::StartRewardLayer(startupOptions);

    // The game's login is the reward layer's: let the start-up see its outcome.
    // A login already steered (a test's) stays the one that answers.
    AppStartup* watcher = startup.get();
    auto init = RewardGateway::Steered<&SDKManager::InitSDK>();
    RewardGateway::Steer<&SDKManager::InitSDK>([init, watcher](std::function<void()> success,
                                                               std::function<void()> fail) {
        auto ok = [watcher, success] {
            watcher->LoginAnswered(true);
            if (success) success();
        };
        auto failed = [watcher, fail] {
            watcher->LoginAnswered(false);
            if (fail) fail();
        };
        if (init) init(ok, failed);
        else SDKManager::Instance().InitSDK(ok, failed);
    });

    GameManager::BuildScene();
    // Page art that takes longer than a frame to make is made ahead, in the frames that have
    // time to spare, so a page's first open does not drop frames.
    engine::Resources::PrepareTemplates();
    return startup;
}

}  // namespace host
