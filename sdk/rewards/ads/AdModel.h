#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/rewards/ads/AdType.h"
#include "sdk/rewards/ads/BannerType.h"
#include "sdk/rewards/ads/adCallbackType.h"

namespace Zorvik::Marlo::QzSDK {

// Every advert of the system plays through Play: the advert-loading page shows until the
// native layer's first answer, and each action of the caller's table runs at most once, on
// its event. An advert whose first answer never comes fails to load after a time-out: the
// loading page goes, the caller's loadFail action runs, and anything the native layer says
// about that advert later is ignored.
//
// The banner follows the open reward pages (QzViewBanner keeps the set of pages that hide
// it); ShowBanner and HideBanner are the entry for pages outside the UI manager.
class AdModel {
public:
    using Action = std::function<void()>;
    using Actions = std::map<adCallbackType, Action>;

    static constexpr double kDefaultLoadTimeoutSeconds = 20.0;
    // The newcomer programme's task type of watched adverts (NewcomerWelfareTaskType.ad_num).
    static constexpr int32_t kAdNumTaskType = 2;

    // Plays one advert; `actions` may be absent.
    static void Play(const std::string& adPlacement, AdType adType, BannerType bannerType,
                     std::optional<Actions> actions = std::nullopt);

    // A playFinish or rewardFinish has been seen for the advert last started.
    static bool isReward();

    // `entrance` is the page type's value name of a page that closes (Show) or opens (Hide).
    static void ShowBanner(const std::string& entrance);
    static void HideBanner(const std::string& entrance);
    // Page names that never touch the banner.
    static bool InBannerFilter(std::string_view entrance);

    // Real seconds an advert may take to give its first answer; a setting so tests can
    // shorten it. 0 or less: no time-out.
    static double loadTimeoutSeconds();
    static void SetLoadTimeout(double seconds);
};

}  // namespace Zorvik::Marlo::QzSDK
