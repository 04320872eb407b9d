#pragma once
#include <cstddef>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zorvik::Marlo::Platform {

// One native answer as a reply consumer reads it: fields split on '|', the first being the
// success or the failure word. Any other first field (the empty text included) is ignored by
// the consumers. Also builds answers for the hosts, which must never put '|' into a field.
class NativeReply {
public:
    static constexpr size_t AnyCount = std::numeric_limits<size_t>::max();
    enum class Kind { Success, Failure, Ignored };

    Kind kind = Kind::Ignored;
    // Every field, the word included.
    std::vector<std::string> fields;
    // The parsed record of a ReadRecord success (its first data field).
    std::optional<nlohmann::json> record;

    // A success with more than maxData fields after the word had a '|' inside a field: its
    // fields cannot be trusted, so it reads as a failure.
    static NativeReply Read(std::string_view payload, size_t maxData = AnyCount);
    // As Read, and a success must carry a JSON object or array as its first data field; a
    // missing or unparsable record makes the reply a failure.
    static NativeReply ReadRecord(std::string_view payload, size_t maxData);

    bool succeeded() const { return kind == Kind::Success; }
    bool failed() const { return kind == Kind::Failure; }
    bool ignored() const { return kind == Kind::Ignored; }
    // Data field i (0 = the field after the word), empty when absent.
    const std::string& Data(size_t i) const;
    size_t DataCount() const { return fields.empty() ? 0 : fields.size() - 1; }

    static std::vector<std::string> Split(std::string_view text);

    // Fields joined with '|'; nothing when a field holds '|' itself.
    static std::optional<std::string> Join(std::initializer_list<std::string_view> fields);
    static std::optional<std::string> Join(const std::vector<std::string>& fields);
    // A JSON value as a reply field. A '|' can only stand inside a JSON string, where it is
    // written as its escape, so the text never breaks the reply apart and still parses.
    static std::string JsonField(const nlohmann::json& value);
    // "success|<field>..." / "fail".
    static std::string Success(std::string_view field);
    static std::string Failure();
};

}  // namespace Zorvik::Marlo::Platform
