#include "sdk/core/pages/SDKCommonResConfig.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Statics.h"
#include "foundation/JsonFields.h"
#include "sdk/core/pages/SDKResConfig.h"

namespace Zorvik::Marlo::QzSDK {

namespace {

std::optional<SDKCommonResConfig>& Held() {
    static std::optional<SDKCommonResConfig> held;
    return held;
}
engine::StaticReset resetCommonResConfig([] { Held().reset(); });

bool ReadType(const nlohmann::json& row, SceneCommonType& out) {
    auto it = row.find("type");
    if (it == row.end()) return false;
    if (it->is_string()) {
        auto v = ParseSceneCommonType(it->get<std::string>());
        if (v) out = *v;
        return v.has_value();
    }
    if (it->is_number_integer()) {
        auto n = it->get<int64_t>();
        if (n < 0 || static_cast<uint64_t>(n) >= kSceneCommonTypeNames.size()) return false;
        out = static_cast<SceneCommonType>(n);
        return true;
    }
    return false;
}

bool ReadRow(const nlohmann::json& row, SDKCommonUIConfig& out) {
    out.sortingLayer = SDKResConfig::kDefaultSortingLayer;
    return ReadType(row, out.type) && JsonFields::Read(row, "view", out.view) &&
           JsonFields::Read(row, "sortingLayer", out.sortingLayer) && !out.view.empty();
}

}  // namespace

std::optional<SDKCommonResConfig> SDKCommonResConfig::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) return std::nullopt;
    SDKCommonResConfig config;
    const nlohmann::json* list = nullptr;
    if (!JsonFields::ReadArray(json, "uiConfig", list)) return std::nullopt;
    if (!list) return config;
    for (size_t i = 0; i < list->size(); ++i) {
        SDKCommonUIConfig row;
        if ((*list)[i].is_object() && ReadRow((*list)[i], row))
            config.uiConfig.push_back(std::move(row));
        else
            engine::Log::Warning("[SDKCommonResConfig] uiConfig row {} skipped: {}", i, (*list)[i].dump());
    }
    return config;
}

const SDKCommonResConfig* SDKCommonResConfig::Instance() {
    auto& held = Held();
    if (held) return &*held;
    // No log on failure: an application may ship without common pages.
    if (auto json = engine::Resources::LoadJson(kAssetPath)) held = FromJson(*json);
    return held ? &*held : nullptr;
}

void SDKCommonResConfig::SetInstance(std::optional<SDKCommonResConfig> config) { Held() = std::move(config); }

const SDKCommonUIConfig* SDKCommonResConfig::GetConfig(SceneCommonType type) const {
    for (const auto& row : uiConfig)
        if (row.type == type) return &row;
    return nullptr;
}

}  // namespace Zorvik::Marlo::QzSDK
