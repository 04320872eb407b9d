/*
 * Each scripted answer becomes a handler on the recording bridge class, which runs when the code
 * under test calls that method. Success, failure and malformed answers differ only in the text
 * they build: all go through AnswerRaw, which takes the callback id from the call and queues
 * messages with Reply. ReplyTo uses the same Reply later, for an id found in the recorded calls.
 */
#include "tests/support/ScriptedHost.h"

#include "engine/interop/MessageQueue.h"
#include "engine/interop/ObjectHandle.h"
#include "engine/interop/Registry.h"
#include "sdk/platform/NativeProtocol.h"

namespace engine::test {

using Zorvik::Marlo::Platform::NativeProtocol;
using engine::interop::Args;

ScriptedHost::ScriptedHost()
    : bridge_(engine::interop::RecordingClass::Install(NativeProtocol::UtilsClassName)),
      activity_(engine::interop::RecordingClass::Install(NativeProtocol::ActivityClassName)) {
    activity_->SetStatic(NativeProtocol::ActivityField, engine::interop::ObjectHandle{ActivityId});
}

ScriptedHost::~ScriptedHost() {
    using engine::interop::Registry;
    // A class registered under this name since then is left in place; only this host's own
    // registration is removed.
    if (Registry::FindClass(NativeProtocol::UtilsClassName) == bridge_)
        Registry::UnregisterClass(NativeProtocol::UtilsClassName);
    if (Registry::FindClass(NativeProtocol::ActivityClassName) == activity_)
        Registry::UnregisterClass(NativeProtocol::ActivityClassName);
}

std::string ScriptedHost::IdOf(const Args& args) {
    if (args.empty()) return {};
    // A last argument that is not text gives an empty id, the same result as a call without
    // arguments.
    const auto* text = std::get_if<std::string>(&args.back());
    return text ? *text : std::string();
}

// An absent payload and an empty one differ: id "7" is sent as "7" for the first and "7|" for the
// second.
void ScriptedHost::Reply(const std::string& id, const std::optional<std::string>& payload) {
    engine::interop::MessageQueue::SendMessage(NativeProtocol::HostObjectName, NativeProtocol::CallbackMethod,
                                               payload ? id + NativeProtocol::FieldSeparator + *payload : id);
}

void ScriptedHost::AnswerSuccess(const std::string& method, std::vector<std::string> fields) {
    std::string payload = NativeProtocol::SuccessWord;
    // The separator goes before each field, so no fields leave the bare success word, while {"a",
    // "b"} gives "success|a|b".
    for (const auto& f : fields) payload += NativeProtocol::FieldSeparator + f;
    AnswerRaw(method, {payload});
}

void ScriptedHost::AnswerFailure(const std::string& method) { AnswerRaw(method, {NativeProtocol::FailureWord}); }

void ScriptedHost::AnswerRaw(const std::string& method, std::vector<std::string> payloads) {
    // The handler owns the payloads because it runs after this function has returned. An empty
    // list sends nothing.
    bridge_->On(method).Invoke([payloads = std::move(payloads)](const Args& args) {
        std::string id = IdOf(args);
        for (const auto& p : payloads) Reply(id, p);
    });
}

void ScriptedHost::AnswerMalformed(const std::string& method) {
    AnswerRaw(method, {std::string(NativeProtocol::SuccessWord) + NativeProtocol::FieldSeparator + "{\"coin\":"});
}

void ScriptedHost::NoAnswer(const std::string& method) {
    bridge_->On(method).Invoke([] {});
}

void ScriptedHost::HostError(const std::string& method, const std::string& error) {
    bridge_->On(method).Fail(error);
}

void ScriptedHost::AnswerValue(const std::string& method, engine::interop::Value value) {
    bridge_->On(method).Return(std::move(value));
}

std::optional<std::string> ScriptedHost::LastId(const std::string& method) const {
    auto call = bridge_->LastCall(method);
    if (!call) return std::nullopt;
    return IdOf(*call);
}

// The result tells only whether a call was found. A call whose last argument is not text still
// counts, and is answered with an empty id.
bool ScriptedHost::ReplyTo(const std::string& method, const std::optional<std::string>& payload) {
    auto id = LastId(method);
    if (!id) return false;
    Reply(*id, payload);
    return true;
}

}  // namespace engine::test
