/*
 * Keeps a process-wide registry of types by module and class name, plus one remembered module name
 * that decides where a search starts. Registration fills the registry; a search reads it and may
 * set the remembered name as it walks the modules.
 */
#include "foundation/TypeFinder.h"

#include "engine/core/Statics.h"

namespace {
struct Registry {
    // module → class name → type; registrations are code and stay for the process.
    std::map<std::string, std::map<std::string, TypeFinder::TypeInfo>> modules;
};
Registry& Types() {
    static Registry registry;
    return registry;
}
std::string& Preferred() {
    static std::string preferred;
    static engine::StaticReset reset([] { preferred.clear(); });
    return preferred;
}
constexpr const char* kSystemModule = "engine";
}  // namespace

void TypeFinder::Register(const std::string& module, TypeInfo info) {
    info.module = module;
    // The subscript reads info.name before the assignment moves info away. A second registration
    // of the same name in a module replaces the first.
    Types().modules[module][info.name] = std::move(info);
}

const std::string& TypeFinder::preferredModule() { return Preferred(); }

std::optional<TypeFinder::TypeInfo> TypeFinder::SearchType(const std::string& className) {
    auto& modules = Types().modules;
    auto lookIn = [&](const std::string& module) -> std::optional<TypeInfo> {
        auto m = modules.find(module);
        if (m == modules.end()) return std::nullopt;
        auto t = m->second.find(className);
        if (t == m->second.end()) return std::nullopt;
        return t->second;
    };
    if (!Preferred().empty())
        if (auto found = lookIn(Preferred())) return found;
    if (auto found = lookIn(kSystemModule)) return found;
    std::optional<TypeInfo> first;
    for (auto& [name, types] : modules) {
        // The walk goes on after a match so that preferredName is still met: a class found in
        // "app" is returned, yet "game" is remembered if registered.
        if (name == preferredName) Preferred() = name;
        if (!first)
            if (auto t = types.find(className); t != types.end()) first = t->second;
    }
    return first;
}
