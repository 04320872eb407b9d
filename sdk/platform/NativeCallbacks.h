#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/StaticInstance.h"

namespace Zorvik::Marlo::Platform {

// The table of native callbacks: every bridge operation that expects a later answer binds its
// callback here and hands the id to the host; the host answers with one message
// "<id>|<payload>" to the persistent host object's SDKCallBack entry.
//
// The persistent host component (SDKGaming) keeps no table of its own: its bindCallBack and
// SDKCallBack forward here. The table also hears SDKCallBack messages itself (through the
// interop message router) when no scene object takes them, so the bridge works before the
// host object exists and in tests without one; a scene object that handles the message
// takes it first, so no answer is delivered twice.
//
// Entries live until their answer: a one-shot entry is dropped after its first answer, a
// kept entry (an advert play, which answers once per advert event) until its last.
class NativeCallbacks {
public:
    using Callback = std::function<void(const std::string&)>;
    // Whether this answer is the entry's last.
    using IsLastAnswer = std::function<bool(const std::string& payload)>;

    static NativeCallbacks& Instance();

    // Binds a one-shot callback; answers its id ("1", "2", ...).
    std::string bindCallBack(Callback callback);
    // Binds a callback that stays until an answer for which isLast is true.
    std::string bindCallBack(Callback callback, IsLastAnswer isLast);

    // The entry of every native reply: "<id>" or "<id>|<payload>". The payload is everything
    // after the first '|', handed on whole: a reply whose record was broken by a stray '|'
    // keeps its extra fields, so its consumer sees it fail to parse instead of reading a
    // silently shortened record.
    void SDKCallBack(const std::string& message);

    // Queues "<id>|<payload>" as if the host had answered; it arrives with the next host
    // messages, never inside the caller's call.
    static void AnswerLater(const std::string& id, const std::string& payload);

    bool IsPending(const std::string& id) const { return callbacks_.count(id) > 0; }
    size_t PendingCount() const { return callbacks_.size(); }
    int32_t lastCallbackId() const { return lastCallbackId_; }

    NativeCallbacks(const NativeCallbacks&) = delete;
    NativeCallbacks& operator=(const NativeCallbacks&) = delete;
    ~NativeCallbacks();

private:
    friend class engine::StaticInstance<NativeCallbacks>;
    NativeCallbacks();

    struct Entry {
        Callback callback;
        IsLastAnswer isLast;  // empty: one-shot
    };

    using Table = std::map<std::string, Entry>;
    // Drops an answered entry, keeping its node for the next binding: a report a minute then
    // binds and answers without a heap allocation.
    void Drop(Table::iterator it);

    Table callbacks_;
    std::vector<Table::node_type> spareNodes_;
    int32_t lastCallbackId_ = 0;
    int routerToken_ = 0;
};

}  // namespace Zorvik::Marlo::Platform
