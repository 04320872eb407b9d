#pragma once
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

private:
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
