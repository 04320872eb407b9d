#pragma once
#include <string>
#include <string_view>

namespace Zorvik::Marlo::QzSDK {

// The daily play count of a reward feature (its `currentLevel`), kept in preferences under a key
// made from the feature's page name (a SceneType or ExtendsSceneType value name). The feature
// models and the daily reset at login share this one key format.
class SceneLevelCounter {
public:
    static std::string Key(std::string_view sceneName);
    static int Get(std::string_view sceneName);
    static void Set(std::string_view sceneName, int value);
};

}  // namespace Zorvik::Marlo::QzSDK
