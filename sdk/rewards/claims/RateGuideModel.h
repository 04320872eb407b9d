#pragma once

namespace Zorvik::Marlo::QzSDK {

// Opens the app-rating guide through the native bridge (which opens the rating page where
// there is no native one).
class RateGuideModel {
public:
    static void OpenRateGuide();
};

}  // namespace Zorvik::Marlo::QzSDK
