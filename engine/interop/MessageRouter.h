#pragma once
#include <functional>
#include <string>

namespace engine::interop {

// Receivers of host messages by object and method name, for code that is not a scene object
// (and for tests). Main thread only. Several receivers of the same name all hear a message,
// in registration order; receivers may register or unregister while a message is dispatched.
class MessageRouter {
public:
    using Handler = std::function<void(const std::string& text)>;

    // Answers a token for Unregister (never 0).
    static int Register(std::string object, std::string method, Handler handler);
    static void Unregister(int token);

    // A MessageQueue::Dispatcher: answers whether any receiver heard the message.
    static bool Dispatch(const std::string& object, const std::string& method, const std::string& text);
};

}  // namespace engine::interop
