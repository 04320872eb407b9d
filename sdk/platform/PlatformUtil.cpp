/*
 * Holds the single bridge object and picks its variant on first use, by whether the interop
 * registry knows the host's bridge class.
 */
#include "sdk/platform/PlatformUtil.h"

#include <memory>

#include "engine/core/Statics.h"
#include "engine/interop/Registry.h"
#include "sdk/platform/NativeProtocol.h"
#include "sdk/platform/PlatformUtilAndroid.h"
#include "sdk/platform/PlatformUtilDefault.h"

namespace Zorvik::Marlo::Platform {

namespace {

std::unique_ptr<PlatformUtil>& Instance() {
    static std::unique_ptr<PlatformUtil> instance;
    return instance;
}

// Once this reset has run, HasInstance is false and the next GetInstance chooses the variant
// again. References obtained earlier dangle from then on.
engine::StaticReset resetInstance([] { Instance().reset(); });

}  // namespace

PlatformUtil& PlatformUtil::GetInstance() {
    auto& instance = Instance();
    if (!instance) {
        if (engine::interop::Registry::FindClass(NativeProtocol::UtilsClassName))
            instance = std::make_unique<PlatformUtilAndroid>();
        else
            instance = std::make_unique<PlatformUtilDefault>();
    }
    return *instance;
}

bool PlatformUtil::HasInstance() { return Instance() != nullptr; }

}  // namespace Zorvik::Marlo::Platform
