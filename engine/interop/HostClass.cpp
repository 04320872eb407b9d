#include "engine/interop/HostClass.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/interop/Registry.h"

namespace engine::interop {

namespace {
CallResult Threw(const char* what) { return CallResult::Error(CallError::HostThrew, std::string("host threw: ") + what); }
}  // namespace

HostClass::HostClass(std::string name) : name_(std::move(name)), class_(Registry::FindClass(name_)) {}

CallResult HostClass::Invoke(const std::string& method, const Args& args) const {
    if (!class_) return CallResult::Error(CallError::UnknownClass, {});
    try {
        return class_->CallStatic(method, args);
    } catch (const std::exception& e) {
        return Threw(e.what());
    } catch (...) {
        return Threw("unknown exception");
    }
}

CallResult HostClass::Read(const std::string& field) const {
    if (!class_) return CallResult::Error(CallError::UnknownClass, {});
    try {
        auto value = class_->GetStatic(field);
        if (!value) return CallResult::Error(CallError::UnknownMember, {});
        return CallResult(std::move(*value));
    } catch (const std::exception& e) {
        return Threw(e.what());
    } catch (...) {
        return Threw("unknown exception");
    }
}

void HostClass::Report(const std::string& member, bool field, CallError code, std::string& error) const {
    // The log line carries only our own words and the names: a host's error text or exception
    // message may echo argument values.
    std::string reason;
    switch (code) {
        case CallError::UnknownClass: reason = "unknown class"; break;
        case CallError::UnknownMember: reason = field ? "unknown static field" : "unknown method"; break;
        case CallError::WrongType:
        case CallError::NoResult: reason = error; break;
        case CallError::HostFailed: reason = "the host reported an error"; break;
        case CallError::HostThrew: reason = "the host threw an exception"; break;
        case CallError::None: reason = "failed"; break;
    }
    engine::Log::Warning("interop: {}.{}: {}", name_, member, reason);
    // Our own errors name what was missing, so that a caller may pass the text on as it is.
    if (code == CallError::UnknownClass || code == CallError::UnknownMember)
        error = reason + " " + name_ + "." + member;
    else if (error.empty())
        error = reason;
}

}  // namespace engine::interop
