/*
 * Keeps methods and static fields in two maps under one mutex, so that defining, reading and
 * looking up may happen on different threads.
 */
#include "engine/interop/FunctionClass.h"

namespace engine::interop {

FunctionClass& FunctionClass::DefineMethod(std::string method, Method body) {
    std::lock_guard lock(mutex_);
    // A second definition under the same name replaces the first.
    methods_[std::move(method)] = std::move(body);
    return *this;
}

FunctionClass& FunctionClass::SetStatic(std::string field, Value value) {
    std::lock_guard lock(mutex_);
    fields_[std::move(field)] = std::move(value);
    return *this;
}

std::optional<Value> FunctionClass::GetStatic(const std::string& field) {
    std::lock_guard lock(mutex_);
    auto it = fields_.find(field);
    if (it == fields_.end()) return std::nullopt;
    return it->second;
}

CallResult FunctionClass::CallStatic(const std::string& method, const Args& args) {
    Method body;
    {
        std::lock_guard lock(mutex_);
        auto it = methods_.find(method);
        // An empty body answers like a missing method.
        if (it == methods_.end() || !it->second) return CallResult::UnknownMethod();
        // Copied, so a redefinition during the call cannot destroy the running body.
        body = it->second;
    }
    // Called outside the lock: a body may define methods or set fields of its own class.
    return body(args);
}

}  // namespace engine::interop
