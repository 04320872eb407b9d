#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

// Total readers for typed records: a member that is absent keeps the field's default; a member
// of the wrong JSON type makes the read fail. Numbers are JSON numbers (never locale text).
namespace JsonFields {

using Json = nlohmann::json;

// Parses text as JSON; nullopt (never an exception) when it is not JSON.
std::optional<Json> Parse(std::string_view text);
// Parses text that must be a JSON object.
std::optional<Json> ParseObject(std::string_view text);

bool Read(const Json& obj, const char* key, std::string& out);
bool Read(const Json& obj, const char* key, bool& out);
bool Read(const Json& obj, const char* key, int32_t& out);
bool Read(const Json& obj, const char* key, int64_t& out);
bool Read(const Json& obj, const char* key, double& out);
bool Read(const Json& obj, const char* key, float& out);

// A nested object: absent → `present` false and true; not an object → false.
bool ReadObject(const Json& obj, const char* key, const Json*& out);

}  // namespace JsonFields
