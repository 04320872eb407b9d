#include "sdk/core/config/ConfigModel.h"

#include "foundation/JsonFields.h"

namespace Zorvik::Marlo::QzSDK {

namespace {

using JsonFields::Read;
using JsonFields::ReadMembers;
using JsonFields::ReadRecord;

// Reads a member every banner kind has; nullopt when `key` is not one of them.
std::optional<bool> ReadBannerMember(JsonReader& r, std::string_view key, BannerItem& b) {
    if (key == "type") return Read(r, b.type);
    if (key == "images") return Read(r, b.images);
    if (key == "time") return Read(r, b.time);
    return std::nullopt;
}

bool ReadLarkwood(JsonReader& r, Larkwood& l) {
    return ReadMembers(r, [&](std::string_view key) {
        if (auto done = ReadBannerMember(r, key, l)) return *done;
        if (key == "url") return Read(r, l.url);
        return r.Skip();
    });
}

bool ReadPlacement(JsonReader& r, OKSpinPlacement& p) {
    return ReadMembers(r, [&](std::string_view key) {
        if (key == "Placement") return Read(r, p.Placement);
        if (key == "isShow") return Read(r, p.isShow);
        if (key == "isApi") return Read(r, p.isApi);
        if (key == "images") return Read(r, p.images);
        if (key == "time") return Read(r, p.time);
        if (key == "image") return Read(r, p.image);
        if (key == "index") return Read(r, p.index);
        return r.Skip();
    });
}

bool ReadOKSpin(JsonReader& r, OKSpin& o) {
    return ReadMembers(r, [&](std::string_view key) {
        if (auto done = ReadBannerMember(r, key, o)) return *done;
        if (key == "AppKey") return Read(r, o.AppKey);
        if (key == "home") return ReadRecord(r, o.home, ReadPlacement);
        if (key == "offerwall") return ReadRecord(r, o.offerwall, ReadPlacement);
        return r.Skip();
    });
}

bool ReadSceneAd(JsonReader& r, SceneAd& s) {
    return ReadMembers(r, [&](std::string_view key) {
        if (key == "OKSpinPlacement") return Read(r, s.OKSpinPlacement);
        if (key == "ClickURL") return Read(r, s.ClickURL);
        if (key == "FloatBoxFirstInterstitial") return Read(r, s.FloatBoxFirstInterstitial);
        if (key == "FloatBoxInterstitial") return Read(r, s.FloatBoxInterstitial);
        if (key == "BubbleBoxFirstInterstitial") return Read(r, s.BubbleBoxFirstInterstitial);
        if (key == "BubbleBoxInterstitial") return Read(r, s.BubbleBoxInterstitial);
        return r.Skip();
    });
}

bool ReadWeMedia(JsonReader& r, WeMedia& w) {
    return ReadMembers(r, [&](std::string_view key) {
        if (key == "ShowURL") return Read(r, w.ShowURL);
        if (key == "ClickURL") return Read(r, w.ClickURL);
        return r.Skip();
    });
}

bool ReadModel(JsonReader& r, ConfigModel& c) {
    return ReadMembers(r, [&](std::string_view key) {
        if (key == "Larkwood") return ReadRecord(r, c.Larkwood, ReadLarkwood);
        if (key == "OKSpin") return ReadRecord(r, c.OKSpin, ReadOKSpin);
        if (key == "SceneAd") return ReadRecord(r, c.SceneAd, ReadSceneAd);
        if (key == "WeMedia") return ReadRecord(r, c.WeMedia, ReadWeMedia);
        return r.Skip();
    });
}

bool ReadMaterials(JsonReader& r, OKSpinMaterials& m) {
    return ReadMembers(r, [&](std::string_view key) {
        if (key == "placement_id") return Read(r, m.placement_id);
        if (key == "country_code") return Read(r, m.country_code);
        if (key == "urls") return Read(r, m.urls);
        return r.Skip();
    });
}

}  // namespace

std::optional<ConfigModel> ConfigModel::Parse(std::string_view text) {
    return JsonFields::ParseRecord<ConfigModel>(text, ReadModel);
}

std::optional<std::vector<OKSpinMaterials>> OKSpinMaterials::ParseList(std::string_view text) {
    JsonReader r(text);
    std::vector<OKSpinMaterials> list;
    if (r.Peek() != JsonReader::Type::Array || !JsonFields::ReadList(r, list, ReadMaterials) || !r.AtEnd())
        return std::nullopt;
    return list;
}

}  // namespace Zorvik::Marlo::QzSDK
