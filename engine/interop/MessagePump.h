#pragma once

namespace engine::interop {

// Delivers host-to-engine messages at the start of every frame while its World lives: to the
// active scene object of that name (its components' ReceiveMessage), else to a MessageRouter
// receiver. Whoever talks to the host (the native bridge) makes sure it exists.
class MessagePump {
public:
    MessagePump();
    ~MessagePump();
    MessagePump(const MessagePump&) = delete;
    MessagePump& operator=(const MessagePump&) = delete;

    static void EnsureInCurrentWorld();

private:
    int hook_;
};

}  // namespace engine::interop
