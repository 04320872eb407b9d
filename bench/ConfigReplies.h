/*
 * Builds two synthetic JSON replies as in-memory trees and dumps each one to a single string. Both
 * wrap their payload in the same code, message and data envelope, but one stores its lists there
 * as plain JSON while the other stores a string that itself holds JSON. The contents come only
 * from literals and loop counters, so repeated calls return identical text and timings stay
 * comparable between runs.
 */
#pragma once
// Large configuration replies, shaped as the reward server sends them: read by the reply
// readers' benchmarks and by the request path's.
#include <nlohmann/json.hpp>
#include <string>

namespace bench {

using Json = nlohmann::json;

// A per-feature configuration reply of about 1 MB: many pop-up adverts and scene rules.
inline std::string LargeSdkConfigReply() {
    // Starting from an explicit array keeps the field a list even at a loop count of zero; a
    // default Json would be written as null.
    Json ads = Json::array();
    // Countries and partners repeat while ids and links stay unique: i = 41 gives country 11 and
    // partner_1.
    for (int i = 0; i < 3000; ++i)
        ads.push_back({{"id", i},
                       {"country", i % 15},
                       {"image", "https://cdn.ballpop-rewards.example/popup/" + std::to_string(i) + ".png"},
                       {"mediaSource", "partner_" + std::to_string(i % 40)},
                       {"oneLinkUrl", "https://link.ballpop-rewards.example/p?id=" + std::to_string(i)},
                       {"prdId", "ballpop"},
                       {"pkgName", "com.partner.app" + std::to_string(i)},
                       {"sort", i}});
    Json scenes = Json::array();
    for (int i = 0; i < 2000; ++i)
        scenes.push_back({{"gameCode", "Code_" + std::to_string(i)},
                          {"firstTimes", 5},
                          {"lockInterval", 30},
                          {"lockTimes", 5},
                          {"levelMaxPerRound", 1},
                          {"levelMaxPerDay", 20},
                          {"firstInterstitial", 0},
                          {"screenInterstitial", 0},
                          {"doubles", 1}});
    Json data = {{"popUpAdVOList", ads},
                 {"announceConfig", {{"marquee", {{"content", "Welcome to Ball Pop!"}, {"interval", 30}}},
                                     {"popUpAnnounce", {{"content", ""}}}}},
                 {"gameSceneConfigList", scenes},
                 {"needCustomCoin", 0}};
    return Json{{"code", 0}, {"message", ""}, {"data", data}}.dump();
}

// A client configuration reply of about 1 MB, double-encoded as the server sends it.
inline std::string LargeClientConfigReply() {
    Json images = Json::array();
    for (int i = 0; i < 12000; ++i)
        images.push_back("https://cdn.ballpop-rewards.example/banner/" + std::to_string(i) + ".webp");
    // This object is copied into both home and offerwall below, and Larkwood takes the same image
    // list, so the 12,000 links are written 36,000 times and one more loop pass adds three.
    Json placement = {{"Placement", "home-1"}, {"isShow", 1}, {"isApi", 0}, {"images", images},
                      {"time", 5},             {"image", ""},  {"index", 0}};
    Json config = {{"Larkwood", {{"type", 1}, {"images", images}, {"time", 5}, {"url", "https://promo.example"}}},
                   {"OKSpin", {{"type", 0}, {"images", Json::array()}, {"time", 5}, {"AppKey", "key"},
                               {"home", placement}, {"offerwall", placement}}},
                   {"SceneAd", {{"OKSpinPlacement", "scene"}, {"ClickURL", ""}, {"FloatBoxFirstInterstitial", 3}}},
                   {"WeMedia", {{"ShowURL", ""}, {"ClickURL", ""}}}};
    // The inner dump turns config into text whose quotes the outer dump escapes, so a reader must
    // parse the reply and then parse data.config again.
    return Json{{"code", 0}, {"message", ""}, {"data", {{"config", config.dump()}}}}.dump();
}

}  // namespace bench
