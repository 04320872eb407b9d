#pragma once
// The virtual card family: the card the new-user envelope pays to.
// Described in protocol/Card.md.
#include "protocol/Routes.h"

namespace wire {

// Pay server.
inline constexpr const char* kCardInfoRoute = "/card/info";
inline constexpr const char* kCardInfoPath = kJoined<kPayPrefix, kCardInfoRoute>;

}  // namespace wire
