/*
 * Supplies the default JSON records along with the fixed lists of names and coin systems. The
 * lists are function-local statics, built on first use and handed out by const reference, while
 * the records are built anew on each call and returned by value, so the configuration route can
 * patch its copy without touching the defaults. The switch map is derived from the switch names,
 * and the coin lookup points into the coin list.
 */
#include "server/DefaultConfigs.h"

namespace reward_server {

const std::vector<std::string>& DefaultConfigs::SwitchNames() {
    static const std::vector<std::string> names = {
        "LuckyScratch",    "Slot",          "Checkin",         "LuckyWheel",   "Openbox__bubble",
        "Openbox__popup",  "Openbox__offline", "Openbox__float", "Balance",    "invitation",
        "Achievement",     "daily_task",    "new_user_envelope", "invitation_ad_rebate", "ad_rebate",
        "lucky_draw",      "coin_wall",     "client_json",     "bonus_pool",   "newcomer_task",
        "christmas",       "daily_bonus",   "old_invited",     "new_lucky_wheel", "pop_up_ad",
        "announce",        "custom_withdraw", "guess_color"};
    return names;
}

nlohmann::json DefaultConfigs::GameScenesMap() {
    // Starts as an object rather than null. The library's default object sorts its keys, so the
    // order of the name list does not carry over into the map.
    nlohmann::json map = nlohmann::json::object();
    for (const auto& name : SwitchNames()) map[name] = 1;
    return map;
}

// These codes are spelled as in SwitchNames(), and the rows in SdkConfig() repeat them by hand, so
// a code added here needs a row there.
const std::vector<std::string>& DefaultConfigs::GameCodes() {
    static const std::vector<std::string> codes = {"Checkin",         "LuckyWheel",      "LuckyScratch",
                                                   "Slot",            "Openbox__offline", "Openbox__bubble",
                                                   "Openbox__popup",  "Openbox__float",  "Balance",
                                                   "Achievement"};
    return codes;
}

nlohmann::json DefaultConfigs::ClientConfig() {
    // The offerwall's OKSpin placement is shown (ready only when the native layer says so, the
    // desktop host's okSpinReady setting; its picture comes from the wall's own OkSpin entry);
    // the home banner is the link promotion, its pictures this server's own (paths made whole
    // by the configuration route).
    auto placement = [](const char* name, int isShow, int index) {
        // The explicit array() makes "images" an empty list; bare braces would give null.
        return nlohmann::json{{"Placement", name}, {"isShow", isShow}, {"isApi", 0}, {"images", nlohmann::json::array()},
                              {"time", 5},         {"image", ""},       {"index", index}};
    };
    // The configuration route completes the paths in Larkwood's images and WeMedia's ShowURL
    // alone; a path starting with "/" in another member of this record would go out as it stands.
    return {
        {"Larkwood",
         {{"type", 1},
          {"images", {"/api/offerwall/picture/banner1.png", "/api/offerwall/picture/promo.gif",
                      "/api/offerwall/picture/banner2.png"}},
          {"time", 5},
          {"url", "https://example.com/promo?utm_source=ballpop&campaign=home_banner"}}},
        {"OKSpin",
         {{"type", 0},
          {"images", nlohmann::json::array()},
          {"time", 5},
          {"AppKey", ""},
          {"home", placement("ballpop_home", 0, 0)},
          {"offerwall", placement("ballpop_wall", 1, 1)}}},
        {"SceneAd",
         {{"OKSpinPlacement", ""},
          {"ClickURL", ""},
          {"FloatBoxFirstInterstitial", 0},
          {"FloatBoxInterstitial", 0},
          {"BubbleBoxFirstInterstitial", 0},
          {"BubbleBoxInterstitial", 0}}},
        {"WeMedia", {{"ShowURL", "/api/offerwall/picture/promo.png"}, {"ClickURL", "https://example.com/ballpop-news"}}},
    };
}

nlohmann::json DefaultConfigs::SdkConfig() {
    // The rows below fill these members by position, and the eight numbers are all int, so two
    // swapped values still compile. The Slot row, for example, reads firstTimes 1, lockInterval
    // 60, lockTimes 1, levelMaxPerRound 1, levelMaxPerDay 10, both interstitial values 0 and
    // doubles 1.
    struct Row {
        const char* code;
        int firstTimes, lockInterval, lockTimes, levelMaxPerRound, levelMaxPerDay, firstInterstitial,
            screenInterstitial, doubles;
    };
    // One row per game code, in GameCodes() order.
    static const Row rows[] = {
        {"Checkin", 0, 0, 0, 1, 1, 0, 0, 1},          {"LuckyWheel", 0, 0, 0, 1, 10, 0, 0, 1},
        {"LuckyScratch", 1, 60, 1, 1, 10, 0, 0, 1},    {"Slot", 1, 60, 1, 1, 10, 0, 0, 1},
        {"Openbox__offline", 0, 30, 0, 1, -1, 0, 0, 1}, {"Openbox__bubble", 5, 30, 5, 1, 20, 0, 0, 1},
        {"Openbox__popup", 5, 30, 5, 1, 20, 0, 0, 1},   {"Openbox__float", 2, 30, 2, 1, 20, 0, 0, 1},
        {"Balance", 0, 0, 0, 1, -1, 0, 0, 0},           {"Achievement", 0, 0, 0, 1, -1, 0, 0, 0},
    };
    nlohmann::json list = nlohmann::json::array();
    for (const Row& r : rows) {
        // The route matches "gameScenes" overrides by gameCode and merges them row by row:
        // {"Slot": {"levelMaxPerDay": 3}} turns that row's 10 into 3 and leaves the others alone.
        // A whole-record merge patch that names the list replaces the entire array instead.
        list.push_back({{"gameCode", r.code},
                        {"firstTimes", r.firstTimes},
                        {"lockInterval", r.lockInterval},
                        {"lockTimes", r.lockTimes},
                        {"levelMaxPerRound", r.levelMaxPerRound},
                        {"levelMaxPerDay", r.levelMaxPerDay},
                        {"firstInterstitial", r.firstInterstitial},
                        {"screenInterstitial", r.screenInterstitial},
                        {"doubles", r.doubles}});
    }
    return {
        // Partner apps of the app pop-up, their pictures this server's own (paths made whole by
        // the configuration route).
        {"popUpAdVOList",
         {{{"id", 1}, {"country", 0}, {"image", "/api/offerwall/picture/alpha_home.png"}, {"mediaSource", "ballpop_popup"},
           {"oneLinkUrl", "https://partner.onelink.me/alpha"}, {"prdId", "alpha"}, {"pkgName", "com.partner.alpha"},
           {"sort", 1}},
          {{"id", 2}, {"country", 0}, {"image", "/api/offerwall/picture/gamma_home.png"}, {"mediaSource", "ballpop_popup"},
           {"oneLinkUrl", "https://partner.onelink.me/gamma?af=1"}, {"prdId", "gamma"}, {"pkgName", "com.partner.gamma"},
           {"sort", 2}}}},
        {"announceConfig",
         {{"marquee", {{"content", "Welcome to Ball Pop!"}, {"interval", 30}}}, {"popUpAnnounce", {{"content", ""}}}}},
        {"gameSceneConfigList", list},
        {"needCustomCoin", 0},
    };
}

nlohmann::json DefaultConfigs::RateConfig() {
    // Each element is a pair that begins with a string, which is how the library knows to build an
    // object; one element of another shape would turn the whole record into an array.
    return {{"prdId", "ballpop"},
            {"appleId", "1000000001"},
            {"title", "Enjoying Ball Pop?"},
            {"content", "Tap the stars to rate us."},
            {"versionLimit", ""},
            {"dayLimit", 1},
            {"totalLimit", 3},
            {"status", 1}};
}

const std::vector<CoinSystem>& DefaultConfigs::CoinSystems() {
    // The last number is the value of one coin, so 10000 silver, 1000 gold or 100 points each come
    // to 1.
    static const std::vector<CoinSystem> systems = {
        {"silver", "Silver", 0, 0.0001},
        {"gold", "Gold", 1, 0.001},
        {"points", "Points", 0, 0.01},
    };
    return systems;
}

const CoinSystem* DefaultConfigs::FindCoinSystem(const std::string& sysCode) {
    // The loop variable has to stay a reference: the returned pointer leads into the static list,
    // remains valid after the call and is not the caller's to free. The match is case-sensitive,
    // and an unknown code gives nullptr.
    for (const auto& s : CoinSystems())
        if (s.sysCode == sysCode) return &s;
    return nullptr;
}

}  // namespace reward_server
