/*
 * Keeps two kinds of state: registries of code (templates, their preparation jobs, loaders) that
 * last for the process, and results (loaded assets, generated assets, queued jobs) that a statics
 * reset drops. A typed load goes from the cache to the loader registered for its type, while text
 * and JSON are read from disk on each call. Every file lookup here passes through ResolveAsset.
 * Instantiate runs a builder on a detached object and then hands the finished tree over to be
 * attached.
 */
#include "engine/core/Resources.h"

#include <filesystem>
#include <fstream>
#include <chrono>
#include <deque>
#include <map>
#include <set>
#include <vector>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace engine {

// Takes ownership of the detached tree; Instantiate answers the plain pointer it gives back.
GameObject* AttachInstance(std::unique_ptr<GameObject> go, Transform* parent, bool worldPositionStays);

namespace {

struct TemplateEntry {
    TemplateBuilder builder;
    bool ui = true;
};

// Built on first call, so a template can be registered from another file's static initializer
// whatever the order of initialization.
std::map<std::string, TemplateEntry>& Templates() {
    static std::map<std::string, TemplateEntry> templates;
    return templates;
}

struct AssetState {
    std::string root;
    std::map<std::type_index, std::function<std::shared_ptr<void>(const std::string&)>> loaders;
    // The type is part of the key, so one path loaded as two types has two entries and the static
    // cast in Load gets back the type that was stored.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> generated;
    std::deque<std::function<void()>> preparations;
    std::set<std::string> prepared;  // templates whose jobs were queued
};

AssetState& Assets() {
    static AssetState state;
    return state;
}

// Preparation jobs by template: code, kept for the process as templates are.
std::map<std::string, std::vector<std::function<void()>>>& PreparationsByTemplate() {
    static std::map<std::string, std::vector<std::function<void()>>> jobs;
    return jobs;
}

// Leaves the root, the loaders and the registered jobs in place. Clearing the prepared set lets
// PrepareTemplates queue each template's jobs again.
StaticReset resetAssets([] {
    auto& a = Assets();
    a.cache.clear();
    a.generated.clear();
    a.preparations.clear();
    a.prepared.clear();
});

// Until the app hands its asset folder over: ./assets.
std::string DefaultRoot() { return "assets"; }

std::string LastSegment(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Asset paths are ours, but never let one climb out of the asset folder.
bool IsSafeRelative(const std::filesystem::path& p) {
    if (p.empty() || p.is_absolute()) return false;
    // Compares whole path components, so "a/../b" is refused while a name such as "a..b" passes.
    for (auto& part : p)
        if (part == "..") return false;
    return true;
}

}  // namespace

// Registering a path again replaces its builder, whereas RegisterPreparation adds to the jobs
// already there.
void Resources::RegisterTemplate(const std::string& path, TemplateBuilder builder, bool ui) {
    Templates()[path] = {std::move(builder), ui};
}

bool Resources::HasTemplate(const std::string& path) { return Templates().count(path) > 0; }

std::shared_ptr<void> Resources::GeneratedErased(std::type_index type, const std::string& key,
                                                 const std::function<std::shared_ptr<void>()>& make) {
    auto& generated = Assets().generated;
    auto at = generated.find({type, key});
    if (at != generated.end()) return at->second;
    std::shared_ptr<void> made = make();
    // Kept even when empty: a maker that fails once fails again.
    generated[{type, key}] = made;
    return made;
}

void Resources::RegisterPreparation(const std::string& templatePath, std::function<void()> job) {
    // An empty function is dropped here because calling one later in RunPreparations would throw.
    if (job) PreparationsByTemplate()[templatePath].push_back(std::move(job));
}

void Resources::PrepareTemplates() {
    auto& a = Assets();
    for (auto& [path, jobs] : PreparationsByTemplate()) {
        // The path is marked as soon as its jobs are queued, so a job registered for it afterwards
        // waits until a reset clears the mark.
        if (!a.prepared.insert(path).second) continue;
        // Copied, not moved: the registry must still hold the jobs for the next round after a
        // reset.
        for (auto& job : jobs) a.preparations.push_back(job);
    }
}

void Resources::Prepare(std::function<void()> job) {
    if (job) Assets().preparations.push_back(std::move(job));
}

size_t Resources::pendingPreparations() { return Assets().preparations.size(); }

void Resources::RunPreparations(std::chrono::steady_clock::time_point frameStart, double seconds) {
    auto& queue = Assets().preparations;
    using clock = std::chrono::steady_clock;
    const auto end = frameStart + std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(seconds));
    // The clock is read only between jobs, so a job that has started runs to its end. With a 4 ms
    // budget and 3 ms already spent, a 5 ms job still starts and the next one waits for a later
    // frame.
    while (!queue.empty() && clock::now() < end) {
        // Off the queue before it runs: a job may queue more.
        auto job = std::move(queue.front());
        queue.pop_front();
        job();
    }
}

void Resources::SetAssetRoot(std::string root) {
    Assets().root = std::move(root);
    // Cache keys are relative paths, which would otherwise go on answering assets from the old
    // folder. Generated assets do not depend on the folder and stay.
    Assets().cache.clear();
}

const std::string& Resources::assetRoot() {
    auto& s = Assets();
    if (s.root.empty()) s.root = DefaultRoot();
    return s.root;
}

std::string Resources::ResolveAsset(const std::string& path) {
    std::filesystem::path rel(path);
    if (!IsSafeRelative(rel)) return {};
    std::filesystem::path base(assetRoot());
    // The first regular file wins, so "data/cards" is tried before "data/cards.json" and
    // "data/cards.txt"; a folder of that name is passed over.
    for (const char* suffix : {"", ".json", ".txt"}) {
        auto candidate = base / (path + suffix);
        // The overload with an error code reports a failed lookup as "not a file" instead of
        // throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate.string();
    }
    return {};
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    std::string file = ResolveAsset(path);
    if (file.empty()) return std::nullopt;
    // Binary mode keeps the bytes as they are on disk, with no line-ending conversion. An empty
    // file answers an empty string, not nullopt.
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::optional<nlohmann::json> Resources::LoadJson(const std::string& path) {
    auto text = LoadText(path);
    if (!text) return std::nullopt;
    // With exceptions turned off, a syntax error yields a discarded value, which is checked below.
    // A missing file has already returned without a warning.
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded()) {
        Log::Warning("Resources: '{}' is not valid JSON", path);
        return std::nullopt;
    }
    return json;
}

void Resources::RegisterLoaderErased(std::type_index type,
                                     std::function<std::shared_ptr<void>(const std::string&)> loader) {
    Assets().loaders[type] = std::move(loader);
}

std::shared_ptr<void> Resources::LoadErased(std::type_index type, const std::string& path) {
    auto& s = Assets();
    auto key = std::make_pair(type, path);
    if (auto it = s.cache.find(key); it != s.cache.end()) return it->second;
    auto loader = s.loaders.find(type);
    if (loader == s.loaders.end()) return nullptr;
    auto result = loader->second(path);
    // Only successes are kept, so a path that failed is tried again on the next load, unlike an
    // empty result in GeneratedErased.
    if (result) s.cache.emplace(key, result);
    return result;
}

GameObject* Instantiate(const std::string& path, Transform* parent, bool worldPositionStays) {
    auto it = Templates().find(path);
    if (it == Templates().end()) {
        Log::Warning("Instantiate: no template '{}'", path);
        return nullptr;
    }
    // Copy: a builder may register templates while it runs.
    TemplateEntry entry = it->second;
    // The instance is named after the last part of the path: "ui/Card" gives "Card".
    return Instantiate(entry.builder, parent, worldPositionStays, LastSegment(path), entry.ui);
}

GameObject* Instantiate(const TemplateBuilder& builder, Transform* parent, bool worldPositionStays, std::string name,
                        bool ui) {
    if (!builder) return nullptr;
    // Owned here until it is attached, so the tree is freed if the builder does not return
    // normally.
    auto root = GameObject::CreateDetached(std::move(name), ui);
    builder(*root);
    return AttachInstance(std::move(root), parent, worldPositionStays);
}

}  // namespace engine
