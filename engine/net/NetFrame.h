#pragma once
#include <memory>

#include "engine/core/Task.h"
#include "engine/net/WebRequest.h"

namespace engine::net {

// Pumps the network once a frame (the frame loop's network step) for as long as its World
// lives. Sending a request makes sure the current World has one.
class NetFrame {
public:
    NetFrame();
    ~NetFrame();
    NetFrame(const NetFrame&) = delete;
    NetFrame& operator=(const NetFrame&) = delete;

    static void EnsureInCurrentWorld();

private:
    int hook_;
};

// `co_await request;` inside a Task: sends it if not sent yet, resumes once it is done.
detail::WaitAwaiter operator co_await(const std::shared_ptr<WebRequest>& request);

}  // namespace engine::net
