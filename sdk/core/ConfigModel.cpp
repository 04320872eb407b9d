#include "sdk/core/ConfigModel.h"

#include <nlohmann/json.hpp>

#include "foundation/JsonFields.h"

namespace Zorvik::Marlo::QzSDK {

namespace {

using Json = nlohmann::json;
using JsonFields::Read;

bool ReadBanner(const Json& j, BannerItem& b) {
    return Read(j, "type", b.type) && Read(j, "images", b.images) && Read(j, "time", b.time);
}

bool ReadLarkwood(const Json& j, Larkwood& l) { return ReadBanner(j, l) && Read(j, "url", l.url); }

bool ReadPlacement(const Json& j, OKSpinPlacement& p) {
    return Read(j, "Placement", p.Placement) && Read(j, "isShow", p.isShow) && Read(j, "isApi", p.isApi) &&
           Read(j, "images", p.images) && Read(j, "time", p.time) && Read(j, "image", p.image) &&
           Read(j, "index", p.index);
}

bool ReadOKSpin(const Json& j, OKSpin& o) {
    return ReadBanner(j, o) && Read(j, "AppKey", o.AppKey) && JsonFields::ReadRecord(j, "home", o.home, ReadPlacement) &&
           JsonFields::ReadRecord(j, "offerwall", o.offerwall, ReadPlacement);
}

bool ReadSceneAd(const Json& j, SceneAd& s) {
    return Read(j, "OKSpinPlacement", s.OKSpinPlacement) && Read(j, "ClickURL", s.ClickURL) &&
           Read(j, "FloatBoxFirstInterstitial", s.FloatBoxFirstInterstitial) &&
           Read(j, "FloatBoxInterstitial", s.FloatBoxInterstitial) &&
           Read(j, "BubbleBoxFirstInterstitial", s.BubbleBoxFirstInterstitial) &&
           Read(j, "BubbleBoxInterstitial", s.BubbleBoxInterstitial);
}

bool ReadWeMedia(const Json& j, WeMedia& w) { return Read(j, "ShowURL", w.ShowURL) && Read(j, "ClickURL", w.ClickURL); }

bool ReadMaterials(const Json& j, OKSpinMaterials& m) {
    return Read(j, "placement_id", m.placement_id) && Read(j, "country_code", m.country_code) &&
           Read(j, "urls", m.urls);
}

}  // namespace

std::optional<ConfigModel> ConfigModel::FromJson(const Json& j) {
    if (!j.is_object()) return std::nullopt;
    ConfigModel c;
    bool ok = JsonFields::ReadRecord(j, "Larkwood", c.Larkwood, ReadLarkwood) &&
              JsonFields::ReadRecord(j, "OKSpin", c.OKSpin, ReadOKSpin) &&
              JsonFields::ReadRecord(j, "SceneAd", c.SceneAd, ReadSceneAd) &&
              JsonFields::ReadRecord(j, "WeMedia", c.WeMedia, ReadWeMedia);
    if (!ok) return std::nullopt;
    return c;
}

std::optional<ConfigModel> ConfigModel::Parse(std::string_view text) {
    auto j = JsonFields::Parse(text);
    if (!j) return std::nullopt;
    return FromJson(*j);
}

std::optional<std::vector<OKSpinMaterials>> OKSpinMaterials::ListFromJson(const Json& j) {
    if (!j.is_array()) return std::nullopt;
    std::vector<OKSpinMaterials> list;
    list.reserve(j.size());
    for (const auto& element : j) {
        if (!element.is_object()) return std::nullopt;
        OKSpinMaterials m;
        if (!ReadMaterials(element, m)) return std::nullopt;
        list.push_back(std::move(m));
    }
    return list;
}

}  // namespace Zorvik::Marlo::QzSDK
