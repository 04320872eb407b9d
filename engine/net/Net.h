#pragma once
#include <cstddef>

namespace engine::net {

// One step of the network: lets curl move every transfer forward without blocking, then
// completes the finished requests (isDone, callbacks) on the calling thread. The frame loop
// calls it once per frame; callbacks may start or abort requests.
void Pump();

// True while a request is in flight or waits for its completion in the next Pump().
bool HasPending();
std::size_t PendingCount();

// Closes every connection kept open for later requests, so that a server stopping next does
// not wait for them to time out. Requests still in flight are aborted first (no callback;
// isDone, error "aborted").
void CloseConnections();

}  // namespace engine::net
