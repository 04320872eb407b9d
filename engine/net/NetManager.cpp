#include "engine/net/NetManager.h"

#include <curl/curl.h>

#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/net/WebRequest.h"

namespace engine::net {

namespace {

std::unique_ptr<NetManager> instance;

// Enough parallel requests for the reward layer's bursts (a screen opening fires a dozen) to
// each get a kept-alive connection at once; a server must serve at least this many connections
// in parallel (the local one has a larger pool), or the extra ones wait for an idle one to time out.
constexpr long kMaxHostConnections = 20;
// Callbacks that start requests get them sent in the same Pump; a chain of requests that
// complete at once (file://) continues in the next Pump after this many rounds.
constexpr int kSendRounds = 4;

std::uint64_t generations = 0;

StaticReset resetInstance([] { NetManager::CloseConnections(); });

void InitCurlOnce() {
    // curl_global_init is not thread-safe; a function-local static makes it run exactly once.
    static const CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (result != CURLE_OK) Log::Error("net: curl_global_init failed: {}", curl_easy_strerror(result));
}

}  // namespace

NetManager& NetManager::Instance() {
    if (!instance) instance = std::make_unique<NetManager>();
    return *instance;
}

bool NetManager::HasInstance() { return instance != nullptr; }

NetManager::NetManager() : generation_(++generations) {
    InitCurlOnce();
    multi_ = curl_multi_init();
    if (!multi_) {
        Log::Error("net: curl_multi_init failed; every request will fail");
        return;
    }
    // A burst of requests to one host shares a bounded set of kept-alive connections instead
    // of a connection storm (a small server's listen backlog drops the extra SYNs, which then
    // wait a second for the retransmit). Extra transfers queue inside curl.
    curl_multi_setopt(static_cast<CURLM*>(multi_), CURLMOPT_MAX_HOST_CONNECTIONS, kMaxHostConnections);
}

NetManager::~NetManager() {
    auto inFlight = std::move(inFlight_);
    auto rejected = std::move(rejected_);
    inFlight_.clear();
    rejected_.clear();
    for (auto& [raw, request] : inFlight) {
        if (multi_ && request->easy_) curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(request->easy_));
        request->Cancel();
    }
    for (auto& request : rejected) request->Cancel();
    inFlight.clear();
    rejected.clear();
    if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void NetManager::Start(std::shared_ptr<WebRequest> request) {
    if (!multi_) {
        request->error_ = "the network is unavailable";
        rejected_.push_back(std::move(request));
        return;
    }
    if (!request->Prepare()) {
        rejected_.push_back(std::move(request));
        return;
    }
    CURLMcode rc = curl_multi_add_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(request->easy_));
    if (rc != CURLM_OK) {
        request->error_ = curl_multi_strerror(rc);
        request->ReleaseTransfer();
        rejected_.push_back(std::move(request));
        return;
    }
    WebRequest* key = request.get();
    inFlight_.emplace(key, std::move(request));
    ++started_;
}

void NetManager::Remove(WebRequest& request) {
    if (auto it = inFlight_.find(&request); it != inFlight_.end()) {
        if (request.easy_) curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(request.easy_));
        inFlight_.erase(it);
        return;
    }
    for (auto it = rejected_.begin(); it != rejected_.end(); ++it) {
        if (it->get() == &request) {
            rejected_.erase(it);
            return;
        }
    }
}

void NetManager::Pump() {
    std::vector<std::shared_ptr<WebRequest>> finished;
    finished.swap(rejected_);
    for (auto& request : finished) request->CompleteRejected();

    // A reply that arrived since the last Pump completes now; requests its callback starts are
    // put on the wire before returning, so a round trip takes one frame, not two.
    std::uint64_t generation = generation_;
    for (int round = 0; round < kSendRounds; ++round) {
        std::uint64_t startedBefore = started_;
        Perform(finished);
        if (finished.empty()) return;
        // Delivery touches only the local list: a callback may send, abort, pump or even reset
        // the statics (which destroys this manager) without pulling anything from under us.
        for (auto& request : finished) request->Deliver();
        finished.clear();
        if (!instance || instance->generation_ != generation) return;  // reset by a callback
        if (started_ == startedBefore || inFlight_.empty()) return;
    }
}

void NetManager::Perform(std::vector<std::shared_ptr<WebRequest>>& finished) {
    if (inFlight_.empty()) return;
    auto* multi = static_cast<CURLM*>(multi_);
    int running = 0;
    CURLMcode rc = curl_multi_perform(multi, &running);
    if (rc != CURLM_OK) Log::Warning("net: curl_multi_perform: {}", curl_multi_strerror(rc));
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        // The message dies with remove_handle: copy what is needed first.
        CURL* easy = message->easy_handle;
        CURLcode result = message->data.result;
        char* owner = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &owner);
        curl_multi_remove_handle(multi, easy);
        auto it = inFlight_.find(reinterpret_cast<WebRequest*>(owner));
        if (it == inFlight_.end()) continue;
        auto request = std::move(it->second);
        inFlight_.erase(it);
        request->Finish(result);
        finished.push_back(std::move(request));
    }
}

void NetManager::CloseConnections() {
    // Moved out first, as for the statics reset: aborted requests may call back in.
    auto old = std::move(instance);
    old.reset();
}

}  // namespace engine::net
