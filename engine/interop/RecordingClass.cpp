/*
 * Keeps scripts, static fields and a call log behind one mutex, so one thread can script and
 * inspect the class while others call it. Install puts the object in the Registry, where callers
 * find it by name; CallStatic then logs each call and runs the script set through On. The query
 * methods hand out copies, which later calls don't change.
 */
#include "engine/interop/RecordingClass.h"

#include "engine/interop/Registry.h"

namespace engine::interop {

std::shared_ptr<RecordingClass> RecordingClass::Install(const std::string& className, Unscripted unscripted) {
    auto recording = std::make_shared<RecordingClass>(unscripted);
    Registry::RegisterClass(className, recording);
    return recording;
}

// A Script holds only a reference to its class, so it must not outlive it.
RecordingClass::Script& RecordingClass::Script::Answer(Method body) {
    std::lock_guard lock(owner_.mutex_);
    owner_.scripts_[method_] = std::move(body);
    return *this;
}

RecordingClass& RecordingClass::SetStatic(std::string field, Value value) {
    std::lock_guard lock(mutex_);
    fields_[std::move(field)] = std::move(value);
    return *this;
}

RecordingClass& RecordingClass::RemoveStatic(const std::string& field) {
    std::lock_guard lock(mutex_);
    fields_.erase(field);
    return *this;
}

std::vector<RecordedCall> RecordingClass::calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<Args> RecordingClass::CallsTo(const std::string& method) const {
    std::lock_guard lock(mutex_);
    std::vector<Args> out;
    for (const auto& c : calls_)
        if (c.method == method) out.push_back(c.args);
    return out;
}

size_t RecordingClass::CallCount(const std::string& method) const {
    std::lock_guard lock(mutex_);
    size_t n = 0;
    for (const auto& c : calls_) n += c.method == method;
    return n;
}

// Searches from the newest call back: after f(1), g(2), f(3), LastCall("f") gives {3}.
std::optional<Args> RecordingClass::LastCall(const std::string& method) const {
    std::lock_guard lock(mutex_);
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it)
        if (it->method == method) return it->args;
    return std::nullopt;
}

void RecordingClass::ClearCalls() {
    std::lock_guard lock(mutex_);
    calls_.clear();
}

std::optional<Value> RecordingClass::GetStatic(const std::string& field) {
    std::lock_guard lock(mutex_);
    auto it = fields_.find(field);
    if (it == fields_.end()) return std::nullopt;
    return it->second;
}

CallResult RecordingClass::CallStatic(const std::string& method, const Args& args) {
    Method body;
    {
        std::lock_guard lock(mutex_);
        // Recorded before the body runs, so a body that calls back in is recorded after it.
        calls_.push_back({method, args});
        auto it = scripts_.find(method);
        // A copy, so replacing the script meanwhile can't destroy the running body. Changes to its
        // by-value captures are lost: a counter captured as 0 reaches 1 on every call.
        if (it != scripts_.end()) body = it->second;
    }
    // Scripts are stored as lambdas, so an empty body means that none was found.
    if (!body) return unscripted_ == Unscripted::UnknownMethod ? CallResult::UnknownMethod() : CallResult{};
    // Outside the lock: a body may script the class or read its calls.
    return body(args);
}

}  // namespace engine::interop
