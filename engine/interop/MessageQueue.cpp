#include "engine/interop/MessageQueue.h"

#include <exception>
#include <mutex>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/interop/MessageRouter.h"

namespace engine::interop {

namespace {

struct Message {
    std::string object;
    std::string method;
    std::string text;
};

struct QueueState {
    std::mutex mutex;
    std::vector<Message> pending;
};

QueueState& State() {
    // Never destroyed: objects with static lifetime may still call in while the process exits.
    static auto* state = new QueueState();
    return *state;
}

engine::StaticReset resetQueue([] {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.pending.clear();
});

}  // namespace

void MessageQueue::SendMessage(std::string object, std::string method, std::string text) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.pending.push_back({std::move(object), std::move(method), std::move(text)});
}

size_t MessageQueue::DeliverMessages(const Dispatcher& dispatcher) {
    auto& s = State();
    std::vector<Message> batch;
    {
        std::lock_guard lock(s.mutex);
        batch.swap(s.pending);
    }
    size_t taken = 0;
    // The text stays out of the log: it may carry a token or an account.
    for (const auto& m : batch) {
        bool delivered = false;
        try {
            delivered = dispatcher && dispatcher(m.object, m.method, m.text);
        } catch (const std::exception&) {
            // A faulty receiver must not cost the messages behind it.
            engine::Log::Error("interop: message {}.{}: the receiver threw an exception", m.object, m.method);
            continue;
        } catch (...) {
            engine::Log::Error("interop: message {}.{}: the receiver threw an exception", m.object, m.method);
            continue;
        }
        if (delivered)
            ++taken;
        else
            engine::Log::Warning("interop: message {}.{} not delivered: no receiver", m.object, m.method);
    }
    return taken;
}

size_t MessageQueue::DeliverMessages() { return DeliverMessages(&MessageRouter::Dispatch); }

size_t MessageQueue::PendingCount() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.pending.size();
}

}  // namespace engine::interop
