/*
 * Builds the JSON text for sharing an invite. Prepare takes the config and the contents from the
 * callbacks given to SetSource, fills in the invite code and the text for the player's country,
 * and serialises the result. The source and a fallback config live in one shared State, which the
 * static reset replaces with a fresh one.
 */
#include "sdk/platform/InviteShare.h"

#include <nlohmann/json.hpp>

#include "engine/core/Statics.h"
#include "sdk/platform/PlatformLinks.h"

namespace Zorvik::Marlo::Platform {

namespace {

struct State {
    InviteShare::Source source;
    InviteShare::Config fallback;  // used until the extensions hand theirs over
};

State& Shared() {
    static State state;
    return state;
}

engine::StaticReset resetShare([] { Shared() = State{}; });

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n\v\f") == std::string::npos;
}

}  // namespace

void InviteShare::SetSource(Source source) { Shared().source = std::move(source); }

std::string InviteShare::PickContent(const std::string& fallback, const std::vector<Content>& contents,
                                     ECountryCode country) {
    std::string content = fallback;
    // A later matching row replaces an earlier one and blank rows are passed over, so the fallback
    // survives when no row has text.
    for (const auto& row : contents)
        if (row.CountryCode == country && !IsBlank(row.content)) content = row.content;
    return content;
}

std::string InviteShare::Prepare() {
    auto& state = Shared();
    Config* config = state.source.config ? state.source.config() : nullptr;
    if (!config) config = &state.fallback;
    // `config` points at the object the source handed out, not a copy, so the two fields written
    // here stay changed in it.
    config->inviteCode = PlatformLinks::InviteCode();
    std::vector<Content> contents = state.source.contents ? state.source.contents() : std::vector<Content>{};
    config->ShareContent = PickContent(config->ShareContentDefault, contents, LanguageManager::Ins().GetCountryCode());
    // Bytes that are not valid UTF-8 are replaced; the default handler would throw.
    return ToJson(*config).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

nlohmann::json InviteShare::ToJson(const Config& config) {
    return nlohmann::json{{"OneLinkId_Android", config.OneLinkId_Android},
                          {"OneLinkId", config.OneLinkId},
                          {"ShareContentDefault", config.ShareContentDefault},
                          {"ShareContent", config.ShareContent},
                          {"inviteCode", config.inviteCode}};
}

}  // namespace Zorvik::Marlo::Platform
