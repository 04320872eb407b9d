/*
 * Takes host answers apart into fields and builds answers for the hosts, with one separator
 * character as the only framing. Reading starts in Split, Read then judges the first field, and
 * ReadRecord goes on to parse the first data field as JSON. On the writing side, Join refuses a
 * field that holds the separator and JsonField escapes it, while Success appends its text exactly
 * as given.
 */
#include "sdk/platform/NativeReply.h"

#include "foundation/JsonFields.h"
#include "sdk/platform/NativeProtocol.h"

namespace Zorvik::Marlo::Platform {

namespace {
// Data returns a reference, so an absent field needs an object that outlives the call.
const std::string kEmpty;
}

// Keeps empty fields: "a||b" gives "a", "" and "b". Empty text gives one empty field, so the
// result always has a front element, which Read depends on.
std::vector<std::string> NativeReply::Split(std::string_view text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t bar = text.find(NativeProtocol::FieldSeparator, start);
        if (bar == std::string_view::npos) {
            out.emplace_back(text.substr(start));
            return out;
        }
        out.emplace_back(text.substr(start, bar - start));
        start = bar + 1;
    }
}

NativeReply NativeReply::Read(std::string_view payload, size_t maxData) {
    NativeReply reply;
    reply.fields = Split(payload);
    const std::string& word = reply.fields.front();
    if (word == NativeProtocol::FailureWord) {
        reply.kind = Kind::Failure;
    } else if (word == NativeProtocol::SuccessWord) {
        // With maxData 1, "success|a|b" has two data fields and turns into a failure, while
        // "success|a" stays a success.
        reply.kind = reply.DataCount() > maxData ? Kind::Failure : Kind::Success;
    }
    return reply;
}

NativeReply NativeReply::ReadRecord(std::string_view payload, size_t maxData) {
    NativeReply reply = Read(payload, maxData);
    if (!reply.succeeded()) return reply;
    const std::string& text = reply.Data(0);
    auto json = JsonFields::Parse(text);
    // A bare number or string is valid JSON but no record, so it fails too.
    if (!json || !(json->is_object() || json->is_array())) {
        reply.kind = Kind::Failure;
        return reply;
    }
    reply.record = std::move(*json);
    return reply;
}

// The reference points into fields, so it must not be used after the reply is gone. For
// "success|a", Data(0) is "a" and Data(1) is empty.
const std::string& NativeReply::Data(size_t i) const { return i + 1 < fields.size() ? fields[i + 1] : kEmpty; }

std::optional<std::string> NativeReply::Join(std::initializer_list<std::string_view> fields) {
    std::string out;
    bool first = true;
    for (std::string_view f : fields) {
        if (f.find(NativeProtocol::FieldSeparator) != std::string_view::npos) return std::nullopt;
        if (!first) out += NativeProtocol::FieldSeparator;
        out += f;
        first = false;
    }
    return out;
}

std::optional<std::string> NativeReply::Join(const std::vector<std::string>& fields) {
    std::string out;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].find(NativeProtocol::FieldSeparator) != std::string::npos) return std::nullopt;
        if (i) out += NativeProtocol::FieldSeparator;
        out += fields[i];
    }
    return out;
}

std::string NativeReply::JsonField(const nlohmann::json& value) {
    // The replace handler swaps invalid UTF-8 for the replacement character; the default handler
    // would throw.
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == NativeProtocol::FieldSeparator)
            out += "\\u007c";
        else
            out += c;
    }
    return out;
}

std::string NativeReply::Success(std::string_view field) {
    std::string out = NativeProtocol::SuccessWord;
    out += NativeProtocol::FieldSeparator;
    out += field;
    return out;
}

std::string NativeReply::Failure() { return NativeProtocol::FailureWord; }

}  // namespace Zorvik::Marlo::Platform
