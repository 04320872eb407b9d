/*
 * Keeps one reference to the home banner's object in a function-local static, which a registration
 * replaces and a static reset clears.
 */
#include "sdk/core/config/HomeBannerSlot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"

namespace Zorvik::Marlo::QzSDK {

namespace {
engine::Ref<engine::GameObject>& Banner() {
    static engine::Ref<engine::GameObject> banner;
    return banner;
}
engine::StaticReset resetBanner([] { Banner().reset(); });
}  // namespace

void HomeBannerSlot::Register(engine::GameObject* bannerObject) { Banner() = bannerObject; }

void HomeBannerSlot::Unregister(engine::GameObject* bannerObject) {
    // A banner already replaced by a newer registration must not clear its successor's entry.
    if (Banner() == bannerObject) Banner().reset();
}

bool HomeBannerSlot::Exists() { return static_cast<bool>(Banner()); }

bool HomeBannerSlot::Activate() {
    auto* banner = Banner().get();
    if (!banner) return false;
    banner->SetActive(true);
    return true;
}

}  // namespace Zorvik::Marlo::QzSDK
