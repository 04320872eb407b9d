#pragma once
#include <functional>

namespace engine {

// One registry for every static singleton of the system, so that each test (and each new
// World) starts from fresh state. A singleton registers its reset once, next to its
// definition:
//     static engine::StaticReset resetInstance([] { instance.reset(); });
// Resets run in reverse order of registration.
void RegisterStaticReset(std::function<void()> reset);
void ResetStatics();

struct StaticReset {
    explicit StaticReset(std::function<void()> reset) { RegisterStaticReset(std::move(reset)); }
};

}  // namespace engine
