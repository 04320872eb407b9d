/*
 * Turns JSON into typed fields in two ways: from a parsed document, looking a member up by key,
 * and straight from text, where a JsonReader already stands at the value. Both ways share one
 * rule: null leaves a scalar or list field as it was and succeeds, while a value of the wrong type
 * fails. In the document readers Member finds the value and the caller judges its type; in the
 * text readers a failure is also latched in the reader, so the record around it fails too.
 * Integers from both sides meet in NumberToInt, which alone decides what fits. Separately, maps of
 * texts are written and recognised in one compact form, with a fast path for plain ASCII.
 */
#include "foundation/JsonFields.h"

#include <cmath>
#include <limits>

#include "protocol/JsonDepth.h"

namespace JsonFields {

std::optional<Json> Parse(std::string_view text) {
    // Runs before the library sees the text, so refused input costs no document. The last argument
    // of parse turns exceptions off: malformed text comes back as a discarded value instead.
    if (!wire::JsonTextAdmissible(text)) return std::nullopt;
    auto j = Json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded()) return std::nullopt;
    return j;
}

std::optional<Json> ParseObject(std::string_view text) {
    auto j = Parse(text);
    if (!j || !j->is_object()) return std::nullopt;
    return j;
}

// Bytes are taken as unsigned so that those from 0x80 up compare above 0x7e instead of turning
// negative. An empty text is plain.
bool IsPlainText(std::string_view text) {
    for (unsigned char c : text)
        if (c < 0x20 || c > 0x7e || c == '"' || c == '\\') return false;
    return true;
}

void AppendTextObject(std::string& out, const std::map<std::string, std::string>& members) {
    bool plain = true;
    // One key or value that is not plain sends the whole map through the library; the two ways are
    // never mixed in one object.
    for (const auto& [key, value] : members) plain = plain && IsPlainText(key) && IsPlainText(value);
    if (!plain) {
        // With the replace handler, invalid UTF-8 becomes a replacement character; the default
        // handler would throw.
        out += Json(members).dump(-1, ' ', false, Json::error_handler_t::replace);
        return;
    }
    // {a: 1, b: 2} becomes {"a":"1","b":"2"}. The map iterates in key order, which is the order
    // IsPlainTextObject demands.
    out += '{';
    bool first = true;
    for (const auto& [key, value] : members) {
        if (!first) out += ',';
        first = false;
        out += '"';
        out += key;
        out += "\":\"";
        out += value;
        out += '"';
    }
    out += '}';
}

bool IsPlainTextObject(std::string_view text) {
    // A quoted plain text at `at`; its content in `content`.
    auto quoted = [&](size_t& at, std::string_view& content) {
        if (at >= text.size() || text[at] != '"') return false;
        // Takes the next quote as the closing one without looking for escapes. That holds because
        // an escaped quote leaves its backslash inside content, which IsPlainText then refuses.
        size_t end = text.find('"', at + 1);
        if (end == std::string_view::npos) return false;
        content = text.substr(at + 1, end - at - 1);
        at = end + 1;
        return IsPlainText(content);
    };
    // The size test comes first because front and back need a text that is not empty.
    if (text.size() < 2 || text.front() != '{' || text.back() != '}') return false;
    if (text.size() == 2) return true;
    size_t at = 1;
    std::string_view previous;
    bool first = true;
    while (true) {
        std::string_view key, value;
        if (!quoted(at, key)) return false;
        // Strictly less refuses a repeated key as well as one out of order, since writing the map
        // again would change either.
        if (!first && !(previous < key)) return false;
        if (at >= text.size() || text[at++] != ':') return false;
        if (!quoted(at, value)) return false;
        previous = key;
        first = false;
        // The last character is known to be '}', so a closing quote lies before it and `at` is at
        // most its index. In {"a":"b"}, 9 characters long, `at` is 8 after the value and the
        // object is complete.
        if (at == text.size() - 1) return true;
        if (text[at++] != ',') return false;
    }
}

namespace {
// Absent, null and "obj is not an object" all give nullptr; callers return obj.is_object() to tell
// the first two, which succeed, from the last. The pointer refers into obj and lives no longer
// than it.
const Json* Member(const Json& obj, const char* key) {
    if (!obj.is_object()) return nullptr;
    auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) return nullptr;
    return &*it;
}

// An integer read into Int when it fits; 12.0 is an integer written as a float by some servers,
// 12.5 is not.
template <typename Int>
bool NumberToInt(const JsonReader::Number& n, Int& out) {
    using Limits = std::numeric_limits<Int>;
    if (n.isInteger) {
        if (!n.isNegative) {
            if (n.magnitude > static_cast<uint64_t>(Limits::max())) return false;
            out = static_cast<Int>(n.magnitude);
            return true;
        }
        // |min| is max + 1; magnitude - 1 fits Int whenever the value does.
        if (n.magnitude == 0) {
            // The reader reports "-0" as negative with magnitude 0, and subtracting 1 from that
            // would wrap around.
            out = 0;
            return true;
        }
        if (n.magnitude - 1 > static_cast<uint64_t>(Limits::max())) return false;
        // For int32_t and -2147483648: magnitude - 1 is 2147483647, negated -2147483647, and the
        // last - 1 reaches the minimum without overflowing on the way.
        out = static_cast<Int>(-static_cast<Int>(n.magnitude - 1) - 1);
        return true;
    }
    double d = n.value;
    // max + 1 is a power of two, exact as a double.
    const double upper = static_cast<double>(Limits::max() / 2 + 1) * 2.0;
    // Must come before the cast, as converting a double outside Int's range is undefined. Written
    // as a negation so that NaN is refused too.
    if (!(d >= static_cast<double>(Limits::min()) && d < upper)) return false;
    if (d != std::trunc(d)) return false;
    out = static_cast<Int>(d);
    return true;
}

// Brings a document number into the reader's form, so both sides share NumberToInt. Unsigned is
// tested first because is_number_integer is true for unsigned values as well.
JsonReader::Number NumberOf(const Json& m) {
    JsonReader::Number n;
    n.value = m.get<double>();
    if (m.is_number_unsigned()) {
        n.isInteger = true;
        n.magnitude = m.get<uint64_t>();
    } else if (m.is_number_integer()) {
        auto v = m.get<int64_t>();
        n.isInteger = true;
        n.isNegative = v < 0;
        // Negating INT64_MIN directly would overflow; v + 1 is negated instead and the 1 added
        // back as unsigned.
        n.magnitude = n.isNegative ? static_cast<uint64_t>(-(v + 1)) + 1 : static_cast<uint64_t>(v);
    }
    return n;
}

template <typename Int>
bool ReadInt(const Json& obj, const char* key, Int& out) {
    const Json* m = Member(obj, key);
    if (!m) return obj.is_object();
    return m->is_number() && NumberToInt(NumberOf(*m), out);
}

template <typename Int>
bool ReadInt(JsonReader& r, Int& out) {
    if (r.Peek() == JsonReader::Type::Null) return r.ReadNull();
    JsonReader::Number n;
    if (r.Peek() != JsonReader::Type::Number || !r.ReadNumber(n)) return r.Fail();
    // A number that does not fit, or has a fraction, fails the reader just as a wrong type does.
    return NumberToInt(n, out) || r.Fail();
}
}  // namespace

bool Read(const Json& obj, const char* key, std::string& out) {
    const Json* m = Member(obj, key);
    if (!m) return obj.is_object();
    if (!m->is_string()) return false;
    out = m->get<std::string>();
    return true;
}

bool Read(const Json& obj, const char* key, bool& out) {
    const Json* m = Member(obj, key);
    if (!m) return obj.is_object();
    if (!m->is_boolean()) return false;
    out = m->get<bool>();
    return true;
}

bool Read(const Json& obj, const char* key, int32_t& out) { return ReadInt(obj, key, out); }
bool Read(const Json& obj, const char* key, int64_t& out) { return ReadInt(obj, key, out); }

bool Read(const Json& obj, const char* key, double& out) {
    const Json* m = Member(obj, key);
    if (!m) return obj.is_object();
    if (!m->is_number()) return false;
    out = m->get<double>();
    return true;
}

bool Read(const Json& obj, const char* key, float& out) {
    // Starts from the current value, so an absent member writes the default back unchanged.
    double d = out;
    if (!Read(obj, key, d)) return false;
    out = static_cast<float>(d);
    return true;
}

bool ReadObject(const Json& obj, const char* key, const Json*& out) {
    out = nullptr;
    const Json* m = Member(obj, key);
    if (!m) return obj.is_object();
    if (!m->is_object()) return false;
    out = m;
    return true;
}

bool ReadArray(const Json& obj, const char* key, const Json*& out) {
    out = nullptr;
    const Json* m = Member(obj, key);
    if (!m) return obj.is_object();
    if (!m->is_array()) return false;
    out = m;
    return true;
}

bool Read(const Json& obj, const char* key, std::vector<std::string>& out) {
    const Json* arr = nullptr;
    if (!ReadArray(obj, key, arr)) return false;
    if (!arr) return true;
    // Filled aside and moved at the end, so a bad element leaves `out` as it was.
    std::vector<std::string> list;
    list.reserve(arr->size());
    for (const auto& element : *arr) {
        if (!element.is_string()) return false;
        list.push_back(element.get<std::string>());
    }
    out = std::move(list);
    return true;
}

bool Read(JsonReader& r, std::string& out) {
    if (r.Peek() == JsonReader::Type::Null) return r.ReadNull();
    return r.ReadString(out);
}

bool Read(JsonReader& r, bool& out) {
    if (r.Peek() == JsonReader::Type::Null) return r.ReadNull();
    return r.ReadBool(out);
}

bool Read(JsonReader& r, int32_t& out) { return ReadInt(r, out); }
bool Read(JsonReader& r, int64_t& out) { return ReadInt(r, out); }

bool Read(JsonReader& r, double& out) {
    if (r.Peek() == JsonReader::Type::Null) return r.ReadNull();
    JsonReader::Number n;
    if (!r.ReadNumber(n)) return false;
    out = n.value;
    return true;
}

bool Read(JsonReader& r, float& out) {
    double d = out;
    if (!Read(r, d)) return false;
    out = static_cast<float>(d);
    return true;
}

bool Read(JsonReader& r, std::vector<std::string>& out) {
    if (r.Peek() == JsonReader::Type::Null) return r.ReadNull();
    if (r.Peek() != JsonReader::Type::Array) return r.Fail();
    r.BeginArray();
    std::vector<std::string> list;
    while (r.NextElement()) {
        // A null element is refused here; only the array as a whole may be null.
        if (r.Peek() != JsonReader::Type::String) return r.Fail();
        r.ReadString(list.emplace_back());
    }
    // NextElement answers false both at the closing bracket and after a failure, and ReadString's
    // result is not tested in the loop; ok() tells the two apart.
    if (!r.ok()) return false;
    out = std::move(list);
    return true;
}

}  // namespace JsonFields
