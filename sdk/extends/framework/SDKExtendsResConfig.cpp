#include "sdk/extends/framework/SDKExtendsResConfig.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Statics.h"
#include "foundation/JsonFields.h"
#include "sdk/core/pages/SDKResConfig.h"

namespace Zorvik::Marlo::QzSDKExtends {

namespace {

std::optional<SDKExtendsResConfig>& Held() {
    static std::optional<SDKExtendsResConfig> held;
    return held;
}
engine::StaticReset resetExtendsResConfig([] { Held().reset(); });

constexpr int32_t kLastCountry = static_cast<int32_t>(ECountryCode::EN);

bool ReadType(const nlohmann::json& row, ExtendsSceneType& out) {
    auto it = row.find("type");
    if (it == row.end()) return false;
    if (it->is_string()) {
        auto v = QzSDK::ParseExtendsSceneType(it->get<std::string>());
        if (v) out = *v;
        return v.has_value();
    }
    if (it->is_number_integer()) {
        auto n = it->get<int64_t>();
        if (n < 0 || static_cast<uint64_t>(n) >= QzSDK::kExtendsSceneTypeNames.size()) return false;
        out = static_cast<ExtendsSceneType>(n);
        return true;
    }
    return false;
}

bool ReadUiRow(const nlohmann::json& row, SDKExtendsUIConfig& out) {
    out.sortingLayer = QzSDK::SDKResConfig::kDefaultSortingLayer;
    return ReadType(row, out.type) && JsonFields::Read(row, "view", out.view) &&
           JsonFields::Read(row, "sortingLayer", out.sortingLayer) && !out.view.empty();
}

bool ReadContentRow(const nlohmann::json& row, ShareContent& out) {
    auto it = row.find("CountryCode");
    if (it == row.end() || !it->is_number_integer()) return false;
    auto n = it->get<int64_t>();
    if (n < 0 || n > kLastCountry) return false;
    out.CountryCode = static_cast<ECountryCode>(n);
    return JsonFields::Read(row, "content", out.content);
}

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
            engine::Log::Warning("[SDKExtendsResConfig] {} row {} skipped: {}", key, i, element.dump());
    }
    return true;
}

bool ReadShareConfig(const nlohmann::json& json, SDKExtendsShareConfig& out) {
    auto it = json.find("shareConfig");
    if (it == json.end() || it->is_null()) return true;
    if (!it->is_object()) return false;
    return JsonFields::Read(*it, "OneLinkId_Android", out.OneLinkId_Android) &&
           JsonFields::Read(*it, "OneLinkId", out.OneLinkId) &&
           JsonFields::Read(*it, "ShareContentDefault", out.ShareContentDefault) &&
           JsonFields::Read(*it, "ShareContent", out.ShareContent) &&
           JsonFields::Read(*it, "inviteCode", out.inviteCode);
}

}  // namespace

std::optional<SDKExtendsResConfig> SDKExtendsResConfig::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) return std::nullopt;
    SDKExtendsResConfig config;
    if (!ReadRows(json, "uiConfig", config.uiConfig, ReadUiRow)) return std::nullopt;
    if (!ReadShareConfig(json, config.shareConfig)) return std::nullopt;
    if (!ReadRows(json, "ShareContents", config.ShareContents, ReadContentRow)) return std::nullopt;
    return config;
}

SDKExtendsResConfig* SDKExtendsResConfig::Instance() {
    auto& held = Held();
    if (held) return &*held;
    if (auto json = engine::Resources::LoadJson(kAssetPath)) held = FromJson(*json);
    if (!held) {
        engine::Log::Error("[SDKExtendsResConfig] cannot load the extensions' configuration '{}'", kAssetPath);
        return nullptr;
    }
    return &*held;
}

void SDKExtendsResConfig::SetInstance(std::optional<SDKExtendsResConfig> config) { Held() = std::move(config); }

const SDKExtendsUIConfig* SDKExtendsResConfig::GetConfig(ExtendsSceneType type) const {
    for (const auto& row : uiConfig)
        if (row.type == type) return &row;
    return nullptr;
}

}  // namespace Zorvik::Marlo::QzSDKExtends
