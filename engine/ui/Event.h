#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine::ui {

// A list of listeners called in the order they were added. Listeners may add or remove
// listeners (or replace the whole event object) while it is being invoked: an invocation runs
// over the listeners present when it began, skipping any removed since.
// Copying an event copies its listeners (with their ids); the copies are independent.
template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(const Event& other) { CopyFrom(other); }
    Event& operator=(const Event& other) {
        if (this != &other) {
            entries_.clear();
            CopyFrom(other);
        }
        return *this;
    }
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    // Returns an id for RemoveListener (ids start at 1 and are never reused by this event).
    int AddListener(Listener fn) {
        auto e = std::make_shared<Entry>();
        e->id = nextId_++;
        e->fn = std::move(fn);
        entries_.push_back(std::move(e));
        return entries_.back()->id;
    }
    // Unknown ids are ignored.
    void RemoveListener(int id) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if ((*it)->id == id) {
                (*it)->removed = true;
                entries_.erase(it);
                return;
            }
    }
    void RemoveAllListeners() {
        for (auto& e : entries_) e->removed = true;
        entries_.clear();
    }
    int listenerCount() const { return static_cast<int>(entries_.size()); }

    void Invoke(Args... args) {
        // Snapshot: `this` may be replaced or destroyed by a listener, so only the copy is used.
        auto snapshot = entries_;
        for (auto& e : snapshot)
            if (!e->removed && e->fn) e->fn(args...);
    }

private:
    struct Entry {
        int id = 0;
        Listener fn;
        bool removed = false;
    };
    void CopyFrom(const Event& other) {
        for (auto& e : other.entries_) {
            auto c = std::make_shared<Entry>();
            c->id = e->id;
            c->fn = e->fn;
            entries_.push_back(std::move(c));
        }
        nextId_ = other.nextId_;
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    int nextId_ = 1;
};

}  // namespace engine::ui
