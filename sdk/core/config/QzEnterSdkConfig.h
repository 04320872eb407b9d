#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/config/QzGameSceneConfig.h"

namespace Zorvik::Marlo::QzSDK {

struct QzAnnounceMarqueeConfig {
    std::string content;
    int64_t interval = 0;
};

struct QzPopUpAnnounceConfig {
    std::string content;
};

struct QzAnnounceConfig {
    std::optional<QzAnnounceMarqueeConfig> marquee;
    std::optional<QzPopUpAnnounceConfig> popUpAnnounce;
};

struct QzPopUpAdConfig {
    int32_t id = 0;
    int32_t country = 0;
    std::string image, mediaSource, oneLinkUrl, prdId, pkgName;
    int32_t sort = 0;
};

// The per-feature configuration of the reward server.
struct QzEnterSdkConfig {
    std::vector<QzPopUpAdConfig> popUpAdVOList;
    std::optional<QzAnnounceConfig> announceConfig;
    std::vector<QzGameSceneConfig> gameSceneConfigList;
    int32_t needCustomCoin = 0;

    // Total, read straight from the text (the reply can be large): nullopt when it is not a
    // JSON object or a member has the wrong type.
    static std::optional<QzEnterSdkConfig> Parse(std::string_view text);
};

}  // namespace Zorvik::Marlo::QzSDK
