#include "sdk/core/pages/SDKResConfig.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Statics.h"
#include "foundation/JsonFields.h"

namespace Zorvik::Marlo::QzSDK {

namespace {

std::optional<SDKResConfig>& Held() {
    static std::optional<SDKResConfig> held;
    return held;
}
engine::StaticReset resetResConfig([] { Held().reset(); });

// An enumeration member written as its value name or its number.
template <typename E, size_t N>
bool ReadEnum(const nlohmann::json& row, const char* key, E& out, const engine::EnumNames<E, N>& names) {
    auto it = row.find(key);
    if (it == row.end()) return true;
    if (it->is_string()) {
        auto v = names.Parse(it->template get<std::string>());
        if (!v) return false;
        out = *v;
        return true;
    }
    if (it->is_number_integer()) {
        auto n = it->template get<int64_t>();
        if (n < 0 || static_cast<uint64_t>(n) >= N) return false;
        out = static_cast<E>(n);
        return true;
    }
    return false;
}

bool ReadUiRow(const nlohmann::json& row, SDKUIConfig& out) {
    out.sortingLayer = SDKResConfig::kDefaultSortingLayer;
    if (!row.contains("type")) return false;
    return ReadEnum(row, "type", out.type, kSceneTypeNames) && JsonFields::Read(row, "view", out.view) &&
           JsonFields::Read(row, "sortingLayer", out.sortingLayer) &&
           ReadEnum(row, "showType", out.showType, kShowTypeNames) && !out.view.empty();
}

bool ReadAudioRow(const nlohmann::json& row, SDKAudioConfig& out) {
    return JsonFields::Read(row, "name", out.name) && ReadEnum(row, "format", out.format, kSoundTypeNames) &&
           JsonFields::Read(row, "clip", out.clip) && !out.name.empty();
}

// Rows one by one: a bad row is dropped with a warning, the others stay.
template <typename Row, typename ReadRow>
bool ReadRows(const nlohmann::json& json, const char* key, std::vector<Row>& out, ReadRow readRow) {
    const nlohmann::json* list = nullptr;
    if (!JsonFields::ReadArray(json, key, list)) return false;
    if (!list) return true;
    for (size_t i = 0; i < list->size(); ++i) {
        const auto& element = (*list)[i];
        Row row{};
        if (element.is_object() && readRow(element, row))
            out.push_back(std::move(row));
        else
            engine::Log::Warning("[SDKResConfig] {} row {} skipped: {}", key, i, element.dump());
    }
    return true;
}

}  // namespace

std::optional<SDKResConfig> SDKResConfig::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) return std::nullopt;
    SDKResConfig config;
    if (!ReadRows(json, "uiConfig", config.uiConfig, ReadUiRow)) return std::nullopt;
    if (!ReadRows(json, "audioConfig", config.audioConfig, ReadAudioRow)) return std::nullopt;
    return config;
}

const SDKResConfig* SDKResConfig::Instance() {
    auto& held = Held();
    if (held) return &*held;
    auto json = engine::Resources::LoadJson(kAssetPath);
    if (json) held = FromJson(*json);
    if (!held) {
        engine::Log::Error("[SDKResConfig] cannot load the page table '{}'", kAssetPath);
        return nullptr;
    }
    return &*held;
}

void SDKResConfig::SetInstance(std::optional<SDKResConfig> config) { Held() = std::move(config); }

const SDKUIConfig* SDKResConfig::GetConfig(SceneType type) const {
    for (const auto& row : uiConfig)
        if (row.type == type) return &row;
    return nullptr;
}

}  // namespace Zorvik::Marlo::QzSDK
