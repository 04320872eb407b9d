/*
 * Keeps a table from event name to a list of type-erased handlers and runs that list for each
 * notification. The typed templates in the header wrap a handler and record its signature; the
 * code here compares signatures before the wrapped function is cast back. Unregistering matches on
 * ids, and owners are checked during dispatch, so a dead owner's handler stays listed until its
 * name is next notified.
 */
#include "foundation/EventCenter.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace {
// Starts at 1 because 0 marks an empty Handle. Clear does not rewind it, so a handle from before a
// Clear cannot match a later registration.
int& NextId() {
    static int next = 1;
    return next;
}
}  // namespace

std::map<std::string, EventCenter::List>& EventCenter::Table() {
    static std::map<std::string, List> table;
    static engine::StaticReset reset([] { table.clear(); });
    return table;
}

EventCenter::Handle EventCenter::RegisterMain(const std::string& id, Entry entry) {
    auto& list = Table()[id];
    // The first entry stands for the whole list. Once the list is empty, a handler of another
    // signature may start it again.
    if (!list.entries.empty() && list.entries.front().signature != entry.signature) {
        engine::Log::Error("EventCenter: handler for '{}' has another signature than the ones registered", id);
        return Handle{};
    }
    entry.id = NextId()++;
    Handle handle{entry.id, entry.signature};
    list.entries.push_back(std::move(entry));
    return handle;
}

bool EventCenter::UnregisterMain(const std::string& id, Handle eventHandle, std::string* error) {
    auto it = Table().find(id);
    if (it == Table().end()) return true;
    auto& entries = it->second.entries;
    if (!entries.empty() && entries.front().signature != eventHandle.signature) {
        std::string text = "EventCenter: cannot remove a handler of another signature from '" + id + "'";
        engine::Log::Error(text);
        if (error) *error = text;
        return false;
    }
    for (auto e = entries.rbegin(); e != entries.rend(); ++e)
        if (e->id == eventHandle.id) {
            // A reverse iterator's base() points one past its element, so the step forward comes
            // first: for the last of three entries, next(e).base() is index 2.
            entries.erase(std::next(e).base());
            break;
        }
    return true;
}

int EventCenter::Dispatch(const std::string& id, std::type_index signature,
                          const std::function<void(const std::shared_ptr<void>&)>& call) {
    auto it = Table().find(id);
    if (it == Table().end() || it->second.entries.empty()) return 0;
    // A snapshot: handlers may register or remove handlers while this pass runs.
    std::vector<Entry> snapshot = it->second.entries;
    int failures = 0;
    for (auto& entry : snapshot) {
        if (entry.hasOwner && !entry.owner) {
            // Looked up again and matched by id, because earlier handlers may have changed or
            // cleared the live list.
            auto& live = Table()[id].entries;
            for (auto e = live.begin(); e != live.end(); ++e)
                if (e->id == entry.id) {
                    live.erase(e);
                    break;
                }
            engine::Log::Warning("EventCenter: dropped a handler of '{}' whose owner was destroyed", id);
            continue;
        }
        // Must come before the call: Notify casts the void pointer back without any run-time
        // check.
        if (entry.signature != signature) {
            engine::Log::Error("EventCenter: a handler of '{}' does not take the notified arguments", id);
            ++failures;
            continue;
        }
        try {
            call(entry.handler);
        } catch (const std::exception& e) {
            engine::Log::Error("EventCenter: a handler of '{}' failed: {}", id, e.what());
            ++failures;
        } catch (...) {
            engine::Log::Error("EventCenter: a handler of '{}' failed", id);
            ++failures;
        }
    }
    return failures;
}

void EventCenter::Clear() { Table().clear(); }

// Unregistering leaves the emptied list in the table, so such a name answers 0, not -1.
int EventCenter::HandlerCount(const std::string& id) {
    auto it = Table().find(id);
    return it == Table().end() ? -1 : static_cast<int>(it->second.entries.size());
}
