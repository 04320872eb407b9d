#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <typeindex>

#include "engine/ui/Forward.h"

// Types looked up by class name. C++ has no run-time type list, so each module registers the
// types it wants found; the lookup tries the remembered module first, then every module.
class TypeFinder {
public:
    static constexpr const char* preferredName = "game";

    struct TypeInfo {
        std::string name;
        std::string module;
        std::type_index type = typeid(void);
        // Adds a component of the type to an object (absent for non-component types).
        std::function<engine::Component*(engine::GameObject*)> addTo;
    };

    static void Register(const std::string& module, TypeInfo info);
    template <typename T>
    static void Register(const std::string& module, const std::string& className);

    static std::optional<TypeInfo> SearchType(const std::string& className);
    // The remembered module (empty until a lookup walked the modules and met preferredName).
    static const std::string& preferredModule();
};

#include "engine/core/GameObject.h"

template <typename T>
void TypeFinder::Register(const std::string& module, const std::string& className) {
    TypeInfo info;
    info.name = className;
    info.module = module;
    info.type = typeid(T);
    if constexpr (std::is_base_of_v<engine::Component, T>)
        info.addTo = [](engine::GameObject* go) -> engine::Component* { return go ? go->AddComponent<T>() : nullptr; };
    Register(module, std::move(info));
}
