#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <typeindex>

namespace engine {

class GameObject;
class Transform;

// Builds an object tree into `root` (a detached object already named after the template).
using TemplateBuilder = std::function<void(GameObject& root)>;

// Templates (builder functions registered by path) and assets loaded by path from the asset
// folder. A missing path answers nothing; nothing here throws.
class Resources {
public:
    // Templates are code: they stay registered for the whole process (not reset between tests).
    static void RegisterTemplate(const std::string& path, TemplateBuilder builder, bool ui = true);
    static bool HasTemplate(const std::string& path);

    // Asset folder; the app hands it over at start-up (default: ./assets).
    static void SetAssetRoot(std::string root);
    static const std::string& assetRoot();
    // The file for a relative asset path, or "" when absent or outside the asset folder.
    // Tries the path as given, then with .json and .txt.
    static std::string ResolveAsset(const std::string& path);

    static std::optional<std::string> LoadText(const std::string& path);
    static std::optional<nlohmann::json> LoadJson(const std::string& path);

    // Typed assets (sprites, clips...) through loaders their modules register. Results are
    // cached per path until ResetStatics.
    template <typename T>
    static void RegisterLoader(std::function<std::shared_ptr<T>(const std::string& path)> loader) {
        RegisterLoaderErased(typeid(T), [loader](const std::string& p) -> std::shared_ptr<void> { return loader(p); });
    }
    template <typename T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return std::static_pointer_cast<T>(LoadErased(typeid(T), path));
    }

    // Assets made in code (a generated texture, say), kept by key: `make` runs for the first
    // caller of a key and every later one shares its result, until ResetStatics. A caller that
    // changes what it gets changes it for all: copy it first.
    template <typename T>
    static std::shared_ptr<T> Generated(const std::string& key, const std::function<std::shared_ptr<T>()>& make) {
        return std::static_pointer_cast<T>(GeneratedErased(typeid(T), key, [&make] { return std::shared_ptr<void>(make()); }));
    }

    // Work done ahead of its first use, a little each frame, so that a page's first open finds
    // its art made rather than making it in that frame. Jobs registered under a template (for
    // the whole process, as templates are) are queued by PrepareTemplates; queued jobs run in
    // order at the end of frames, one after another while the frame has taken less than
    // kPrepareBudgetSeconds (a busy frame runs none). Keep a job to a few milliseconds. A job
    // only fills caches (Generated, sprites, clips): one that never ran leaves its work to the
    // first use, which does it then.
    static constexpr double kPrepareBudgetSeconds = 0.004;
    static void RegisterPreparation(const std::string& templatePath, std::function<void()> job);
    // Queues the jobs of every template that has them (once per template until ResetStatics).
    static void PrepareTemplates();
    static void Prepare(std::function<void()> job);
    static size_t pendingPreparations();
    // Runs queued jobs until `seconds` of the frame begun at `frameStart` (steady clock) have
    // passed; the world calls it at the end of every frame.
    static void RunPreparations(std::chrono::steady_clock::time_point frameStart, double seconds);

private:
    static std::shared_ptr<void> GeneratedErased(std::type_index type, const std::string& key,
                                                 const std::function<std::shared_ptr<void>()>& make);
    friend GameObject* Instantiate(const std::string& path, Transform* parent, bool worldPositionStays);
    static void RegisterLoaderErased(std::type_index type, std::function<std::shared_ptr<void>(const std::string&)> loader);
    static std::shared_ptr<void> LoadErased(std::type_index type, const std::string& path);
};

// Builds a registered template under `parent` (or at the scene root). Awake and OnEnable of
// the new tree run inside this call when it ends up active. nullptr for an unknown path.
GameObject* Instantiate(const std::string& path, Transform* parent = nullptr, bool worldPositionStays = false);
// The same from a builder held directly (an item template kept by a list, say).
GameObject* Instantiate(const TemplateBuilder& builder, Transform* parent = nullptr, bool worldPositionStays = false,
                        std::string name = "Instance", bool ui = true);

}  // namespace engine
