#pragma once
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/interop/RecordingClass.h"
#include "engine/interop/Value.h"

namespace engine::test {

// A native host for tests: registers a recording class as the host's bridge class (and the
// activity class with its activity field), so the native bridge runs against it unchanged.
// Each test chooses per operation what the host does with a reply operation's callback id:
//     host.AnswerSuccess("SDKInit", {loginJson, header});   // "<id>|success|<json>|<header>"
//     host.AnswerFailure("GetUserCoinInfo");                // "<id>|fail"
//     host.AnswerRaw("PlayAd", {"loadShow", "close"});      // one message per text
//     host.AnswerMalformed("GetUserCoinInfo");              // "<id>|success|{\"coin\":"
//     host.HostError("ReportEvent");                        // the call itself fails
//     host.NoAnswer("LoginAgain");                          // the id stays pending
// Answers are queued as host messages to the persistent host object and so arrive with the
// next frame, as a real host's would. Value operations are scripted through recording().
class ScriptedHost {
public:
    // The handle the activity field holds.
    static constexpr const char* ActivityId = "scripted-activity";

    ScriptedHost();
    ~ScriptedHost();
    ScriptedHost(const ScriptedHost&) = delete;
    ScriptedHost& operator=(const ScriptedHost&) = delete;

    // Reply operations (the callback id is the call's last argument).
    void AnswerSuccess(const std::string& method, std::vector<std::string> fields = {});
    void AnswerFailure(const std::string& method);
    // Each text is sent as one payload after the id, exactly as given (malformed ones too).
    void AnswerRaw(const std::string& method, std::vector<std::string> payloads);
    // The success word with a record that does not parse.
    void AnswerMalformed(const std::string& method);
    void NoAnswer(const std::string& method);
    void HostError(const std::string& method, const std::string& error = "host error");

    // Value operations.
    void AnswerValue(const std::string& method, engine::interop::Value value);

    // The callback id passed with the latest call of the method; nothing before any call.
    std::optional<std::string> LastId(const std::string& method) const;
    // Queues "<id>|<payload>" (or just "<id>" for an absent payload) to the host object.
    static void Reply(const std::string& id, const std::optional<std::string>& payload);
    // The same for the latest call of the method; false when it was never called.
    bool ReplyTo(const std::string& method, const std::optional<std::string>& payload);

    engine::interop::RecordingClass& recording() { return *bridge_; }
    std::vector<engine::interop::Args> CallsTo(const std::string& method) const { return bridge_->CallsTo(method); }
    std::optional<engine::interop::Args> LastCall(const std::string& method) const {
        return bridge_->LastCall(method);
    }

    // The last argument of a call as text (the id of a reply operation).
    static std::string IdOf(const engine::interop::Args& args);

private:
    std::shared_ptr<engine::interop::RecordingClass> bridge_;
    std::shared_ptr<engine::interop::RecordingClass> activity_;
};

}  // namespace engine::test
