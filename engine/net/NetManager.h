#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine::net {

class WebRequest;

// The process's curl multi handle and the requests on it. Internal to engine/net: callers use
// WebRequest and engine::net::Pump(). Reset with the other statics: every request in flight is
// aborted (no callback) and the multi handle, with its connection cache, is cleaned up.
class NetManager {
public:
    static NetManager& Instance();
    static bool HasInstance();

    NetManager();
    ~NetManager();
    NetManager(const NetManager&) = delete;
    NetManager& operator=(const NetManager&) = delete;

    // Puts a prepared request on the multi handle, or queues it as failed for the next Pump.
    void Start(std::shared_ptr<WebRequest> request);
    // Takes a request off (Abort); no-op when it is not ours.
    void Remove(WebRequest& request);
    void Pump();
    // Destroys the instance: requests in flight are aborted (no callback) and every kept-alive
    // connection is closed. The next request makes a new one.
    static void CloseConnections();
    std::size_t PendingCount() const { return inFlight_.size() + rejected_.size(); }

private:
    // One curl step; the requests it finished move to `finished`.
    void Perform(std::vector<std::shared_ptr<WebRequest>>& finished);

    const std::uint64_t generation_;  // tells a manager from a later one at the same address
    std::uint64_t started_ = 0;       // requests put on the multi handle so far
    void* multi_ = nullptr;  // CURLM*
    std::unordered_map<WebRequest*, std::shared_ptr<WebRequest>> inFlight_;
    std::vector<std::shared_ptr<WebRequest>> rejected_;
};

}  // namespace engine::net
