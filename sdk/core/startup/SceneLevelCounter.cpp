#include "sdk/core/startup/SceneLevelCounter.h"

#include "engine/core/Prefs.h"

namespace Zorvik::Marlo::QzSDK {

std::string SceneLevelCounter::Key(std::string_view sceneName) {
    return "qz_current_level_" + std::string(sceneName);
}

int SceneLevelCounter::Get(std::string_view sceneName) { return engine::Prefs::GetInt(Key(sceneName), 0); }

void SceneLevelCounter::Set(std::string_view sceneName, int value) { engine::Prefs::SetInt(Key(sceneName), value); }

}  // namespace Zorvik::Marlo::QzSDK
