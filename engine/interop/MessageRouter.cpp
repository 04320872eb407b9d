#include "engine/interop/MessageRouter.h"

#include <map>
#include <vector>

#include "engine/core/Statics.h"

namespace engine::interop {

namespace {

struct Receiver {
    std::string object;
    std::string method;
    MessageRouter::Handler handler;
};

struct RouterState {
    std::map<int, Receiver> receivers;  // by token, which is registration order
    int nextToken = 1;
};

RouterState& State() {
    // Never destroyed: objects with static lifetime may still call in while the process exits.
    static auto* state = new RouterState();
    return *state;
}

engine::StaticReset resetRouter([] {
    auto& s = State();
    // Tokens keep counting, so a stale token from before the reset matches nothing.
    s.receivers.clear();
});

}  // namespace

int MessageRouter::Register(std::string object, std::string method, Handler handler) {
    auto& s = State();
    int token = s.nextToken++;
    s.receivers.emplace(token, Receiver{std::move(object), std::move(method), std::move(handler)});
    return token;
}

void MessageRouter::Unregister(int token) { State().receivers.erase(token); }

bool MessageRouter::Dispatch(const std::string& object, const std::string& method, const std::string& text) {
    auto& s = State();
    std::vector<int> matching;
    for (const auto& [token, r] : s.receivers)
        if (r.object == object && r.method == method && r.handler) matching.push_back(token);
    bool heard = false;
    for (int token : matching) {
        auto it = s.receivers.find(token);
        if (it == s.receivers.end()) continue;  // unregistered by an earlier receiver
        // A copy: the handler may unregister itself while it runs.
        Handler handler = it->second.handler;
        handler(text);
        heard = true;
    }
    return heard;
}

}  // namespace engine::interop
