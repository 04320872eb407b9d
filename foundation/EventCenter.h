#pragma once
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Object.h"

// The process-wide event bus: handlers registered under a name are called in registration order
// by every notification of that name, with zero to four typed arguments. A handler may name an
// owner scene object; once the owner is destroyed the bus drops the handler by itself.
//
// Handlers of one name share one signature. A notification calls every handler: one whose
// signature does not fit the arguments, or that fails, is reported and skipped, and the rest
// still run. Main thread only.
class EventCenter {
public:
    // Identifies one registration (for Unregister). 0 is no registration.
    struct Handle {
        int id = 0;
        std::type_index signature = typeid(void);
        explicit operator bool() const { return id != 0; }
    };

    // The argument types are named, not deduced: Register("x", fn) takes no argument,
    // Register<float>("x", fn) one float.
    template <typename... Args>
    static Handle Register(const std::string& id, std::type_identity_t<std::function<void(Args...)>> eventHandle,
                           const engine::Object* owner = nullptr) {
        static_assert(sizeof...(Args) <= 4, "events carry at most four arguments");
        auto holder = std::make_shared<std::function<void(Args...)>>(std::move(eventHandle));
        Entry entry;
        entry.signature = typeid(void(Args...));
        entry.handler = holder;
        entry.hasOwner = owner != nullptr;
        if (owner) entry.owner = engine::Ref<const engine::Object>(owner);
        return RegisterMain(id, std::move(entry));
    }
    // Removes one registration. A handle of another signature than the name's handlers is
    // refused: false and `error` set. An unknown name or handle removes nothing (true).
    static bool Unregister(const std::string& id, Handle eventHandle, std::string* error = nullptr) {
        return UnregisterMain(id, eventHandle, error);
    }
    static bool UnregisterMain(const std::string& id, Handle eventHandle, std::string* error = nullptr);

    // Calls every handler of `id` with the arguments; answers the number of handlers that
    // could not be called (0 when every one ran).
    template <typename... Args>
    static int Notify(const std::string& id, Args... args) {
        static_assert(sizeof...(Args) <= 4, "events carry at most four arguments");
        using Fn = std::function<void(Args...)>;
        return Dispatch(id, typeid(void(Args...)), [&](const std::shared_ptr<void>& handler) {
            (*std::static_pointer_cast<Fn>(handler))(args...);
        });
    }

    static void Clear();

    // How many handlers are registered under `id` (-1 when the name has no entry).
    static int HandlerCount(const std::string& id);

private:
    struct Entry {
        int id = 0;
        std::type_index signature = typeid(void);
        std::shared_ptr<void> handler;
        bool hasOwner = false;
        engine::Ref<const engine::Object> owner;
    };
    struct List {
        std::vector<Entry> entries;
    };

    static Handle RegisterMain(const std::string& id, Entry entry);
    static int Dispatch(const std::string& id, std::type_index signature,
                        const std::function<void(const std::shared_ptr<void>&)>& call);
    static std::map<std::string, List>& Table();
};
