#pragma once
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/interop/CallResult.h"

namespace engine::interop {

// A host method body. Bodies run on the caller's thread; they may throw (the seam turns the
// exception into a HostThrew error).
using Method = std::function<CallResult(const Args& args)>;

// Wraps any convenient callable as a Method: it may take the arguments or nothing, and return
// void, a CallResult, or anything a Value is made from.
template <typename F>
Method MakeMethod(F&& f) {
    return [f = std::forward<F>(f)](const Args& args) mutable -> CallResult {
        auto call = [&]() -> decltype(auto) {
            if constexpr (std::is_invocable_v<F&, const Args&>) return f(args);
            else return f();
        };
        using R = decltype(call());
        if constexpr (std::is_void_v<R>) {
            call();
            return CallResult{};
        } else {
            return CallResult(call());
        }
    };
}

}  // namespace engine::interop
