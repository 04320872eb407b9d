#pragma once
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/interop/Method.h"
#include "engine/interop/NativeClass.h"

namespace engine::interop {

struct RecordedCall {
    std::string method;
    Args args;
};

// A scripted stand-in for a native host class: it records every static call in order and
// answers from a script per method.
//     auto host = RecordingClass::Install("com.example.Bridge");
//     host->On("login").Return(std::string("ok"));
//     host->On("pay").Fail("declined");
//     host->On("track").Invoke([](const Args& args) { ... });
//     ... EXPECT_EQ(host->CallsTo("login").size(), 1u);
// A method without a script answers nothing (a void success) unless the class is strict, in
// which case it is an unknown method. Thread-safe.
class RecordingClass : public NativeClass {
public:
    enum class Unscripted { ReturnNothing, UnknownMethod };

    explicit RecordingClass(Unscripted unscripted = Unscripted::ReturnNothing) : unscripted_(unscripted) {}

    // Creates a recording class and registers it under the name.
    static std::shared_ptr<RecordingClass> Install(const std::string& className,
                                                   Unscripted unscripted = Unscripted::ReturnNothing);

    // Sets the standing answer of one method; a later script replaces an earlier one.
    class Script {
    public:
        template <typename V>
            requires std::constructible_from<Value, V>
        Script& Return(V&& value) {
            return Answer([v = Value(std::forward<V>(value))](const Args&) { return CallResult(v); });
        }
        Script& Fail(std::string error) {
            return Answer([error = std::move(error)](const Args&) { return CallResult::Fail(error); });
        }
        Script& Throw(std::string what) {
            return Answer([what = std::move(what)](const Args&) -> CallResult { throw std::runtime_error(what); });
        }
        // The body may take the arguments or nothing, and return void, a CallResult or a value.
        template <typename F>
        Script& Invoke(F&& body) {
            return Answer(MakeMethod(std::forward<F>(body)));
        }

    private:
        friend class RecordingClass;
        Script(RecordingClass& owner, std::string method) : owner_(owner), method_(std::move(method)) {}
        Script& Answer(Method body);

        RecordingClass& owner_;
        std::string method_;
    };

    Script On(const std::string& method) { return Script(*this, method); }
    RecordingClass& SetStatic(std::string field, Value value);
    RecordingClass& RemoveStatic(const std::string& field);

    // Every call so far, in order.
    std::vector<RecordedCall> calls() const;
    // The arguments of each call to the method, in order.
    std::vector<Args> CallsTo(const std::string& method) const;
    size_t CallCount(const std::string& method) const;
    bool WasCalled(const std::string& method) const { return CallCount(method) > 0; }
    // The arguments of the latest call to the method; nothing when it was never called.
    std::optional<Args> LastCall(const std::string& method) const;
    void ClearCalls();

    std::optional<Value> GetStatic(const std::string& field) override;
    CallResult CallStatic(const std::string& method, const Args& args) override;

private:
    mutable std::mutex mutex_;
    Unscripted unscripted_;
    std::vector<RecordedCall> calls_;
    std::map<std::string, Method> scripts_;
    std::map<std::string, Value> fields_;
};

}  // namespace engine::interop
