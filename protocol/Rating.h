#pragma once
// The rating family: the rating page's configuration.
// Described in protocol/Rating.md.
#include "protocol/Routes.h"

namespace wire {

// Common server.
inline constexpr const char* kRateConfigRoute = "/rate/config";
inline constexpr const char* kRateConfigPath = kJoined<kCommonPrefix, kRateConfigRoute>;

}  // namespace wire
