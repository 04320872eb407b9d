#include "host/GameScene.h"

#include "engine/core/Resources.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TextLayout.h"

#include "game/GameManager.h"
#include "game/RewardGateway.h"
#include "host/AppStartup.h"

namespace host {

std::unique_ptr<AppStartup> BuildGameScene(const AppOptions& options) {
    // The loading screen's first frame draws text: its font files are found meanwhile.
    engine::render::FontLibrary::FindFilesAhead({engine::render::TextSettings{}.fontFamily});
    auto startup = AppStartup::StartForScene(options);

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
