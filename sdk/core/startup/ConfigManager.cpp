#include "sdk/core/startup/ConfigManager.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "foundation/ReplyEnvelope.h"
#include "foundation/SdkUtil.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/core/config/HomeBannerSlot.h"
#include "sdk/core/diagnostics/reports/TrackModel.h"
#include "sdk/platform/PlatformUtil.h"

namespace Zorvik::Marlo::QzSDK {

namespace {

std::string& MaterialsUrl() {
    static std::string url = ConfigManager::kMaterialsUrl;
    return url;
}

struct MaterialsState {
    std::optional<std::vector<OKSpinMaterials>> materials;
    bool isOkSpinLoading = false;
    std::vector<ConfigManager::MaterialsFinish> materialsFinish;
};

MaterialsState& Materials() {
    static MaterialsState state;
    return state;
}

std::optional<ConfigManager>& Holder() {
    static std::optional<ConfigManager> ins;
    return ins;
}

engine::StaticReset resetConfigManager([] {
    Holder().reset();
    Materials() = {};
    MaterialsUrl() = ConfigManager::kMaterialsUrl;
});

std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
}

// The country list of a materials entry ("id,th", "ID TH", "id|th") holds the code as a whole
// entry, not as a piece of another.
bool ListsCountry(const std::string& list, const std::string& country) {
    if (country.empty()) return false;
    std::string code;
    auto matches = [&] { return !code.empty() && Upper(code) == country; };
    for (char c : list) {
        if (std::isalpha(static_cast<unsigned char>(c))) {
            code += c;
        } else {
            if (matches()) return true;
            code.clear();
        }
    }
    return matches();
}

// The extensions' report: one log line, then the native report with no callbacks.
void ExtendsReport(const std::string& eventName, const TrackModel::Values& values) {
    engine::Log::Info("[SDKExtendsReport] event {} values {}", eventName,
                      nlohmann::json(values).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    TrackModel::ReportEvent(eventName, values);
}

}  // namespace

ConfigManager& ConfigManager::Instance() {
    auto& ins = Holder();
    if (!ins) ins.emplace();
    return *ins;
}

const std::optional<std::vector<OKSpinMaterials>>& ConfigManager::okSpinMaterials() { return Materials().materials; }

const std::string& ConfigManager::materialsUrl() { return MaterialsUrl(); }
void ConfigManager::SetMaterialsUrl(std::string url) { MaterialsUrl() = std::move(url); }

void ConfigManager::GetConfig(Success success, Fail fail) {
    ++fetching_;
    SdkUtil::GetConfig(
        [success, fail](const std::string& text) {
            auto& self = Instance();
            self.fetching_ = std::max(0, self.fetching_ - 1);
            auto model = ConfigModel::Parse(text);
            if (!model) {
                engine::Log::Warning("[ConfigManager] client configuration does not map onto its record");
                if (fail) fail(ReplyEnvelope::kMalformedMessage);
                return;
            }
            self._configModel = std::move(model);
            engine::Log::Info("[ConfigManager] client configuration: OKSpin {}, Larkwood {}, scene advert {}, "
                              "we-media {}",
                              self._configModel->OKSpin ? "yes" : "no", self._configModel->Larkwood ? "yes" : "no",
                              self._configModel->SceneAd ? "yes" : "no", self._configModel->WeMedia ? "yes" : "no");
            if (success) success(*self._configModel);
            // The caller's callback may have fetched again; apply what is stored now.
            auto& current = Instance();
            if (current._configModel) current.Apply(*current._configModel);
        },
        [fail](const std::string& text) {
            auto& self = Instance();
            self.fetching_ = std::max(0, self.fetching_ - 1);
            if (fail) fail(text);
        });
}

void ConfigManager::Apply(const ConfigModel& model) {
    if (model.OKSpin) {
        const OKSpin& okSpin = *model.OKSpin;
        homeItem = okSpin.home;
        offerWallItem = okSpin.offerwall;
        std::vector<std::string> placements;
        auto addPlacement = [&](const std::string& p) {
            if (std::find(placements.begin(), placements.end(), p) == placements.end()) placements.push_back(p);
        };
        bool homeUsed = false;
        if (homeItem && homeItem->isShow == 1) {
            homeUsed = true;
            addPlacement(homeItem->Placement);
            auto banner = std::make_shared<OKSpin>(okSpin);
            banner->type = static_cast<int32_t>(QzOtherItemType::OkSpin);
            banner->images = homeItem->images;
            banner->time = homeItem->time;
            bannerItem = banner;
            if (homeItem->isApi == 1) {
                std::string homePlacement = homeItem->Placement;
                GetOkSpinMaterials(okSpin.AppKey, [homePlacement](const std::vector<OKSpinMaterials>*) {
                    auto& self = Instance();
                    auto urls = self.GetOkSpinUrls(homePlacement);
                    if (urls && !urls->empty() && self.bannerItem) self.bannerItem->images = *urls;
                    HomeBannerSlot::Activate();
                });
            } else {
                HomeBannerSlot::Activate();
            }
        }
        if (offerWallItem && offerWallItem->isShow == 1) {
            addPlacement(offerWallItem->Placement);
            if (offerWallItem->isApi == 1) GetOkSpinMaterials(okSpin.AppKey, nullptr);
        }
        if (model.SceneAd && !model.SceneAd->OKSpinPlacement.empty()) addPlacement(model.SceneAd->OKSpinPlacement);
        if (!placements.empty()) Platform::PlatformUtil::GetInstance().InitOKSpin(okSpin.AppKey, placements);
        if (homeUsed) return;
    }
    if (model.Larkwood) {
        auto banner = std::make_shared<Larkwood>(*model.Larkwood);
        banner->type = static_cast<int32_t>(QzOtherItemType::Larkwood);
        bannerItem = banner;
        HomeBannerSlot::Activate();
    }
}

void ConfigManager::GetOkSpinMaterials(const std::string& appKey, MaterialsFinish finish) {
    auto& state = Materials();
    if (state.materials) {
        if (finish) finish(&*state.materials);
        return;
    }
    if (finish) state.materialsFinish.push_back(std::move(finish));
    if (state.isOkSpinLoading) return;
    state.isOkSpinLoading = true;
    auto task = SdkUtil::SendExternalGetRequest(
        MaterialsUrl(), SdkUtil::QueryData{{kMaterialsAppKey, appKey}},
        [](const std::string& text) {
            ReplyEnvelope env = ReplyEnvelope::ReadHead(text);
            if (!env.ok()) {
                engine::Log::Info("[ConfigManager] OKSpin materials refused: {} ({})", env.message, env.code);
                OnMaterials(nullptr);
                return;
            }
            auto list = OKSpinMaterials::ParseList(env.dataText);
            if (!list) engine::Log::Info("[ConfigManager] OKSpin materials reply holds no materials list");
            if (list) Materials().materials = std::move(list);
            OnMaterials(Materials().materials ? &*Materials().materials : nullptr);
        },
        [](const std::string& error) {
            engine::Log::Info("[ConfigManager] OKSpin materials request failed: {}", error);
            OnMaterials(nullptr);
        });
    if (!SdkUtil::StartOnHost(std::move(task))) {
        engine::Log::Info("[ConfigManager] OKSpin materials: {}", SdkUtil::kNoHost);
        OnMaterials(nullptr);
    }
}

void ConfigManager::OnMaterials(const std::vector<OKSpinMaterials>* materials) {
    auto& state = Materials();
    state.isOkSpinLoading = false;
    std::vector<MaterialsFinish> waiters;
    waiters.swap(state.materialsFinish);
    for (auto& finish : waiters)
        if (finish) finish(materials);
}

std::optional<std::vector<std::string>> ConfigManager::GetOkSpinUrls(const std::string& placement) const {
    const auto& materials = Materials().materials;
    if (!materials) return std::nullopt;
    std::string country;
    if (FrameConst::loginInfo) country = Upper(FrameConst::loginInfo->accountDto.countryCode);
    for (const auto& entry : *materials) {
        if (entry.placement_id != placement) continue;
        if (entry.country_code.empty() || ListsCountry(entry.country_code, country)) return entry.urls;
    }
    return std::nullopt;
}

std::string ConfigManager::GetOkSpinOfferWallUrl() const {
    if (!offerWallItem || offerWallItem->isApi != 1) return {};
    auto urls = GetOkSpinUrls(offerWallItem->Placement);
    if (!urls || urls->empty()) return {};
    return urls->front();
}

bool ConfigManager::IsTimeToShowSceneAd(const std::string& sceneType) {
    if (!_configModel || !_configModel->SceneAd) return false;
    const SceneAd& ad = *_configModel->SceneAd;
    if (ad.OKSpinPlacement.empty() && ad.ClickURL.empty()) return false;
    int& first = firstSceneOpenTime[sceneType];
    int& repeat = sceneOpenTime[sceneType];
    ++first;
    ++repeat;
    int firstNumber = 0, repeatNumber = 0;
    if (sceneType == "FloatBox") {
        firstNumber = ad.FloatBoxFirstInterstitial, repeatNumber = ad.FloatBoxInterstitial;
    } else if (sceneType == "BubbleBox") {
        firstNumber = ad.BubbleBoxFirstInterstitial, repeatNumber = ad.BubbleBoxInterstitial;
    } else {
        return false;
    }
    // Copies: ShowSceneAd may replace the configuration (a report answered at once, say).
    std::string placement = ad.OKSpinPlacement, link = ad.ClickURL;
    if (firstNumber > 0 && first == firstNumber && ShowSceneAd(sceneType, placement, link)) {
        sceneOpenTime[sceneType] = 0;
        return true;
    }
    if (repeatNumber > 0 && sceneOpenTime[sceneType] >= repeatNumber && ShowSceneAd(sceneType, placement, link)) {
        sceneOpenTime[sceneType] = 0;
        return true;
    }
    return false;
}

bool ConfigManager::ShowSceneAd(const std::string& sceneType, const std::string& placement,
                                const std::string& clickURL) {
    auto& platform = Platform::PlatformUtil::GetInstance();
    if (!placement.empty() && platform.IsOKSpinReady(placement)) {
        platform.OpenOKSpin(placement);
        ExtendsReport(kSceneAdEvent, {{kSceneKey, sceneType}, {kKindKey, "OkSpin"}, {kPlacementKey, placement}});
        return true;
    }
    if (clickURL.empty()) return false;
    // A link from the server opens only as a web page.
    if (!engine::Application::IsOpenableUrl(clickURL)) {
        engine::Log::Warning("[ConfigManager] scene advert link refused (not http(s))");
        return false;
    }
    ExtendsReport(kSceneAdEvent, {{kSceneKey, sceneType}, {kKindKey, "Larkwood"}, {kLinkKey, clickURL}});
    return engine::Application::OpenURL(clickURL);
}

}  // namespace Zorvik::Marlo::QzSDK
