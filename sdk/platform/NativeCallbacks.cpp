#include "sdk/platform/NativeCallbacks.h"

#include <fmt/format.h>

#include <cctype>
#include <limits>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/StaticInstance.h"
#include "engine/interop/MessagePump.h"
#include "engine/interop/MessageQueue.h"
#include "engine/interop/MessageRouter.h"
#include "sdk/platform/NativeProtocol.h"

namespace Zorvik::Marlo::Platform {

namespace {

// Answered entries whose nodes are kept for new bindings.
constexpr size_t kSpareNodes = 8;

// A short word (an id, a reply word, an advert event) may be logged; anything else could be
// a record or a header and is described by its length only.
bool IsLoggableWord(const std::string& text) {
    if (text.empty() || text.size() > 32) return false;
    for (unsigned char c : text)
        if (!std::isalnum(c) && c != '_' && c != '-' && c != '.') return false;
    return true;
}

std::string Describe(const std::string& text) {
    return IsLoggableWord(text) ? text : fmt::format("<{} chars>", text.size());
}

}  // namespace

NativeCallbacks& NativeCallbacks::Instance() { return engine::StaticInstance<NativeCallbacks>::Get(); }

NativeCallbacks::NativeCallbacks() {
    routerToken_ = engine::interop::MessageRouter::Register(
        NativeProtocol::HostObjectName, NativeProtocol::CallbackMethod,
        [this](const std::string& text) { SDKCallBack(text); });
}

NativeCallbacks::~NativeCallbacks() { engine::interop::MessageRouter::Unregister(routerToken_); }

std::string NativeCallbacks::bindCallBack(Callback callback) { return bindCallBack(std::move(callback), {}); }

std::string NativeCallbacks::bindCallBack(Callback callback, IsLastAnswer isLast) {
    // Answers arrive as host messages; make sure this world delivers them.
    engine::interop::MessagePump::EnsureInCurrentWorld();
    do {
        lastCallbackId_ = lastCallbackId_ == std::numeric_limits<int32_t>::max() ? 1 : lastCallbackId_ + 1;
    } while (callbacks_.count(std::to_string(lastCallbackId_)));
    std::string id = std::to_string(lastCallbackId_);
    if (spareNodes_.empty()) {
        callbacks_[id] = Entry{std::move(callback), std::move(isLast)};
    } else {
        Table::node_type node = std::move(spareNodes_.back());
        spareNodes_.pop_back();
        node.key() = id;
        node.mapped().callback = std::move(callback);
        node.mapped().isLast = std::move(isLast);
        callbacks_.insert(std::move(node));
    }
    return id;
}

void NativeCallbacks::Drop(Table::iterator it) {
    Table::node_type node = callbacks_.extract(it);
    // Nothing of the answered callback is kept alive.
    node.mapped().callback = nullptr;
    node.mapped().isLast = nullptr;
    if (spareNodes_.size() < kSpareNodes) spareNodes_.push_back(std::move(node));
}

void NativeCallbacks::SDKCallBack(const std::string& message) {
    size_t bar = message.find(NativeProtocol::FieldSeparator);
    std::string id = message.substr(0, bar);
    std::string payload = bar == std::string::npos ? std::string() : message.substr(bar + 1);
    // The payload may hold the login record or the advert header: log its shape only.
    size_t next = payload.find(NativeProtocol::FieldSeparator);
    std::string word = payload.substr(0, next);
    size_t fieldCount = 1;
    for (char c : payload) fieldCount += c == NativeProtocol::FieldSeparator;
    engine::Log::Info("native reply: id {}, {} {} field(s), {} chars", Describe(id), Describe(word), fieldCount,
                      payload.size());

    auto it = callbacks_.find(id);
    if (it == callbacks_.end()) {
        engine::Log::Error("native reply: no callback for id {}", Describe(id));
        return;
    }
    // Dropped (or kept) before the call: the callback may bind new entries or be answered
    // again from inside.
    Callback callback;
    if (!it->second.isLast || it->second.isLast(payload)) {
        callback = std::move(it->second.callback);
        Drop(it);
    } else {
        callback = it->second.callback;
    }
    if (callback) callback(payload);
}

void NativeCallbacks::AnswerLater(const std::string& id, const std::string& payload) {
    engine::interop::MessagePump::EnsureInCurrentWorld();
    engine::interop::MessageQueue::SendMessage(NativeProtocol::HostObjectName, NativeProtocol::CallbackMethod,
                                               id + NativeProtocol::FieldSeparator + payload);
}

}  // namespace Zorvik::Marlo::Platform
