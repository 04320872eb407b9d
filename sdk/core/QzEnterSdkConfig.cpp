#include "sdk/core/QzEnterSdkConfig.h"

#include <nlohmann/json.hpp>

#include "foundation/JsonFields.h"

namespace Zorvik::Marlo::QzSDK {

namespace {

using Json = nlohmann::json;
using JsonFields::Read;

bool ReadMarquee(const Json& j, QzAnnounceMarqueeConfig& m) {
    return Read(j, "content", m.content) && Read(j, "interval", m.interval);
}

bool ReadPopUpAnnounce(const Json& j, QzPopUpAnnounceConfig& p) { return Read(j, "content", p.content); }

bool ReadAnnounce(const Json& j, QzAnnounceConfig& a) {
    return JsonFields::ReadRecord(j, "marquee", a.marquee, ReadMarquee) &&
           JsonFields::ReadRecord(j, "popUpAnnounce", a.popUpAnnounce, ReadPopUpAnnounce);
}

bool ReadPopUpAd(const Json& j, QzPopUpAdConfig& p) {
    return Read(j, "id", p.id) && Read(j, "country", p.country) && Read(j, "image", p.image) &&
           Read(j, "mediaSource", p.mediaSource) && Read(j, "oneLinkUrl", p.oneLinkUrl) && Read(j, "prdId", p.prdId) &&
           Read(j, "pkgName", p.pkgName) && Read(j, "sort", p.sort);
}

}  // namespace

std::optional<QzEnterSdkConfig> QzEnterSdkConfig::FromJson(const Json& j) {
    if (!j.is_object()) return std::nullopt;
    QzEnterSdkConfig c;
    bool ok = JsonFields::ReadList(j, "popUpAdVOList", c.popUpAdVOList, ReadPopUpAd) &&
              JsonFields::ReadRecord(j, "announceConfig", c.announceConfig, ReadAnnounce) &&
              JsonFields::ReadList(j, "gameSceneConfigList", c.gameSceneConfigList, QzGameSceneConfig::Read) &&
              Read(j, "needCustomCoin", c.needCustomCoin);
    if (!ok) return std::nullopt;
    return c;
}

std::optional<QzEnterSdkConfig> QzEnterSdkConfig::Parse(std::string_view text) {
    auto j = JsonFields::Parse(text);
    if (!j) return std::nullopt;
    return FromJson(*j);
}

}  // namespace Zorvik::Marlo::QzSDK
