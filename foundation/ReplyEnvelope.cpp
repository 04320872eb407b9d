#include "foundation/ReplyEnvelope.h"

#include "foundation/JsonFields.h"

namespace {
ReplyEnvelope Malformed() {
    ReplyEnvelope env;
    env.message = ReplyEnvelope::kMalformedMessage;
    return env;
}
}  // namespace

ReplyEnvelope ReplyEnvelope::Read(std::string_view text) {
    auto doc = JsonFields::Parse(text);
    if (!doc) return Malformed();
    return FromJson(std::move(*doc));
}

ReplyEnvelope ReplyEnvelope::FromJson(nlohmann::json&& doc) {
    ReplyEnvelope bad = Malformed();
    if (!doc.is_object()) return bad;
    auto codeIt = doc.find(kCodeKey);
    if (codeIt == doc.end() || !codeIt->is_number()) return bad;
    ReplyEnvelope env;
    int32_t code = 0;
    std::string message;
    if (!JsonFields::Read(doc, kCodeKey, code) || !JsonFields::Read(doc, kMessageKey, message)) return bad;
    env.code = code;
    env.message = std::move(message);
    env.wellFormed = true;
    if (code == 0) {
        auto dataIt = doc.find(kDataKey);
        if (dataIt != doc.end()) env.data = std::move(*dataIt);
    }
    return env;
}

std::string ReplyEnvelope::MessageOf(std::string_view text) {
    auto doc = JsonFields::ParseObject(text);
    std::string message;
    if (doc && JsonFields::Read(*doc, kMessageKey, message)) return message;
    return {};
}
