#pragma once
#include <map>
#include <mutex>
#include <string>

#include "engine/interop/Method.h"
#include "engine/interop/NativeClass.h"

namespace engine::interop {

// A native class put together from functions and values, for hosts that need no more:
//     auto host = std::make_shared<FunctionClass>();
//     host->Define("GetVersion", [] { return std::string("1.0"); })
//          .SetStatic("currentActivity", ObjectHandle{"main"});
class FunctionClass : public NativeClass {
public:
    template <typename F>
    FunctionClass& Define(std::string method, F&& body) {
        return DefineMethod(std::move(method), MakeMethod(std::forward<F>(body)));
    }
    FunctionClass& DefineMethod(std::string method, Method body);
    FunctionClass& SetStatic(std::string field, Value value);

    std::optional<Value> GetStatic(const std::string& field) override;
    CallResult CallStatic(const std::string& method, const Args& args) override;

private:
    std::mutex mutex_;
    std::map<std::string, Method> methods_;
    std::map<std::string, Value> fields_;
};

}  // namespace engine::interop
