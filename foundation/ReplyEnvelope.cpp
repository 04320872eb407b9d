/*
 * Reads a server reply in one pass over its text, noting where the data member stands instead of
 * building it. Read is ReadHead plus a parse of that slice, and text that breaks the envelope's
 * shape comes back as one common malformed value.
 */
#include "foundation/ReplyEnvelope.h"

#include "foundation/JsonFields.h"

namespace {
ReplyEnvelope Malformed() {
    ReplyEnvelope env;
    env.message = ReplyEnvelope::kMalformedMessage;
    return env;
}
}  // namespace

ReplyEnvelope ReplyEnvelope::ReadHead(std::string_view text) {
    JsonReader r(text);
    if (r.Peek() != JsonReader::Type::Object) return Malformed();
    r.BeginObject();
    // A member named twice counts as its last occurrence, as in a parsed document.
    bool hasCode = false;
    int32_t code = 0;
    bool messageOk = true;
    std::string message;
    std::string_view data;
    std::string_view key;
    while (r.NextMember(key)) {
        if (key == kCodeKey) {
            // A code that is not a number counts as absent, so {"code":"0"} reads as malformed and
            // not as success.
            hasCode = r.Peek() == JsonReader::Type::Number;
            hasCode ? JsonFields::Read(r, code) : r.Skip();
        } else if (key == kMessageKey) {
            message.clear();
            messageOk = r.Peek() == JsonReader::Type::String || r.Peek() == JsonReader::Type::Null;
            messageOk ? JsonFields::Read(r, message) : r.Skip();
        } else if (key == kDataKey) {
            r.Peek();
            size_t start = r.position();
            r.Skip();
            data = text.substr(start, r.position() - start);
        } else {
            r.Skip();
        }
    }
    // AtEnd refuses text after the closing brace. A missing message is accepted, since messageOk
    // starts out true.
    if (!r.ok() || !r.AtEnd() || !hasCode || !messageOk) return Malformed();
    ReplyEnvelope env;
    env.code = code;
    env.message = std::move(message);
    env.wellFormed = true;
    // The data of a refusal is dropped, so Read has nothing to parse for it.
    if (code == 0) env.dataText = data;
    return env;
}

ReplyEnvelope ReplyEnvelope::Read(std::string_view text) {
    ReplyEnvelope env = ReadHead(text);
    if (!env.dataText.empty()) {
        auto data = JsonFields::Parse(env.dataText);
        if (!data) return Malformed();
        env.data = std::move(*data);
    }
    return env;
}

std::string ReplyEnvelope::MessageOf(std::string_view text) {
    auto doc = JsonFields::ParseObject(text);
    std::string message;
    if (doc && JsonFields::Read(*doc, kMessageKey, message)) return message;
    return {};
}
