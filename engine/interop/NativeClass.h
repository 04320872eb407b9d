#pragma once
#include <optional>
#include <string>

#include "engine/interop/CallResult.h"

namespace engine::interop {

// A class of the native host, reachable by name through the Registry. Implementations answer
// errors as CallResults; an exception thrown here is caught by HostClass.
class NativeClass {
public:
    virtual ~NativeClass() = default;

    // The static field's value, or nothing when the class has no such field.
    virtual std::optional<Value> GetStatic(const std::string& field) = 0;
    // CallResult::UnknownMethod() when the class has no such method.
    virtual CallResult CallStatic(const std::string& method, const Args& args) = 0;
};

}  // namespace engine::interop
