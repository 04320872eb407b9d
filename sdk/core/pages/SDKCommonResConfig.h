#pragma once
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/config/SceneType.h"

namespace Zorvik::Marlo::QzSDK {

// One common page: its template and the canvas sorting layer (common pages have no band).
struct SDKCommonUIConfig {
    SceneCommonType type = SceneCommonType::Withdraw;
    std::string view;
    std::string sortingLayer;
};

// The common page table, a configuration asset loaded once by path. Unlike the core table its
// absence is not logged (an application may have no common pages).
class SDKCommonResConfig {
public:
    static constexpr const char* kAssetPath = "QzSDK/ui_config_common";

    std::vector<SDKCommonUIConfig> uiConfig;

    static const SDKCommonResConfig* Instance();
    static void SetInstance(std::optional<SDKCommonResConfig> config);
    static std::optional<SDKCommonResConfig> FromJson(const nlohmann::json& json);

    const SDKCommonUIConfig* GetConfig(SceneCommonType type) const;
};

}  // namespace Zorvik::Marlo::QzSDK
