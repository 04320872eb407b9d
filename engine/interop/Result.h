#pragma once
#include <optional>
#include <string>

#include "engine/interop/CallResult.h"

namespace engine::interop {

// The typed answer of a host call: the value, or the error code and its text.
template <typename T>
struct Result {
    std::optional<T> value;
    CallError code = CallError::None;
    std::string error;

    bool ok() const { return value.has_value(); }
    explicit operator bool() const { return ok(); }
    T value_or(T fallback) const { return value ? *value : std::move(fallback); }
};

template <>
struct Result<void> {
    CallError code = CallError::None;
    std::string error;

    bool ok() const { return code == CallError::None; }
    explicit operator bool() const { return ok(); }
};

}  // namespace engine::interop
