#pragma once
#include "engine/ui/Forward.h"

namespace Zorvik::Marlo::QzSDK {

// Where the offerwall's home banner item (a page of the extensions) makes itself known, so the
// core can show it when its configuration or an OKSpin placement is ready without knowing the
// extensions. The banner registers its object when it is created; the slot forgets it when the
// object is destroyed.
class HomeBannerSlot {
public:
    static void Register(engine::GameObject* bannerObject);
    static void Unregister(engine::GameObject* bannerObject);
    static bool Exists();
    // Activates the banner's object; false when there is none.
    static bool Activate();
};

}  // namespace Zorvik::Marlo::QzSDK
