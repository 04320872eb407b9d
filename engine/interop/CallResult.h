#pragma once
#include <concepts>
#include <string>
#include <string_view>
#include <utility>

#include "engine/interop/Value.h"

namespace engine::interop {

enum class CallError {
    None,
    UnknownClass,   // no class registered under the name
    UnknownMember,  // the class has no such method or static field
    WrongType,      // the answer is of another type than the caller asked for
    NoResult,       // the answer is nothing, but the caller asked for a value
    HostFailed,     // the host method reported an error
    HostThrew,      // the host method threw; the exception stopped at the seam
};

std::string_view CallErrorName(CallError error);

// What a host method answers: a value (monostate for void) or an error with its text.
struct CallResult {
    Value value;
    CallError code = CallError::None;
    std::string error;

    CallResult() = default;
    // Implicit so that a method body can simply `return 42;` or `return std::string(...)`.
    template <typename V>
        requires(!std::same_as<std::remove_cvref_t<V>, CallResult> && std::constructible_from<Value, V>)
    CallResult(V&& v) : value(std::forward<V>(v)) {}

    static CallResult Ok(Value value = {}) { return CallResult(std::move(value)); }
    static CallResult Fail(std::string error) { return Error(CallError::HostFailed, std::move(error)); }
    static CallResult UnknownMethod() { return Error(CallError::UnknownMember, "unknown method"); }
    static CallResult Error(CallError code, std::string error) {
        CallResult r;
        r.code = code;
        r.error = std::move(error);
        return r;
    }

    bool ok() const { return code == CallError::None; }
};

}  // namespace engine::interop
