/*
 * Ties message delivery to the world's frame: in the HostMessages phase the queue gets a handler
 * that tries the named scene object, then the router.
 */
#include "engine/interop/MessagePump.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/interop/MessageQueue.h"
#include "engine/interop/MessageRouter.h"

namespace engine::interop {

namespace {
bool DeliverToScene(const std::string& object, const std::string& method, const std::string& text) {
    if (GameObject* go = GameObject::Find(object); go && go->SendMessage(method, text)) return true;
    // Also reached when the object exists but SendMessage answers false.
    return MessageRouter::Dispatch(object, method, text);
}
}  // namespace

MessagePump::MessagePump() {
    hook_ = World::Current().AddFrameHook(World::Phase::HostMessages, [] { MessageQueue::DeliverMessages(DeliverToScene); });
}

MessagePump::~MessagePump() {
    if (World* w = World::CurrentOrNull()) w->RemoveFrameHook(hook_);
}

void MessagePump::EnsureInCurrentWorld() {
    // Service builds one pump per world, so repeated calls add no second hook.
    if (World* w = World::CurrentOrNull()) w->Service<MessagePump>();
}

}  // namespace engine::interop
