#include "sdk/core/features/FeatureRegistry.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace Zorvik::Marlo::QzSDK {

namespace {

std::vector<Feature>& Features() {
    static std::vector<Feature> features;
    return features;
}

engine::StaticReset resetFeatures([] { Features().clear(); });

// Hands the page tables every registered feature's rows (the UI manager keeps them).
void PublishPageRows() {
    SDKUIManager::FeatureRows rows;
    for (const Feature& feature : Features()) {
        rows.core.insert(rows.core.end(), feature.pages.begin(), feature.pages.end());
        rows.common.insert(rows.common.end(), feature.commonPages.begin(), feature.commonPages.end());
        rows.extends.insert(rows.extends.end(), feature.extendsPages.begin(), feature.extendsPages.end());
    }
    SDKUIManager::SetFeatureRows(std::move(rows));
}

}  // namespace

void FeatureRegistry::Register(Feature feature) {
    auto& features = Features();
    auto same = std::find_if(features.begin(), features.end(), [&](const Feature& f) { return f.name == feature.name; });
    if (same != features.end()) features.erase(same);
    features.push_back(std::move(feature));
    PublishPageRows();
    // Connect last: a feature's start-up may already look itself up.
    if (const auto& connect = features.back().connect) connect();
}

bool FeatureRegistry::Has(std::string_view featureName) {
    const auto& features = Features();
    return std::any_of(features.begin(), features.end(), [&](const Feature& f) { return f.name == featureName; });
}

std::vector<std::string> FeatureRegistry::Names() {
    std::vector<std::string> names;
    for (const Feature& feature : Features()) names.push_back(feature.name);
    return names;
}

ViewModelBase* FeatureRegistry::ModelFor(std::string_view sceneTypeName) {
    // As with operations, the newest registration answers for a name two features give.
    const auto& features = Features();
    for (auto f = features.rbegin(); f != features.rend(); ++f) {
        auto it = f->models.find(sceneTypeName);
        if (it != f->models.end() && it->second) return it->second();
    }
    return nullptr;
}

const std::any* FeatureRegistry::FindAny(std::string_view opName) {
    // The newest registration answers when two features name one operation.
    const auto& features = Features();
    for (auto f = features.rbegin(); f != features.rend(); ++f) {
        auto it = f->operations.find(opName);
        if (it != f->operations.end()) return &it->second;
    }
    return nullptr;
}

void FeatureRegistry::NotAvailable(std::string_view what) {
    engine::Log::Info("[SDKManager] {} is not available in this build", what);
}

}  // namespace Zorvik::Marlo::QzSDK
