#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zorvik::Marlo::QzSDK {

// Kinds of the home banner's record.
enum class QzOtherItemType : int32_t { OkSpin = 0, Larkwood = 1 };

// The pictures of the home banner: a kind, the image links and the seconds between them.
struct BannerItem {
    virtual ~BannerItem() = default;
    int32_t type = 0;  // a QzOtherItemType value
    std::vector<std::string> images;
    int32_t time = 0;
};

// A link promotion.
struct Larkwood : BannerItem {
    std::string url;
};

struct OKSpinPlacement {
    std::string Placement;
    int32_t isShow = 0;  // 1: the placement is used
    int32_t isApi = 0;   // 1: its images come from the materials service
    std::vector<std::string> images;
    int32_t time = 0;
    std::string image;
    int32_t index = 0;
};

struct OKSpin : BannerItem {
    std::string AppKey;
    std::optional<OKSpinPlacement> home;
    std::optional<OKSpinPlacement> offerwall;
};

struct SceneAd {
    std::string OKSpinPlacement;
    std::string ClickURL;
    int32_t FloatBoxFirstInterstitial = 0;
    int32_t FloatBoxInterstitial = 0;
    int32_t BubbleBoxFirstInterstitial = 0;
    int32_t BubbleBoxInterstitial = 0;
};

struct WeMedia {
    std::string ShowURL;
    std::string ClickURL;
};

// The client configuration of the reward server.
struct ConfigModel {
    std::optional<::Zorvik::Marlo::QzSDK::Larkwood> Larkwood;
    std::optional<::Zorvik::Marlo::QzSDK::OKSpin> OKSpin;
    std::optional<::Zorvik::Marlo::QzSDK::SceneAd> SceneAd;
    std::optional<::Zorvik::Marlo::QzSDK::WeMedia> WeMedia;

    // Total, read straight from the text (the record can be large): nullopt when it is not a
    // JSON object or a member has the wrong type.
    static std::optional<ConfigModel> Parse(std::string_view text);
};

// One entry of the OKSpin materials service.
struct OKSpinMaterials {
    std::string placement_id;
    std::string country_code;  // country codes in one text; empty: every country
    std::vector<std::string> urls;

    // A text holding a JSON array of entries; nullopt when it is not one.
    static std::optional<std::vector<OKSpinMaterials>> ParseList(std::string_view text);
};

}  // namespace Zorvik::Marlo::QzSDK
