#pragma once
#include <cstddef>
#include <functional>
#include <string>

namespace engine::interop {

// Messages from the native host to a named engine object. The host may send from any
// thread; the engine delivers them on the main thread at the start of a frame, in the
// order they were sent.
class MessageQueue {
public:
    // Answers whether some receiver took the message.
    using Dispatcher =
        std::function<bool(const std::string& object, const std::string& method, const std::string& text)>;

    // Thread-safe.
    static void SendMessage(std::string object, std::string method, std::string text);

    // Main thread. Delivers what was queued before the call; messages sent meanwhile (also by
    // a receiver) wait for the next delivery. A message no receiver takes is logged and
    // dropped. Answers how many messages were taken.
    static size_t DeliverMessages(const Dispatcher& dispatcher);
    // Delivers through MessageRouter.
    static size_t DeliverMessages();

    // Thread-safe.
    static size_t PendingCount();
};

}  // namespace engine::interop
