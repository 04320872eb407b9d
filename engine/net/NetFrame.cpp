/*
 * Ties network pumping to the World's Network phase and lets a Task await a request that this
 * pumping completes.
 */
#include "engine/net/NetFrame.h"

#include "engine/core/World.h"
#include "engine/net/Net.h"

namespace engine::net {

NetFrame::NetFrame() { hook_ = World::Current().AddFrameHook(World::Phase::Network, [] { Pump(); }); }

NetFrame::~NetFrame() {
    if (World* w = World::CurrentOrNull()) w->RemoveFrameHook(hook_);
}

void NetFrame::EnsureInCurrentWorld() {
    if (World* w = World::CurrentOrNull()) w->Service<NetFrame>();
}

detail::WaitAwaiter operator co_await(const std::shared_ptr<WebRequest>& request) {
    if (request && !request->isSent()) request->Send();
    // The captured pointer keeps the request alive while waiting; a null request counts as done.
    return Until([request] { return !request || request->isDone(); });
}

}  // namespace engine::net
