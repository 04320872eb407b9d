// Index of this file:
//   helpers           digits, hex, word-at-a-time scans, underflow, UTF-8 output
//   structure         whitespace, peeking, objects, arrays, members and elements
//   values            literals, strings (escapes, UTF-8 checks), numbers, skipping a value
//   whole texts       the solidus unescape and the end-of-input check

#include "foundation/JsonReader.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "protocol/JsonDepth.h"

// ---- helpers ----

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Whether none of 8 bytes ends a plain run in a string: no quote, backslash, control character
// or non-ASCII byte (the word tests are exact for "any byte").
bool PlainWord(uint64_t w) {
    // Subtracting 1 from each byte and masking with ~x leaves the top bit set in a zero byte. A
    // borrow can also mark the byte above a zero one, but only when a zero exists, so the test for
    // "any" stays exact. XOR with a repeated character turns the bytes equal to it into zero.
    constexpr uint64_t kOnes = 0x0101010101010101ULL, kHighs = 0x8080808080808080ULL;
    auto anyZero = [](uint64_t x) { return (x - kOnes) & ~x & kHighs; };
    uint64_t quote = anyZero(w ^ (kOnes * '"'));
    uint64_t backslash = anyZero(w ^ (kOnes * '\\'));
    // A byte below 0x20 borrows and gets its top bit set: 0x1F - 0x20 gives 0xFF. Bytes from 0x80
    // up are masked out here and caught through w itself in the return.
    uint64_t control = (w - kOnes * 0x20) & ~w & kHighs;
    return ((quote | backslash | control | w) & kHighs) == 0;
}

// Whether a number (digits, fraction, exponent; no sign) that a double cannot hold is too small
// rather than too large: its decimal exponent, from the digits before the first significant one
// and the written exponent, is negative.
bool IsUnderflow(std::string_view number) {
    // Called only after the conversion reported out of range, so the sign of the sum is enough.
    // "0.001e-400" gives magnitude -2 and exponent -400, too small; "1e400" gives 1 + 400, too
    // large.
    size_t i = 0;
    long magnitude = 0;  // position of the first significant digit relative to the point
    while (i < number.size() && number[i] == '0') ++i;
    while (i < number.size() && IsDigit(number[i])) ++i, ++magnitude;
    if (i < number.size() && number[i] == '.') {
        ++i;
        // Zeros after the point count only when no significant digit stood before it: in "0.05"
        // the magnitude becomes -1, in "10.05" it stays 2.
        if (magnitude == 0)
            while (i < number.size() && number[i] == '0') ++i, --magnitude;
        while (i < number.size() && IsDigit(number[i])) ++i;
    }
    long exponent = 0;
    if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
        ++i;
        bool negative = i < number.size() && number[i] == '-';
        if (i < number.size() && (number[i] == '-' || number[i] == '+')) ++i;
        // The cap keeps a very long exponent from overflowing. ReadNumber has already checked that
        // only digits are left.
        for (; i < number.size(); ++i) exponent = std::min(exponent * 10 + (number[i] - '0'), 100000L);
        if (negative) exponent = -exponent;
    }
    return magnitude + exponent <= 0;
}

// U+00E9 becomes C3 A9: 0xE9 >> 6 is 3, and its low six bits are 0x29. AppendEscape passes no
// surrogates and nothing above U+10FFFF.
void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

// ---- structure ----

JsonReader::JsonReader(std::string_view text) : text_(text) {
    // A UTF-8 byte order mark is stepped over, but only at the very start.
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
}

// The failure is latched: nothing here clears it, and later reads return false at once. Callers
// may therefore leave a result untested and check ok() afterwards.
bool JsonReader::Fail() {
    failed_ = true;
    return false;
}

void JsonReader::SkipWhitespace() {
    while (pos_ < text_.size()) {
        char c = text_[pos_];
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t') return;
        ++pos_;
    }
}

bool JsonReader::Expect(char c) {
    if (failed_) return false;
    SkipWhitespace();
    if (pos_ >= text_.size() || text_[pos_] != c) return Fail();
    ++pos_;
    return true;
}

// Leaves pos_ on the value's first character, which the Read methods rely on. The type is judged
// from that character alone, so 't' says Boolean before the rest of the word is checked.
JsonReader::Type JsonReader::Peek() {
    if (failed_) return Type::Invalid;
    SkipWhitespace();
    if (pos_ >= text_.size()) return Type::Invalid;
    char c = text_[pos_];
    switch (c) {
        case '{': return Type::Object;
        case '[': return Type::Array;
        case '"': return Type::String;
        case 't':
        case 'f': return Type::Boolean;
        case 'n': return Type::Null;
        default: return c == '-' || IsDigit(c) ? Type::Number : Type::Invalid;
    }
}

bool JsonReader::BeginObject() {
    if (!Expect('{')) return false;
    // Counted before the test, so exactly kMaxJsonDepth open containers are allowed.
    if (++depth_ > wire::kMaxJsonDepth) return Fail();
    afterOpen_ = true;
    return true;
}

bool JsonReader::BeginArray() {
    if (!Expect('[')) return false;
    if (++depth_ > wire::kMaxJsonDepth) return Fail();
    afterOpen_ = true;
    return true;
}

// Before an item: consumes the separator, or the closing character (more = false).
bool JsonReader::EndOfContainer(char close, bool& more) {
    more = false;
    if (failed_) return false;
    SkipWhitespace();
    if (pos_ >= text_.size()) return Fail();
    // Only the first item after an opening bracket goes without a comma. The flag is cleared here,
    // so once an inner container closes, its parent asks for a comma again.
    bool first = afterOpen_;
    afterOpen_ = false;
    char c = text_[pos_];
    // Tested before the comma, so "[]" closes at once. In "[1,]" the comma is consumed and an item
    // promised; reading a value at ']' then fails.
    if (c == close) {
        ++pos_;
        --depth_;
        return true;
    }
    if (!first) {
        if (c != ',') return Fail();
        ++pos_;
        SkipWhitespace();
    }
    more = true;
    return true;
}

// False means either the end of the object or a failure; ok() tells which. On true the key and
// colon are consumed and the value comes next. The value must be read or skipped before the next
// call.
bool JsonReader::NextMember(std::string_view& key) {
    bool more = false;
    if (!EndOfContainer('}', more) || !more) return false;
    if (pos_ >= text_.size() || text_[pos_] != '"') return Fail();
    std::string_view view;
    size_t start = pos_;
    if (!ScanString(nullptr, &view)) return false;
    // A null data pointer marks a key with escapes; an empty key still points into the text. Other
    // keys are views of the text and cost no copy.
    if (view.data() == nullptr) {
        // The key has escapes: decode it again, this time into the buffer.
        pos_ = start;
        // The buffer is shared by all keys, so a view of an escaped key holds only until the next
        // escaped key, including one in a nested object.
        keyBuffer_.clear();
        if (!ScanString(&keyBuffer_, nullptr)) return false;
        view = keyBuffer_;
    }
    key = view;
    return Expect(':');
}

// False at the end of the array and on failure alike, as in NextMember.
bool JsonReader::NextElement() {
    bool more = false;
    return EndOfContainer(']', more) && more;
}

// ---- values ----

bool JsonReader::ReadLiteral(std::string_view word) {
    if (failed_) return false;
    SkipWhitespace();
    // Compares only the word's length, so "nullx" passes here; the stray character fails when the
    // next separator, closing bracket or end of text is looked for.
    if (text_.substr(pos_, word.size()) != word) return Fail();
    pos_ += word.size();
    afterOpen_ = false;
    return true;
}

bool JsonReader::ReadNull() { return ReadLiteral("null"); }

bool JsonReader::ReadBool(bool& out) {
    if (Peek() != Type::Boolean) return Fail();
    bool value = text_[pos_] == 't';
    if (!ReadLiteral(value ? "true" : "false")) return false;
    out = value;
    return true;
}

bool JsonReader::ReadString(std::string& out) {
    if (Peek() != Type::String) return Fail();
    // Cleared only once the type is known, so a wrong type leaves `out` alone. A string that
    // breaks off midway leaves its decoded beginning in `out`.
    out.clear();
    return ScanString(&out, nullptr);
}

// Checks one multi-byte UTF-8 sequence whose lead byte is at pos_ (well-formed as RFC 3629 says:
// no overlong forms, no surrogates, nothing above U+10FFFF), and steps over it.
bool JsonReader::ScanUtf8(unsigned char lead) {
    int follow = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // range of the first continuation byte
    // Leads C0 and C1 could only start overlong forms, and those above F4 only code points past
    // the limit. The other cases narrow the first continuation byte: ED A0 80 would be the
    // surrogate U+D800, so after ED the byte stops at 9F.
    if (lead >= 0xC2 && lead <= 0xDF) {
        follow = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        follow = 2;
        if (lead == 0xE0) lo = 0xA0;
        if (lead == 0xED) hi = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        follow = 3;
        if (lead == 0xF0) lo = 0x90;
        if (lead == 0xF4) hi = 0x8F;
    } else {
        return Fail();
    }
    // The last continuation byte, at pos_ + follow, must lie inside the text.
    if (pos_ + follow >= text_.size()) return Fail();
    for (int i = 1; i <= follow; ++i) {
        auto c = static_cast<unsigned char>(text_[pos_ + i]);
        if (c < (i == 1 ? lo : 0x80) || c > (i == 1 ? hi : 0xBF)) return Fail();
    }
    pos_ += follow + 1;
    return true;
}

bool JsonReader::AppendEscape(std::string* out) {
    // pos_ is just after the backslash.
    if (pos_ >= text_.size()) return Fail();
    char c = text_[pos_++];
    char plain = 0;
    switch (c) {
        case '"': plain = '"'; break;
        case '\\': plain = '\\'; break;
        case '/': plain = '/'; break;
        case 'b': plain = '\b'; break;
        case 'f': plain = '\f'; break;
        case 'n': plain = '\n'; break;
        case 'r': plain = '\r'; break;
        case 't': plain = '\t'; break;
        case 'u': break;
        default: return Fail();
    }
    if (c != 'u') {
        if (out) *out += plain;
        return true;
    }
    // Moves pos_ only when all four digits are valid.
    auto hex4 = [this](uint32_t& v) {
        if (pos_ + 4 > text_.size()) return false;
        v = 0;
        for (int i = 0; i < 4; ++i) {
            int d = HexValue(text_[pos_ + i]);
            if (d < 0) return false;
            v = v * 16 + static_cast<uint32_t>(d);
        }
        pos_ += 4;
        return true;
    };
    uint32_t cp = 0;
    if (!hex4(cp)) return Fail();
    if (cp >= 0xDC00 && cp <= 0xDFFF) return Fail();  // a low surrogate with no high one before it
    if (cp >= 0xD800 && cp <= 0xDBFF) {
        uint32_t low = 0;
        if (text_.substr(pos_, 2) != "\\u") return Fail();
        pos_ += 2;
        if (!hex4(low) || low < 0xDC00 || low > 0xDFFF) return Fail();
        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
    }
    if (out) AppendUtf8(*out, cp);
    return true;
}

// pos_ must be on the opening quote. `out` receives the decoded text and `view` the raw content;
// either may be null, and with both null the string is only checked and stepped over.
bool JsonReader::ScanString(std::string* out, std::string_view* view) {
    if (failed_) return false;
    ++pos_;  // the opening quote
    size_t start = pos_;
    bool escaped = false;
    while (true) {
        size_t run = pos_;
        // Steps over plain text eight bytes at a time while a whole word is left. memcpy is used
        // because pos_ need not be aligned. The byte loop after it finds the exact stopping place
        // and covers the last few bytes.
        for (uint64_t w = 0; pos_ + sizeof w <= text_.size(); pos_ += sizeof w) {
            std::memcpy(&w, text_.data() + pos_, sizeof w);
            if (!PlainWord(w)) break;
        }
        while (pos_ < text_.size()) {
            auto c = static_cast<unsigned char>(text_[pos_]);
            if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
            ++pos_;
        }
        // The plain run is copied in one append, before the byte that ended it is handled.
        if (out) out->append(text_.data() + run, pos_ - run);
        if (pos_ >= text_.size()) return Fail();
        auto c = static_cast<unsigned char>(text_[pos_]);
        if (c == '"') break;
        if (c < 0x20) return Fail();
        if (c == '\\') {
            escaped = true;
            ++pos_;
            if (!AppendEscape(out)) return false;
            continue;
        }
        size_t seq = pos_;
        // Checked before copying, so only well-formed sequences reach `out`.
        if (!ScanUtf8(c)) return false;
        if (out) out->append(text_.data() + seq, pos_ - seq);
    }
    // Text with escapes has no direct view, so the null view tells NextMember to decode it.
    if (view) *view = escaped ? std::string_view() : text_.substr(start, pos_ - start);
    ++pos_;  // the closing quote
    afterOpen_ = false;
    return true;
}

bool JsonReader::ReadNumber(Number& out) {
    if (Peek() != Type::Number) return Fail();
    size_t start = pos_;
    const size_t n = text_.size();
    // Filled aside, so `out` changes only on success.
    Number num;
    if (text_[pos_] == '-') {
        num.isNegative = true;
        ++pos_;
    }
    size_t digits = pos_;
    // Nothing more is taken after a leading zero: "012" reads as 0, and the "12" left over fails
    // at the next structural check.
    if (pos_ < n && text_[pos_] == '0') {
        ++pos_;
    } else if (pos_ < n && IsDigit(text_[pos_])) {
        while (pos_ < n && IsDigit(text_[pos_])) ++pos_;
    } else {
        return Fail();
    }
    size_t intEnd = pos_;
    bool fraction = false;
    if (pos_ < n && text_[pos_] == '.') {
        fraction = true;
        ++pos_;
        if (pos_ >= n || !IsDigit(text_[pos_])) return Fail();
        while (pos_ < n && IsDigit(text_[pos_])) ++pos_;
    }
    if (pos_ < n && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
        // An exponent also rules out the integer path: "1e3" yields the double 1000 with isInteger
        // false, which NumberToInt can still accept as a whole number.
        fraction = true;
        ++pos_;
        if (pos_ < n && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
        if (pos_ >= n || !IsDigit(text_[pos_])) return Fail();
        while (pos_ < n && IsDigit(text_[pos_])) ++pos_;
    }
    const char* first = text_.data();
    if (!fraction) {
        uint64_t mag = 0;
        auto [end, ec] = std::from_chars(first + digits, first + intEnd, mag);
        constexpr uint64_t kMinMagnitude = uint64_t{1} << 63;  // |INT64_MIN|
        // An integer beyond 64 bits is not an error: 18446744073709551616 does not fit uint64_t,
        // and falls through to be read as a double. So does a negative one below INT64_MIN.
        if (ec == std::errc() && end == first + intEnd && (!num.isNegative || mag <= kMinMagnitude)) {
            num.isInteger = true;
            num.magnitude = mag;
            num.value = num.isNegative ? -static_cast<double>(mag) : static_cast<double>(mag);
        }
    }
    if (!num.isInteger) {
        // Starts at the sign, while the integer conversion starts after it, because its unsigned
        // target takes no minus.
        auto [end, ec] = std::from_chars(first + start, first + pos_, num.value);
        if (ec == std::errc::result_out_of_range) {
            // Too small reads as zero; too large is no number at all (as the JSON library says).
            if (!IsUnderflow(text_.substr(digits, pos_ - digits))) return Fail();
            num.value = num.isNegative ? -0.0 : 0.0;
        } else if (ec != std::errc() || end != first + pos_) {
            return Fail();
        }
    }
    afterOpen_ = false;
    out = num;
    return true;
}

bool JsonReader::Skip() {
    // Iterative, so deeply nested input cannot exhaust the stack.
    std::string open;  // '{' or '[' per open container
    while (true) {
        switch (Peek()) {
            case Type::Object:
                // The result is not tested here: if the depth limit was hit, NextMember below
                // returns false and the ok() check ends the skip. The same goes for BeginArray.
                BeginObject();
                open += '{';
                break;
            case Type::Array:
                BeginArray();
                open += '[';
                break;
            case Type::String:
                if (!ScanString(nullptr, nullptr)) return false;
                break;
            case Type::Number: {
                Number ignored;
                if (!ReadNumber(ignored)) return false;
                break;
            }
            case Type::Boolean: {
                bool ignored = false;
                if (!ReadBool(ignored)) return false;
                break;
            }
            case Type::Null:
                if (!ReadNull()) return false;
                break;
            case Type::Invalid: return Fail();
        }
        // Close what ends here, up to the container that has a next item.
        while (!open.empty()) {
            std::string_view key;
            // For {"a":[1,2]}: NextMember takes the key, the array opens, NextElement steps to 1,
            // over the comma to 2, then closes the array; it is popped and NextMember closes the
            // object. NextMember also consumes the colon, so the next Peek is at a value.
            bool more = open.back() == '{' ? NextMember(key) : NextElement();
            if (!ok()) return false;
            if (more) break;
            open.pop_back();
        }
        // A scalar with no open container gets here directly, so one call skips exactly one value.
        if (open.empty()) return true;
    }
}

// ---- whole texts ----

std::string JsonReader::UnescapeSolidus(std::string_view text) {
    std::string out;
    // The result is never longer than the text, so one allocation is enough.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c != '\\' || i + 1 >= text.size()) {
            out += c;
            continue;
        }
        // An escape is two characters: its second is never the start of another escape.
        char next = text[++i];
        // Only \/ loses its backslash; other escapes stay as written. In \\/ the two backslashes
        // form one pair and are both kept, and the slash after them is an ordinary character.
        if (next != '/') out += c;
        out += next;
    }
    return out;
}

// Trailing whitespace is allowed. Leftover text only makes the answer false and does not set the
// failure flag, so ok() alone does not reveal it.
bool JsonReader::AtEnd() {
    if (failed_) return false;
    SkipWhitespace();
    return pos_ == text_.size();
}
