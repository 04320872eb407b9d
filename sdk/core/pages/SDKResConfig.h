#pragma once
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EnumNames.h"
#include "sdk/core/config/SceneType.h"

namespace Zorvik::Marlo::QzSDK {

// Format of a sound clip of the SDK's audio table.
enum class SoundType : int32_t {
    mp3 = 0,
    ogg = 1,
};

inline constexpr auto kSoundTypeNames = engine::MakeEnumNames<SoundType>({"mp3", "ogg"});

// One core page: its template, the canvas sorting layer and its band.
struct SDKUIConfig {
    SceneType type = SceneType::None;
    std::string view;  // template path
    std::string sortingLayer;
    ShowType showType = ShowType::Free;
};

// One sound of the SDK sound player: the SoundName value name, its format and the clip's
// resource path.
struct SDKAudioConfig {
    std::string name;
    SoundType format = SoundType::ogg;
    std::string clip;
};

// The core page table and the SDK audio table: a configuration asset loaded once by path.
// Rows name their types by value name (or number); a row that cannot be read is skipped with a
// warning, so one bad row does not take every page down.
class SDKResConfig {
public:
    static constexpr const char* kAssetPath = "QzSDK/ui_config";
    // The layer of a row that names none.
    static constexpr const char* kDefaultSortingLayer = "Default";

    std::vector<SDKUIConfig> uiConfig;
    std::vector<SDKAudioConfig> audioConfig;

    // The loaded asset, loading it when none is held; nullptr (and an error logged) when it
    // cannot be loaded, in which case the next call tries again.
    static const SDKResConfig* Instance();
    // Puts a table in place of the asset (tests, tools); nullopt forgets it.
    static void SetInstance(std::optional<SDKResConfig> config);
    static std::optional<SDKResConfig> FromJson(const nlohmann::json& json);

    // The first row of `type`, or nullptr.
    const SDKUIConfig* GetConfig(SceneType type) const;
};

}  // namespace Zorvik::Marlo::QzSDK
