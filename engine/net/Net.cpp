#include "engine/net/Net.h"

#include "engine/net/NetManager.h"

namespace engine::net {

void Pump() {
    // Nothing was ever sent (or everything was reset): no multi handle to create just to poll.
    if (NetManager::HasInstance()) NetManager::Instance().Pump();
}

bool HasPending() { return NetManager::HasInstance() && NetManager::Instance().PendingCount() > 0; }

void CloseConnections() { NetManager::CloseConnections(); }

std::size_t PendingCount() { return NetManager::HasInstance() ? NetManager::Instance().PendingCount() : 0; }

}  // namespace engine::net
