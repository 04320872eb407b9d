#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Seam.h"
#include "engine/ui/Forward.h"

// What the request layer needs of the reward core: whether the login record is known, the
// advert header, the main server's base URL, the persistent host object that runs request
// tasks, and the sprite path the currency table names for a coin system. The reward core sets it
// at start-up (SdkRequestContext::Set; the foundation never includes the reward layer); an
// unset hook reads as "not known yet".
struct SdkRequestContext : engine::Seam<SdkRequestContext> {
    std::function<bool()> isLoggedIn;
    std::function<std::optional<std::string>()> adHeader;
    std::function<std::string()> serverHost;
    std::function<engine::Component*()> host;
    // The image of the last currency-table entry with this code (may be empty), or nullopt
    // when no entry has it.
    std::function<std::optional<std::string>(const std::string& sysCode)> currencyImage = {};
};
