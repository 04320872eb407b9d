#include "engine/interop/Registry.h"

#include <map>
#include <mutex>

#include "engine/core/Statics.h"

namespace engine::interop {

namespace {

struct RegistryState {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<NativeClass>> classes;
};

RegistryState& State() {
    // Never destroyed: objects with static lifetime may still call in while the process exits.
    static auto* state = new RegistryState();
    return *state;
}

engine::StaticReset resetRegistry([] {
    auto& s = State();
    std::map<std::string, std::shared_ptr<NativeClass>> dropped;
    {
        std::lock_guard lock(s.mutex);
        dropped.swap(s.classes);
    }
    // Classes are released outside the lock: a destructor may touch the registry.
});

}  // namespace

void Registry::RegisterClass(const std::string& name, std::shared_ptr<NativeClass> nativeClass) {
    auto& s = State();
    std::shared_ptr<NativeClass> previous;
    std::lock_guard lock(s.mutex);
    auto& slot = s.classes[name];
    previous.swap(slot);
    slot = std::move(nativeClass);
    // `previous` is released after the lock (declared before it).
}

void Registry::UnregisterClass(const std::string& name) {
    auto& s = State();
    std::shared_ptr<NativeClass> previous;
    std::lock_guard lock(s.mutex);
    auto it = s.classes.find(name);
    if (it == s.classes.end()) return;
    previous = std::move(it->second);
    s.classes.erase(it);
}

std::shared_ptr<NativeClass> Registry::FindClass(const std::string& name) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    auto it = s.classes.find(name);
    return it == s.classes.end() ? nullptr : it->second;
}

}  // namespace engine::interop
