#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/interop/ObjectHandle.h"

namespace engine::interop {

// What crosses the seam: arguments, results and static fields. monostate is "nothing": the
// result of a void method, or a null object.
using Value = std::variant<std::monostate, bool, int, long long, float, double, std::string, ObjectHandle>;
using Args = std::vector<Value>;

// "nothing", "bool", "int", "long", "float", "double", "string", "object".
std::string_view ValueTypeName(const Value& value);

template <typename T>
constexpr std::string_view ValueTypeNameOf() {
    if constexpr (std::is_same_v<T, std::monostate>) return "nothing";
    else if constexpr (std::is_same_v<T, bool>) return "bool";
    else if constexpr (std::is_same_v<T, int>) return "int";
    else if constexpr (std::is_same_v<T, long long>) return "long";
    else if constexpr (std::is_same_v<T, float>) return "float";
    else if constexpr (std::is_same_v<T, double>) return "double";
    else if constexpr (std::is_same_v<T, std::string>) return "string";
    else if constexpr (std::is_same_v<T, ObjectHandle>) return "object";
    else if constexpr (std::is_same_v<T, Value>) return "value";
    else static_assert(sizeof(T) == 0, "not a type that crosses the interop seam");
}

// The value as T, or nothing when it holds another type. Only lossless widening is allowed
// (int to long, float to double): a host answering the wrong type is a fault to report.
template <typename T>
std::optional<T> ValueAs(const Value& value) {
    if constexpr (std::is_same_v<T, Value>) {
        return value;
    } else {
        if (const T* exact = std::get_if<T>(&value)) return *exact;
        if constexpr (std::is_same_v<T, long long>) {
            if (const int* i = std::get_if<int>(&value)) return static_cast<long long>(*i);
        }
        if constexpr (std::is_same_v<T, double>) {
            if (const float* f = std::get_if<float>(&value)) return static_cast<double>(*f);
        }
        return std::nullopt;
    }
}

}  // namespace engine::interop
