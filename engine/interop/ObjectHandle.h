#pragma once
#include <string>

namespace engine::interop {

// An opaque reference to an object living on the host side (an activity, a context). The
// engine never looks inside; it only passes the handle back to the host as an argument.
struct ObjectHandle {
    std::string id;

    bool operator==(const ObjectHandle&) const = default;
};

}  // namespace engine::interop
