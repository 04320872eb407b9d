#pragma once
#include <memory>

#include "engine/core/Statics.h"

namespace engine {

// The lazily created, run-long instance of a singleton T, destroyed by ResetStatics so each
// test starts from a fresh one:
//
//     SDKManager& SDKManager::Instance() { return engine::StaticInstance<SDKManager>::Get(); }
//
// T's constructor may be private with `friend class engine::StaticInstance<T>;`. The
// instance is created by Get() only; Exists() and Reset() never create one.
template <typename T>
class StaticInstance {
public:
    static T& Get() {
        auto& held = Held();
        if (!held) held.reset(new T());
        return *held;
    }
    static bool Exists() { return Held() != nullptr; }
    static void Reset() { Held().reset(); }

private:
    static std::unique_ptr<T>& Held() {
        static std::unique_ptr<T> held;
        static StaticReset reset([] { held.reset(); });
        return held;
    }
};

}  // namespace engine
