#pragma once
// The server's name for the wire protocol. Every text is written once, in protocol/, which the
// client includes too; server/PROTOCOL.md and protocol/<Family>.md describe them.
#include "protocol/Envelope.h"
#include "protocol/Headers.h"
#include "protocol/JsonDepth.h"
#include "protocol/Routes.h"
#include "protocol/Signing.h"

namespace reward_server::protocol {

using namespace ::wire;

// The server expects the client's fixed value unless its options say otherwise.
inline constexpr const char* kDefaultClientHeaderValue = kClientHeaderValue;

}  // namespace reward_server::protocol
