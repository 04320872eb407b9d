#pragma once
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "foundation/LanguageManager.h"

namespace Zorvik::Marlo::Platform {

// The share configuration that Invite fills and sends. The configuration itself belongs to the
// reward extensions' resource configuration; they hand it over with SetSource at start-up
// (the bridge sits below them and cannot reach it otherwise).
class InviteShare {
public:
    struct Config {
        std::string OneLinkId_Android;
        std::string OneLinkId;
        std::string ShareContentDefault;
        std::string ShareContent;
        std::string inviteCode;
    };
    // One share text per reward-text language.
    struct Content {
        ECountryCode CountryCode = ECountryCode::NONE;
        std::string content;
    };
    struct Source {
        std::function<Config*()> config;  // the configuration Invite writes into
        std::function<std::vector<Content>()> contents;
    };

    static void SetSource(Source source);

    // Sets inviteCode from the login record and ShareContent from the contents (the last row
    // of the current reward-text language whose trimmed text is not empty, else the default
    // text), and answers the configuration's JSON text.
    static std::string Prepare();

    static std::string PickContent(const std::string& fallback, const std::vector<Content>& contents,
                                   ECountryCode country);
    static nlohmann::json ToJson(const Config& config);
};

}  // namespace Zorvik::Marlo::Platform
