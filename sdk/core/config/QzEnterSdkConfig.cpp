/*
 * Parses the reward server's configuration in one walk over the text, without building a document
 * first. Each helper handles one object level: its callback matches a member's name and reads the
 * value into the field, or skips it. A failure at any level is passed up to Parse.
 */
#include "sdk/core/config/QzEnterSdkConfig.h"

#include "foundation/JsonFields.h"

namespace Zorvik::Marlo::QzSDK {

namespace {

using JsonFields::Read;

bool ReadMarquee(JsonReader& r, QzAnnounceMarqueeConfig& m) {
    return JsonFields::ReadMembers(r, [&](std::string_view key) {
        if (key == "content") return Read(r, m.content);
        if (key == "interval") return Read(r, m.interval);
        // The value of an unknown key has to be consumed too, or the reader would not stand at the
        // next member; fields added by the server are therefore ignored.
        return r.Skip();
    });
}

bool ReadPopUpAnnounce(JsonReader& r, QzPopUpAnnounceConfig& p) {
    return JsonFields::ReadMembers(r, [&](std::string_view key) {
        if (key == "content") return Read(r, p.content);
        return r.Skip();
    });
}

bool ReadAnnounce(JsonReader& r, QzAnnounceConfig& a) {
    return JsonFields::ReadMembers(r, [&](std::string_view key) {
        // The target is an optional, so a missing marquee can be told from one with empty content.
        if (key == "marquee") return JsonFields::ReadRecord(r, a.marquee, ReadMarquee);
        if (key == "popUpAnnounce") return JsonFields::ReadRecord(r, a.popUpAnnounce, ReadPopUpAnnounce);
        return r.Skip();
    });
}

bool ReadPopUpAd(JsonReader& r, QzPopUpAdConfig& p) {
    return JsonFields::ReadMembers(r, [&](std::string_view key) {
        if (key == "id") return Read(r, p.id);
        if (key == "country") return Read(r, p.country);
        if (key == "image") return Read(r, p.image);
        if (key == "mediaSource") return Read(r, p.mediaSource);
        if (key == "oneLinkUrl") return Read(r, p.oneLinkUrl);
        if (key == "prdId") return Read(r, p.prdId);
        if (key == "pkgName") return Read(r, p.pkgName);
        if (key == "sort") return Read(r, p.sort);
        return r.Skip();
    });
}

bool ReadConfig(JsonReader& r, QzEnterSdkConfig& c) {
    return JsonFields::ReadMembers(r, [&](std::string_view key) {
        if (key == "popUpAdVOList") return JsonFields::ReadList(r, c.popUpAdVOList, ReadPopUpAd);
        if (key == "announceConfig") return JsonFields::ReadRecord(r, c.announceConfig, ReadAnnounce);
        // The element reader belongs to the rules type itself, which keeps these key names next to
        // the ToJson that writes them.
        if (key == "gameSceneConfigList")
            return JsonFields::ReadList(r, c.gameSceneConfigList, QzGameSceneConfig::Read);
        if (key == "needCustomCoin") return Read(r, c.needCustomCoin);
        return r.Skip();
    });
}

}  // namespace

std::optional<QzEnterSdkConfig> QzEnterSdkConfig::Parse(std::string_view text) {
    return JsonFields::ParseRecord<QzEnterSdkConfig>(text, ReadConfig);
}

}  // namespace Zorvik::Marlo::QzSDK
