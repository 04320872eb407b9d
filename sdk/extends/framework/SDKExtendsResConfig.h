#pragma once
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/config/SceneType.h"
#include "sdk/platform/InviteShare.h"

namespace Zorvik::Marlo::QzSDKExtends {

using QzSDK::ExtendsSceneType;

// One extension page: its template and the canvas sorting layer.
struct SDKExtendsUIConfig {
    ExtendsSceneType type = ExtendsSceneType::None;
    std::string view;
    std::string sortingLayer;
};

using SDKExtendsShareConfig = Platform::InviteShare::Config;
using ShareContent = Platform::InviteShare::Content;

// The extensions' configuration asset: page rows that override the features' own, the share
// configuration the invitation sends and the share texts per reward-text language. Loaded once
// by path; the share configuration is written by the invitation (invite code, chosen text).
class SDKExtendsResConfig {
public:
    static constexpr const char* kAssetPath = "QzSDK/ui_config_extends";

    std::vector<SDKExtendsUIConfig> uiConfig;
    SDKExtendsShareConfig shareConfig;
    std::vector<ShareContent> ShareContents;

    // The held asset, loading it when none is held; nullptr (an error logged) when it cannot
    // be loaded, in which case the next call tries again.
    static SDKExtendsResConfig* Instance();
    // Puts a configuration in place of the asset (tests, tools); nullopt forgets it.
    static void SetInstance(std::optional<SDKExtendsResConfig> config);
    // Rows that cannot be read are skipped with a warning; nullopt when the text is not an
    // object or a list is not a list.
    static std::optional<SDKExtendsResConfig> FromJson(const nlohmann::json& json);

    // The first row of `type`, in list order, or nullptr.
    const SDKExtendsUIConfig* GetConfig(ExtendsSceneType type) const;
};

}  // namespace Zorvik::Marlo::QzSDKExtends
