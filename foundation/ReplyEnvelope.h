#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "protocol/Envelope.h"

// The common reply of the reward servers: {"code": int, "message": text?, "data": any}. Reading
// is total: a body that is not such an object reads as a failure with the malformed code, so
// every caller's failure path handles it like any other refusal.
struct ReplyEnvelope {
    static constexpr const char* kCodeKey = wire::kCode;
    static constexpr const char* kMessageKey = wire::kMessage;
    static constexpr const char* kDataKey = wire::kData;
    // Codes of our own, never sent by a server: the body was not an envelope, or the request
    // got no reply at all.
    static constexpr int kMalformedCode = -3;
    static constexpr int kTransportCode = -2;
    static constexpr const char* kMalformedMessage = "malformed reply";

    int code = kMalformedCode;
    std::string message;
    nlohmann::json data;  // null when absent
    // The data member as it stands in the text read (empty when absent or when the code is
    // not 0): a view into that text, valid only as long as the text is.
    std::string_view dataText;
    bool wellFormed = false;

    bool ok() const { return code == wire::kOk; }

    static ReplyEnvelope Read(std::string_view text);
    // The same without building a document of the data (left null): for large replies that are
    // mapped from dataText straight into their records. The whole text is still checked.
    static ReplyEnvelope ReadHead(std::string_view text);
    // The message member of a failure body (a non-200 POST reply); empty when there is none.
    static std::string MessageOf(std::string_view text);
};
