#pragma once
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/JsonReader.h"

// Total readers for typed records: a member that is absent keeps the field's default; a member
// of the wrong JSON type makes the read fail. Numbers are JSON numbers (never locale text).
namespace JsonFields {

using Json = nlohmann::json;

// Parses text as JSON; nullopt (never an exception) when it is not JSON, holds a NUL byte or
// nests deeper than wire::kMaxJsonDepth. Every reader of outside JSON parses through it.
std::optional<Json> Parse(std::string_view text);
// Parses text that must be a JSON object.
std::optional<Json> ParseObject(std::string_view text);

// Whether a text goes into JSON as it stands: printable ASCII with no quote or backslash.
bool IsPlainText(std::string_view text);
// Appends the compact JSON object of a map of texts, exactly as nlohmann::json writes it
// (members in key order, invalid UTF-8 replaced). Plain texts are written straight, with no
// heap allocation beyond `out`'s growth; others go through the library.
void AppendTextObject(std::string& out, const std::map<std::string, std::string>& members);
// Whether text is a JSON object of plain texts in the form AppendTextObject writes (compact,
// keys strictly increasing): reading and writing it again gives the same text.
bool IsPlainTextObject(std::string_view text);

bool Read(const Json& obj, const char* key, std::string& out);
bool Read(const Json& obj, const char* key, bool& out);
bool Read(const Json& obj, const char* key, int32_t& out);
bool Read(const Json& obj, const char* key, int64_t& out);
bool Read(const Json& obj, const char* key, double& out);
bool Read(const Json& obj, const char* key, float& out);

// A nested object: absent → `out` nullptr and true; not an object → false.
bool ReadObject(const Json& obj, const char* key, const Json*& out);
// A nested array: absent → `out` nullptr and true; not an array → false.
bool ReadArray(const Json& obj, const char* key, const Json*& out);

// An array of texts; absent keeps `out`; any element that is not a text fails the read.
bool Read(const Json& obj, const char* key, std::vector<std::string>& out);

// An array of records, each read by `readOne(element, record)`; absent keeps `out`. An element
// that is not an object, or that `readOne` refuses, fails the whole read.
template <typename T, typename ReadOne>
bool ReadList(const Json& obj, const char* key, std::vector<T>& out, ReadOne&& readOne) {
    const Json* arr = nullptr;
    if (!ReadArray(obj, key, arr)) return false;
    if (!arr) return true;
    std::vector<T> list;
    list.reserve(arr->size());
    for (const auto& element : *arr) {
        if (!element.is_object()) return false;
        T record{};
        if (!readOne(element, record)) return false;
        list.push_back(std::move(record));
    }
    out = std::move(list);
    return true;
}

// A nested record, read by `readOne(object, record)` into a present optional; absent leaves
// `out` empty.
template <typename T, typename ReadOne>
bool ReadRecord(const Json& obj, const char* key, std::optional<T>& out, ReadOne&& readOne) {
    const Json* member = nullptr;
    if (!ReadObject(obj, key, member)) return false;
    if (!member) {
        out.reset();
        return true;
    }
    T record{};
    if (!readOne(*member, record)) return false;
    out = std::move(record);
    return true;
}

// The same rules read straight from text, for records too large to hold as a document too. The
// reader is at the member's value (a member that is null keeps the field's default); a value of
// the wrong type fails the reader, and with it the whole record.
bool Read(JsonReader& r, std::string& out);
bool Read(JsonReader& r, bool& out);
bool Read(JsonReader& r, int32_t& out);
bool Read(JsonReader& r, int64_t& out);
bool Read(JsonReader& r, double& out);
bool Read(JsonReader& r, float& out);
bool Read(JsonReader& r, std::vector<std::string>& out);

// An object, member by member: `onMember(key)` reads the member's value (JsonReader::Skip for a
// member it does not map) and returns false to refuse the record.
template <typename OnMember>
bool ReadMembers(JsonReader& r, OnMember&& onMember) {
    if (r.Peek() != JsonReader::Type::Object) return r.Fail();
    r.BeginObject();
    std::string_view key;
    while (r.NextMember(key))
        if (!onMember(key)) return r.Fail();
    return r.ok();
}

// An array of records, each read by `readOne(reader, record)`; null keeps `out`. An element that
// is not an object, or that `readOne` refuses, fails the whole read.
template <typename T, typename ReadOne>
bool ReadList(JsonReader& r, std::vector<T>& out, ReadOne&& readOne) {
    if (r.Peek() == JsonReader::Type::Null) return r.ReadNull();
    if (r.Peek() != JsonReader::Type::Array) return r.Fail();
    r.BeginArray();
    std::vector<T> list;
    while (r.NextElement()) {
        if (r.Peek() != JsonReader::Type::Object) return r.Fail();
        T record{};
        if (!readOne(r, record)) return r.Fail();
        list.push_back(std::move(record));
    }
    if (!r.ok()) return false;
    out = std::move(list);
    return true;
}

// A nested record, read by `readOne(reader, record)` into a present optional; null leaves `out`
// empty.
template <typename T, typename ReadOne>
bool ReadRecord(JsonReader& r, std::optional<T>& out, ReadOne&& readOne) {
    if (r.Peek() == JsonReader::Type::Null) {
        out.reset();
        return r.ReadNull();
    }
    if (r.Peek() != JsonReader::Type::Object) return r.Fail();
    T record{};
    if (!readOne(r, record)) return r.Fail();
    out = std::move(record);
    return true;
}

// A whole text that must be one record (a JSON object, nothing after it), read by
// `readOne(reader, record)`; nullopt when it is not JSON or does not map.
template <typename T, typename ReadOne>
std::optional<T> ParseRecord(std::string_view text, ReadOne&& readOne) {
    JsonReader r(text);
    if (r.Peek() != JsonReader::Type::Object) return std::nullopt;
    T record{};
    if (!readOne(r, record) || !r.AtEnd()) return std::nullopt;
    return record;
}

}  // namespace JsonFields
