#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/interop/NativeClass.h"
#include "engine/interop/Result.h"

namespace engine::interop {

// The caller's view of a native host class, looked up by name once:
//     auto player = HostClass::Find("com.example.Player");
//     auto activity = player.GetStatic<ObjectHandle>("currentActivity");
//     auto name = bridge.CallStatic<std::string>("getDeviceName", *activity.value);
// Nothing here throws: every failure (unknown class or member, wrong answer type, a host
// error or exception) comes back in the Result and logs one warning naming the class and
// member. Argument values are never logged: they may carry secrets.
class HostClass {
public:
    static HostClass Find(const std::string& name) { return HostClass(name); }
    explicit HostClass(std::string name);

    // False when no class was registered under the name at lookup.
    bool valid() const { return class_ != nullptr; }
    const std::string& name() const { return name_; }

    // T: bool, int, long long, float, double, std::string, ObjectHandle, or Value (any answer).
    template <typename T>
    Result<T> GetStatic(const std::string& field) const {
        return Convert<T>(field, true, Read(field));
    }

    // T as for GetStatic, or void (any answer accepted and dropped).
    template <typename T, typename... A>
    Result<T> CallStatic(const std::string& method, A&&... args) const {
        return CallStaticArgs<T>(method, Args{Value(std::forward<A>(args))...});
    }

    template <typename T>
    Result<T> CallStaticArgs(const std::string& method, const Args& args) const {
        return Convert<T>(method, false, Invoke(method, args));
    }

private:
    // The host's answer, with a missing class and exceptions turned into errors.
    CallResult Invoke(const std::string& method, const Args& args) const;
    CallResult Read(const std::string& field) const;
    // Logs one warning for a failed access and gives the error its text when it has none.
    void Report(const std::string& member, bool field, CallError code, std::string& error) const;

    template <typename T>
    Result<T> Convert(const std::string& member, bool field, CallResult answer) const {
        Result<T> result;
        if (answer.ok()) {
            if constexpr (std::is_void_v<T>) {
                return result;
            } else {
                result.value = ValueAs<T>(answer.value);
                if (result.value) return result;
                answer.code = std::holds_alternative<std::monostate>(answer.value) ? CallError::NoResult
                                                                                   : CallError::WrongType;
                answer.error = "returned " + std::string(ValueTypeName(answer.value)) + ", expected " +
                               std::string(ValueTypeNameOf<T>());
            }
        }
        Report(member, field, answer.code, answer.error);
        result.code = answer.code;
        result.error = std::move(answer.error);
        return result;
    }

    std::string name_;
    std::shared_ptr<NativeClass> class_;
};

}  // namespace engine::interop
