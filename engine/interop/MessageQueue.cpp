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

// Two lists of messages trade places at each delivery and keep their slots: a slot's texts are
// overwritten in place, so a steady stream of short answers costs no heap allocation.
struct QueueState {
    std::mutex mutex;
    std::vector<Message> pending;  // the first pendingCount slots hold messages
    size_t pendingCount = 0;
    std::vector<Message> delivering;
    bool busy = false;  // a delivery is running (a receiver may deliver again)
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
    s.pendingCount = 0;
});

}  // namespace

void MessageQueue::SendMessage(std::string object, std::string method, std::string text) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.pendingCount == s.pending.size()) {
        s.pending.push_back({std::move(object), std::move(method), std::move(text)});
    } else {
        Message& slot = s.pending[s.pendingCount];
        slot.object.assign(object);
        slot.method.assign(method);
        slot.text.assign(text);
    }
    ++s.pendingCount;
}

size_t MessageQueue::DeliverMessages(const Dispatcher& dispatcher) {
    auto& s = State();
    std::vector<Message> nested;
    bool outer = false;
    size_t count = 0;
    {
        std::lock_guard lock(s.mutex);
        outer = !s.busy;
        std::vector<Message>& batch = outer ? s.delivering : nested;
        batch.swap(s.pending);
        count = s.pendingCount;
        s.pendingCount = 0;
        s.busy = true;
    }
    std::vector<Message>& batch = outer ? s.delivering : nested;
    struct Done {
        QueueState& s;
        bool outer;
        ~Done() {
            if (!outer) return;
            std::lock_guard lock(s.mutex);
            s.busy = false;
        }
    } done{s, outer};
    size_t taken = 0;
    // The text stays out of the log: it may carry a token or an account.
    for (size_t i = 0; i < count; ++i) {
        const Message& m = batch[i];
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
