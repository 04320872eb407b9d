#pragma once
#include <memory>
#include <string>

#include "engine/interop/NativeClass.h"

namespace engine::interop {

// The native classes the host has made reachable by name. Thread-safe; cleared by
// engine::ResetStatics().
class Registry {
public:
    // Replaces any class already registered under the name.
    static void RegisterClass(const std::string& name, std::shared_ptr<NativeClass> nativeClass);
    static void UnregisterClass(const std::string& name);
    // nullptr when no class has the name.
    static std::shared_ptr<NativeClass> FindClass(const std::string& name);
};

}  // namespace engine::interop
