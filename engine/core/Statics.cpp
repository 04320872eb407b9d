#include "engine/core/Statics.h"

#include <vector>

namespace engine {

namespace {
std::vector<std::function<void()>>& Registry() {
    static std::vector<std::function<void()>> resets;
    return resets;
}
}  // namespace

void RegisterStaticReset(std::function<void()> reset) { Registry().push_back(std::move(reset)); }

void ResetStatics() {
    // Index loop: a reset may register further resets (a singleton re-created on reset).
    auto& resets = Registry();
    for (size_t i = resets.size(); i-- > 0;) {
        auto reset = resets[i];
        reset();
    }
}

}  // namespace engine
