/*
 * Turns a CallError into a short fixed phrase; the returned views point at string literals, so
 * they never dangle.
 */
#include "engine/interop/CallResult.h"

namespace engine::interop {

std::string_view CallErrorName(CallError error) {
    switch (error) {
        case CallError::None: return "none";
        case CallError::UnknownClass: return "unknown class";
        case CallError::UnknownMember: return "unknown member";
        case CallError::WrongType: return "wrong type";
        case CallError::NoResult: return "no result";
        case CallError::HostFailed: return "host failed";
        case CallError::HostThrew: return "host threw";
    }
    // Reached only for a value that is no enumerator.
    return "unknown error";
}

}  // namespace engine::interop
