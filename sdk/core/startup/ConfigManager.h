#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/config/ConfigModel.h"

namespace Zorvik::Marlo::QzSDK {

// The client configuration of the reward server: the OKSpin placements and home banner, the
// scene advert that may replace a box opening, and the OKSpin banner materials.
class ConfigManager {
public:
    using Success = std::function<void(const ConfigModel& model)>;
    using Fail = std::function<void(const std::string& message)>;
    // nullptr when no materials could be had.
    using MaterialsFinish = std::function<void(const std::vector<OKSpinMaterials>* materials)>;

    // The OKSpin materials service (outside the reward servers).
    static constexpr const char* kMaterialsUrl = "https://materials.okspin.example/v1/materials";
    static constexpr const char* kMaterialsAppKey = "appKey";
    // The service's address is a setting (tests point it at a local server).
    static const std::string& materialsUrl();
    static void SetMaterialsUrl(std::string url);
    // The scene-advert report.
    static constexpr const char* kSceneAdEvent = "scene_ad_show";
    static constexpr const char* kSceneKey = "scene";
    static constexpr const char* kKindKey = "type";
    static constexpr const char* kPlacementKey = "placement";
    static constexpr const char* kLinkKey = "url";

    static ConfigManager& Instance();

    // Fetches the client configuration and applies it; either callback may be empty.
    void GetConfig(Success success, Fail fail);
    bool isFetching() const { return fetching_ > 0; }
    const std::optional<ConfigModel>& configModel() const { return _configModel; }

    // Counts one opening of a box (`sceneType` a SceneType name) and shows the scene advert when
    // one is due: true when it was shown.
    bool IsTimeToShowSceneAd(const std::string& sceneType);
    // Opens the OKSpin placement when ready, else the link (http(s) only): true when one opened.
    bool ShowSceneAd(const std::string& sceneType, const std::string& placement, const std::string& clickURL);

    // The material links of a placement for the player's country, or nullopt.
    std::optional<std::vector<std::string>> GetOkSpinUrls(const std::string& placement) const;
    std::string GetOkSpinOfferWallUrl() const;
    // Downloads the materials once per run; callers during the download wait for it.
    void GetOkSpinMaterials(const std::string& appKey, MaterialsFinish finish);
    static const std::optional<std::vector<OKSpinMaterials>>& okSpinMaterials();

    // The record behind the home banner: the OKSpin record or the Larkwood record.
    std::shared_ptr<BannerItem> bannerItem;
    std::optional<OKSpinPlacement> homeItem;
    std::optional<OKSpinPlacement> offerWallItem;
    std::map<std::string, int> firstSceneOpenTime;
    std::map<std::string, int> sceneOpenTime;

private:
    void Apply(const ConfigModel& model);
    static void OnMaterials(const std::vector<OKSpinMaterials>* materials);

    std::optional<ConfigModel> _configModel;
    int fetching_ = 0;
};

}  // namespace Zorvik::Marlo::QzSDK
