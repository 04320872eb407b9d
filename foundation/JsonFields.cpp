#include "foundation/JsonFields.h"

#include <limits>

namespace JsonFields {

std::optional<Json> Parse(std::string_view text) {
    auto j = Json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded()) return std::nullopt;
    return j;
}

std::optional<Json> ParseObject(std::string_view text) {
    auto j = Parse(text);
    if (!j || !j->is_object()) return std::nullopt;
    return j;
}

namespace {
const Json* Member(const Json& obj, const char* key) {
    if (!obj.is_object()) return nullptr;
    auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) return nullptr;
    return &*it;
}

template <typename Int>
bool ReadInt(const Json& obj, const char* key, Int& out) {
    const Json* m = Member(obj, key);
    if (!m) return obj.is_object();
    if (m->is_number_integer()) {
        auto v = m->get<int64_t>();
        if (m->is_number_unsigned() && m->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            return false;
        if (v < std::numeric_limits<Int>::min() || v > std::numeric_limits<Int>::max()) return false;
        out = static_cast<Int>(v);
        return true;
    }
    // 12.0 is an integer written as a float by some servers; 12.5 is not.
    if (m->is_number_float()) {
        double d = m->get<double>();
        if (d != static_cast<double>(static_cast<int64_t>(d))) return false;
        if (d < static_cast<double>(std::numeric_limits<Int>::min()) ||
            d > static_cast<double>(std::numeric_limits<Int>::max()))
            return false;
        out = static_cast<Int>(d);
        return true;
    }
    return false;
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
    std::vector<std::string> list;
    list.reserve(arr->size());
    for (const auto& element : *arr) {
        if (!element.is_string()) return false;
        list.push_back(element.get<std::string>());
    }
    out = std::move(list);
    return true;
}

}  // namespace JsonFields
