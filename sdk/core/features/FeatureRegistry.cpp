/*
 * Keeps the registered features in one list and answers model and operation lookups from it. A
 * Feature collects its pages through the chained Page overloads and is then handed to Register,
 * which checks it for clashes, stores it, registers its templates, publishes the page rows and
 * finally runs its connect hook. Lookups walk the list in registration order, and the clash check
 * keeps two features from answering the same name. The list is process-wide state without a lock,
 * emptied by the static reset.
 */
#include "sdk/core/features/FeatureRegistry.h"

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace Zorvik::Marlo::QzSDK {

namespace {

// Built on first use, so a feature registered from another file's static initialiser still finds a
// constructed list.
std::vector<Feature>& Features() {
    static std::vector<Feature> features;
    return features;
}

engine::StaticReset resetFeatures([] { Features().clear(); });

// Hands the page tables every registered feature's rows (the UI manager keeps them).
void PublishPageRows() {
    // Collected afresh from the whole list, so the rows of a feature that was just replaced are
    // not handed over again.
    SDKUIManager::FeatureRows rows;
    for (const Feature& feature : Features()) {
        rows.core.insert(rows.core.end(), feature.pages.begin(), feature.pages.end());
        rows.common.insert(rows.common.end(), feature.commonPages.begin(), feature.commonPages.end());
        rows.extends.insert(rows.extends.end(), feature.extendsPages.begin(), feature.extendsPages.end());
    }
    SDKUIManager::SetFeatureRows(std::move(rows));
}

template <typename Rows, typename Key>
bool HasRow(const Rows& rows, Key key) {
    return std::any_of(rows.begin(), rows.end(), [&](const auto& row) { return row.type == key; });
}

// Extends rows are pairs with the type in first, not in a type member, so HasRow cannot search
// them.
bool HasExtendsRow(const Feature& f, ExtendsSceneType type) {
    return std::any_of(f.extendsPages.begin(), f.extendsPages.end(), [&](const auto& row) { return row.first == type; });
}

// What `incoming` answers that `other` answers already, as "<kind> <name>"; none when nothing.
std::optional<std::string> Clash(const Feature& incoming, const Feature& other) {
    // Names are compared within their own kind: an operation and a model may share a name. The
    // first match ends the search, so a refusal names one clash even if there are several.
    for (const auto& [name, answer] : incoming.operations)
        if (other.operations.count(name)) return "operation " + name;
    for (const auto& [name, model] : incoming.models)
        if (other.models.count(name)) return "model " + name;
    for (const auto& row : incoming.pages)
        if (HasRow(other.pages, row.type)) return "page " + std::string(SceneTypeName(row.type));
    for (const auto& row : incoming.commonPages)
        if (HasRow(other.commonPages, row.type)) return "page " + std::string(SceneCommonTypeName(row.type));
    for (const auto& row : incoming.extendsPages)
        if (HasExtendsRow(other, row.first)) return "page " + std::string(ExtendsSceneTypeName(row.first));
    return std::nullopt;
}

}  // namespace

Feature& Feature::Page(SDKUIConfig row, engine::TemplateBuilder build) {
    // The view path is read before the row is moved into its list; in the other order it would
    // come from a moved-from row.
    templates.emplace_back(row.view, std::move(build));
    pages.push_back(std::move(row));
    return *this;
}

Feature& Feature::Page(SDKCommonUIConfig row, engine::TemplateBuilder build) {
    templates.emplace_back(row.view, std::move(build));
    commonPages.push_back(std::move(row));
    return *this;
}

Feature& Feature::Page(ExtendsSceneType type, SDKUIManager::ExtendsRow row, engine::TemplateBuilder build) {
    templates.emplace_back(row.view, std::move(build));
    extendsPages.emplace_back(type, std::move(row));
    return *this;
}

bool FeatureRegistry::Register(Feature feature) {
    if (feature.id.empty()) {
        engine::Log::Warning("[FeatureRegistry] {} refused: a feature needs an id", feature.name);
        return false;
    }
    auto& features = Features();
    for (const Feature& other : features) {
        // A feature with the same id is about to be replaced, so it may answer the same names as
        // its successor.
        if (other.id == feature.id) continue;
        if (auto clash = Clash(feature, other)) {
            engine::Log::Warning("[FeatureRegistry] {} refused: its {} is answered by {} already", feature.name,
                                 *clash, other.name);
            return false;
        }
    }
    auto same = std::find_if(features.begin(), features.end(), [&](const Feature& f) { return f.id == feature.id; });
    // Erased only after the clash checks have passed, so a refused replacement leaves the earlier
    // feature registered. The new one goes to the end of the list, which back() below relies on.
    if (same != features.end()) features.erase(same);
    features.push_back(std::move(feature));
    for (const auto& [path, build] : features.back().templates)
        if (build) engine::Resources::RegisterTemplate(path, build);
    PublishPageRows();
    // Connect last: a feature's start-up may already look itself up.
    if (const auto& connect = features.back().connect) connect();
    return true;
}

bool FeatureRegistry::Has(std::string_view featureId) {
    const auto& features = Features();
    return std::any_of(features.begin(), features.end(), [&](const Feature& f) { return f.id == featureId; });
}

std::vector<std::string> FeatureRegistry::Names() {
    std::vector<std::string> names;
    for (const Feature& feature : Features()) names.push_back(feature.name);
    return names;
}

ViewModelBase* FeatureRegistry::ModelFor(std::string_view sceneTypeName) {
    for (const Feature& feature : Features()) {
        auto it = feature.models.find(sceneTypeName);
        // An entry with an empty factory is passed over and the search goes on; nullptr means that
        // no feature supplied a model.
        if (it != feature.models.end() && it->second) return it->second();
    }
    return nullptr;
}

// The result points into the stored feature's own map, so it must not be kept across a later
// Register or a reset.
const std::any* FeatureRegistry::FindAny(std::string_view opName) {
    for (const Feature& feature : Features()) {
        auto it = feature.operations.find(opName);
        if (it != feature.operations.end()) return &it->second;
    }
    return nullptr;
}

void FeatureRegistry::NotAvailable(std::string_view what) {
    engine::Log::Info("[SDKManager] {} is not available in this build", what);
}

}  // namespace Zorvik::Marlo::QzSDK
