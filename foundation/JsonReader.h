#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// A forward-only reader over JSON text (RFC 8259, as strict as the JSON library: UTF-8 checked,
// no comments, no trailing commas, a leading byte-order mark skipped, containers nested at most
// wire::kMaxJsonDepth deep). Large replies are mapped
// through it straight into typed records, without building a document first.
//
// The caller walks the text value by value and must read exactly one value per member and per
// element (Skip reads one of any kind). The first syntax error, or a Fail() from the caller,
// stops the reader: every later step returns false and ok() stays false.
//
//   r.BeginObject();
//   while (r.NextMember(key)) { ... read or skip the value ... }
//   r.BeginArray();
//   while (r.NextElement()) { ... read or skip the element ... }
//   // a loop also ends on failure: check ok() afterwards.
class JsonReader {
public:
    enum class Type { Null, Boolean, Number, String, Array, Object, Invalid };

    // A number as written: an integer (no fraction, no exponent) that fits 64 bits is kept
    // exactly, anything else as a double.
    struct Number {
        bool isInteger = false;
        bool isNegative = false;
        uint64_t magnitude = 0;  // the integer's absolute value
        double value = 0;        // the number as a double, always set
    };

    explicit JsonReader(std::string_view text);

    bool ok() const { return !failed_; }
    // Stops the reader (the value read was not what the caller can take); returns false.
    bool Fail();

    // The kind of the next value, from its first character; Invalid at the end of the text or
    // after a failure. Consumes nothing but whitespace.
    Type Peek();

    bool BeginObject();
    // Steps to the next member: true with its key (valid until the next step), or false at the
    // object's end (consumed) or on failure.
    bool NextMember(std::string_view& key);
    bool BeginArray();
    // Steps to the next element: true when one follows, false at the array's end (consumed) or
    // on failure.
    bool NextElement();

    bool ReadNull();
    bool ReadBool(bool& out);
    bool ReadString(std::string& out);
    bool ReadNumber(Number& out);
    // Reads one value of any kind, checking it, and keeps nothing.
    bool Skip();

    // The same JSON text with every "\/" escape written as a plain '/' (one JSON value either way),
    // for callers that compare links in a reply as text. Escapes are read as escapes: an escaped
    // backslash before a '/' stays as it is.
    static std::string UnescapeSolidus(std::string_view text);

    // True when only whitespace is left after the values read.
    bool AtEnd();
    // Offset of the next unread character (after whitespace skipped so far).
    size_t position() const { return pos_; }

private:
    void SkipWhitespace();
    bool Expect(char c);
    bool ReadLiteral(std::string_view word);
    // Reads a string at the cursor; `out` null: only checks it. `view` gets the text itself
    // when the string has no escapes and out is null.
    bool ScanString(std::string* out, std::string_view* view);
    bool AppendEscape(std::string* out);
    bool ScanUtf8(unsigned char lead);
    bool EndOfContainer(char close, bool& more);

    std::string_view text_;
    size_t pos_ = 0;
    bool failed_ = false;
    bool afterOpen_ = false;
    size_t depth_ = 0;        // containers open at the cursor  // the last step opened a container: no separator before its first item
    std::string keyBuffer_;   // an escaped key, decoded
};
