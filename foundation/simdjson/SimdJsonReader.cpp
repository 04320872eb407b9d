// Index of this file:
//   slots       the per-thread parsers and padded buffers, and how a text is loaded into one
//   structure   peeking, objects, arrays, members and elements
//   values      literals, strings, numbers, skipping a value
//   end         the end-of-input check and positions

#include "foundation/simdjson/SimdJsonReader.h"

#include <simdjson.h>

#include <cstring>
#include <memory>
#include <vector>

#include "protocol/JsonDepth.h"

namespace od = simdjson::ondemand;

// ---- slots ----

// The text is read as the only element of an array around it ("[" text "]"): the root value is
// then read like any element, so a scalar at the root is checked as strictly as one inside, and
// anything after the root value shows as a second element or a missing comma.
struct SimdJsonReader::Slot {
    struct Frame {
        bool object = false;
        bool first = true;  // the first item is still to come: no step past the one before
        od::array_iterator elements;
        od::object_iterator members;
    };

    od::parser parser;
    std::string buffer;  // "[" text "]", then the parser's padding
    od::document doc;
    od::value current;
    std::vector<Frame> open;  // the wrapping array, then every container open at the cursor
    bool closed = false;      // the wrapping array was stepped past
    bool clean = false;       // ... and nothing followed it

    // Loads a text; false when it is no JSON text at all (UTF-8, unclosed string, control character).
    bool Load(std::string_view text) {
        size_t length = text.size() + 2;
        if (buffer.size() < length + simdjson::SIMDJSON_PADDING) buffer.resize(length + simdjson::SIMDJSON_PADDING);
        buffer[0] = '[';
        std::memcpy(buffer.data() + 1, text.data(), text.size());
        buffer[length - 1] = ']';
        // A step past the last token reads the first padding byte: a NUL stops it there.
        std::memset(buffer.data() + length, 0, simdjson::SIMDJSON_PADDING);
        open.clear();
        closed = clean = false;
        auto parsed = parser.iterate(simdjson::padded_string_view(buffer.data(), length, buffer.size()));
        if (parsed.error()) return false;
        doc = std::move(parsed.value_unsafe());
        od::array root;
        if (doc.get_array().get(root)) return false;
        od::array_iterator it;
        if (root.begin().get(it)) return false;
        open.push_back(Frame{false, true, it, {}});
        return true;
    }
};

namespace {

// Kept per thread: a reader opened while another is open (a text read out of a reply) takes a
// second slot.
thread_local std::vector<std::unique_ptr<SimdJsonReader::Slot>> freeSlots;

SimdJsonReader::Slot* TakeSlot() {
    if (freeSlots.empty()) return new SimdJsonReader::Slot();
    SimdJsonReader::Slot* slot = freeSlots.back().release();
    freeSlots.pop_back();
    return slot;
}

bool IsWhitespace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

// The text of a string without escapes, between its quotes, from its raw token (the opening quote
// up to the next structural character): the text has been checked (UTF-8, no control characters)
// and means itself, so it needs no decoding. Null data when the string has escapes.
std::string_view PlainText(std::string_view token) {
    size_t n = token.size();
    while (n > 0 && IsWhitespace(token[n - 1])) --n;
    if (n < 2 || token[0] != '"' || token[n - 1] != '"') return {};
    std::string_view text = token.substr(1, n - 2);
    return std::memchr(text.data(), '\\', text.size()) ? std::string_view() : text;
}

// A member's key without escapes, found back from its value: only whitespace, the colon and
// whitespace lie between the key's closing quote and the value. Null data when it has escapes.
std::string_view PlainKey(const char* keyText, const char* value) {
    const char* p = value;
    while (IsWhitespace(p[-1])) --p;
    if (*--p != ':') return {};
    while (IsWhitespace(p[-1])) --p;
    if (*--p != '"' || p < keyText) return {};
    std::string_view key(keyText, static_cast<size_t>(p - keyText));
    for (char c : key)  // keys are short: a loop costs less than a call
        if (c == '\\') return {};
    return key;
}

}  // namespace

SimdJsonReader::SimdJsonReader(std::string_view text) : slot_(TakeSlot()) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        text.remove_prefix(3);
        textOffset_ = 3;
    }
    if (!slot_->Load(text)) {
        Fail();
        return;
    }
    Slot::Frame& wrapper = slot_->open.front();
    wrapper.first = false;
    if (wrapper.elements != wrapper.elements) {
        if ((*wrapper.elements).get(slot_->current)) {
            Fail();
            return;
        }
        haveValue_ = true;
    } else {
        slot_->closed = true;  // no root value: only whitespace, or nothing but trailing text
        const char* ignored = nullptr;
        slot_->clean = slot_->doc.current_location().get(ignored) == simdjson::OUT_OF_BOUNDS;
    }
}

SimdJsonReader::~SimdJsonReader() { freeSlots.emplace_back(slot_); }

bool SimdJsonReader::Fail() {
    failed_ = true;
    haveValue_ = false;
    return false;
}

// ---- structure ----

SimdJsonReader::Type SimdJsonReader::Peek() {
    if (failed_ || !haveValue_) return Type::Invalid;
    peeked_ = true;
    od::json_type type;
    if (slot_->current.type().get(type)) return Type::Invalid;
    switch (type) {
        case od::json_type::object: return Type::Object;
        case od::json_type::array: return Type::Array;
        case od::json_type::string: return Type::String;
        case od::json_type::number: return Type::Number;
        case od::json_type::boolean: return Type::Boolean;
        case od::json_type::null: return Type::Null;
    }
    return Type::Invalid;
}

bool SimdJsonReader::Begin(bool object) {
    if (failed_ || !haveValue_) return Fail();
    auto& open = slot_->open;
    if (open.size() > wire::kMaxJsonDepth) return Fail();  // open[0] is the wrapping array
    Slot::Frame frame;
    frame.object = object;
    if (object) {
        od::object members;
        if (slot_->current.get_object().get(members) || members.begin().get(frame.members)) return Fail();
    } else {
        od::array elements;
        if (slot_->current.get_array().get(elements) || elements.begin().get(frame.elements)) return Fail();
    }
    open.push_back(frame);
    return Consumed(false);
}

bool SimdJsonReader::BeginObject() { return Begin(true); }
bool SimdJsonReader::BeginArray() { return Begin(false); }

bool SimdJsonReader::NextMember(std::string_view& key) {
    if (failed_ || haveValue_ || slot_->open.size() < 2) return Fail();
    Slot::Frame& frame = slot_->open.back();
    if (!frame.object) return Fail();
    if (!frame.first) ++frame.members;
    frame.first = false;
    Consumed(false);
    if (!(frame.members != frame.members)) {  // the object's end, consumed
        slot_->open.pop_back();
        return false;
    }
    auto member = *frame.members;
    if (member.error()) return Fail();
    od::field& field = member.value_unsafe();
    key = PlainKey(field.key().raw(), field.value().raw_json_token().data());
    if (!key.data() && field.unescaped_key().get(key)) return Fail();
    slot_->current = std::move(field.value());
    haveValue_ = true;
    return true;
}

bool SimdJsonReader::NextElement() {
    // The wrapping array (open[0]) is stepped only by the constructor and AtEnd.
    if (failed_ || haveValue_ || slot_->open.size() < 2) return Fail();
    Slot::Frame& frame = slot_->open.back();
    if (frame.object) return Fail();
    if (!frame.first) ++frame.elements;
    frame.first = false;
    Consumed(false);
    if (!(frame.elements != frame.elements)) {
        slot_->open.pop_back();
        return false;
    }
    if ((*frame.elements).get(slot_->current)) return Fail();
    haveValue_ = true;
    return true;
}

// ---- values ----

bool SimdJsonReader::Consumed(bool scalar) {
    haveValue_ = false;
    peeked_ = false;
    scalarRead_ = scalar;
    return true;
}

bool SimdJsonReader::ReadNull() {
    if (failed_ || !haveValue_) return Fail();
    bool null = false;
    if (slot_->current.is_null().get(null) || !null) return Fail();
    return Consumed(true);
}

bool SimdJsonReader::ReadBool(bool& out) {
    if (failed_ || !haveValue_) return Fail();
    bool value = false;
    if (slot_->current.get_bool().get(value)) return Fail();
    out = value;
    return Consumed(true);
}

bool SimdJsonReader::StringText(std::string_view& text) {
    if (failed_ || !haveValue_) return Fail();
    od::value& v = slot_->current;
    text = PlainText(v.raw_json_token());
    if (text.data()) {
        od::raw_json_string steppedOver;
        if (v.get_raw_json_string().get(steppedOver)) return Fail();
    } else if (v.get_string().get(text)) {
        return Fail();
    }
    return Consumed(true);
}

bool SimdJsonReader::ReadString(std::string& out) {
    std::string_view text;
    if (!StringText(text)) return false;
    out.assign(text);
    return true;
}

bool SimdJsonReader::ReadNumber(Number& out) {
    if (failed_ || !haveValue_) return Fail();
    od::value& v = slot_->current;
    Number num;
    num.isNegative = v.raw_json_token()[0] == '-';
    // Each kind is read by its own parser (the library's all-kinds number reader loses long
    // fractions): most numbers in replies are small integers, so those are tried first.
    int64_t i = 0;
    uint64_t u = 0;
    if (v.get_int64().get(i) == simdjson::SUCCESS) {
        num.isInteger = true;
        num.magnitude = num.isNegative ? 0 - static_cast<uint64_t>(i) : static_cast<uint64_t>(i);
    } else if (!num.isNegative && v.get_uint64().get(u) == simdjson::SUCCESS) {
        num.isInteger = true;
        num.magnitude = u;
    }
    if (num.isInteger) {
        num.value = num.isNegative ? -static_cast<double>(num.magnitude) : static_cast<double>(num.magnitude);
    } else if (v.get_double().get(num.value)) {
        // An integer past 64 bits is read as a double, as the JSON library does; anything else is no number.
        return Fail();
    }
    out = num;
    return Consumed(true);
}

namespace {

// Reads one value and everything in it, checking each part as the typed reads do, with
// `depth` containers already open around it. The depth limit bounds the recursion.
bool SkipValue(od::value& value, size_t depth) {
    od::json_type type;
    if (value.type().get(type)) return false;
    switch (type) {
        case od::json_type::object: {
            od::object members;
            if (depth >= wire::kMaxJsonDepth || value.get_object().get(members)) return false;
            for (auto&& member : members) {
                od::field field;
                if (std::move(member).get(field)) return false;
                std::string_view key = PlainKey(field.key().raw(), field.value().raw_json_token().data());
                if (!key.data() && field.unescaped_key().get(key)) return false;
                if (!SkipValue(field.value(), depth + 1)) return false;
            }
            return true;
        }
        case od::json_type::array: {
            od::array elements;
            if (depth >= wire::kMaxJsonDepth || value.get_array().get(elements)) return false;
            for (auto&& element : elements) {
                od::value item;
                if (std::move(element).get(item) || !SkipValue(item, depth + 1)) return false;
            }
            return true;
        }
        case od::json_type::string: {
            std::string_view text = PlainText(value.raw_json_token());
            if (text.data()) {
                od::raw_json_string steppedOver;
                return value.get_raw_json_string().get(steppedOver) == simdjson::SUCCESS;
            }
            return value.get_string().get(text) == simdjson::SUCCESS;
        }
        case od::json_type::number: {
            double ignored = 0;  // every number the typed read takes, a double takes too
            return value.get_double().get(ignored) == simdjson::SUCCESS;
        }
        case od::json_type::boolean: {
            bool ignored = false;
            return value.get_bool().get(ignored) == simdjson::SUCCESS;
        }
        case od::json_type::null: {
            bool null = false;
            return value.is_null().get(null) == simdjson::SUCCESS && null;
        }
    }
    return false;
}

}  // namespace

bool SimdJsonReader::Skip() {
    if (failed_ || !haveValue_) return Fail();
    od::json_type type;
    bool scalar = slot_->current.type().get(type) == simdjson::SUCCESS && type != od::json_type::object &&
                  type != od::json_type::array;
    if (!SkipValue(slot_->current, slot_->open.size() - 1)) return Fail();  // open[0] wraps the text
    return Consumed(scalar);
}

// ---- end ----

bool SimdJsonReader::AtEnd() {
    if (failed_ || haveValue_) return false;
    if (!slot_->closed) {
        if (slot_->open.size() != 1) return false;
        Slot::Frame& wrapper = slot_->open.front();
        if (!wrapper.first) ++wrapper.elements;
        slot_->closed = true;
        const char* ignored = nullptr;
        slot_->clean = !(wrapper.elements != wrapper.elements) &&
                       slot_->doc.current_location().get(ignored) == simdjson::OUT_OF_BOUNDS;
        Consumed(false);
    }
    return slot_->clean;
}

size_t SimdJsonReader::position() {
    const char* base = slot_->buffer.data() + 1;  // the text's first byte
    auto offset = [&](const char* at) { return static_cast<size_t>(at - base) + textOffset_; };
    if (failed_) return 0;
    if (peeked_ && haveValue_) return offset(slot_->current.raw_json_token().data());
    if (scalarRead_) {
        // The raw token runs to the next structural character: trim the whitespace before it.
        std::string_view raw = slot_->current.raw_json_token();
        size_t n = raw.size();
        while (n > 0 && IsWhitespace(raw[n - 1])) --n;
        return offset(raw.data() + n);
    }
    const char* next = nullptr;
    if (slot_->doc.current_location().get(next)) return offset(base + slot_->buffer.size());
    while (next > base && IsWhitespace(next[-1])) --next;
    return offset(next);
}
