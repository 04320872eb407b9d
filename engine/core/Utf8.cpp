/*
 * Converts between UTF-8 and code points and cuts UTF-8 text at code-point boundaries. Decode and
 * IsValid share one strict decoder, while counting and cutting look only for bytes that are not
 * continuation bytes, so they accept malformed text too.
 */
#include "engine/core/Utf8.h"

namespace engine::utf8 {

namespace {
// Decodes one sequence at s[i]; answers its length, or 0 when it is not well-formed.
size_t DecodeOne(std::string_view s, size_t i, char32_t& cp) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
        cp = c;
        return 1;
    }
    size_t extra;
    // The high bits of the lead byte tell how many continuation bytes follow; a stray continuation
    // byte matches no pattern and is refused.
    if ((c >> 5) == 0x6) {
        extra = 1;
        cp = c & 0x1F;
    } else if ((c >> 4) == 0xE) {
        extra = 2;
        cp = c & 0x0F;
    } else if ((c >> 3) == 0x1E) {
        extra = 3;
        cp = c & 0x07;
    } else {
        return 0;
    }
    if (i + extra >= s.size()) return 0;  // truncated
    for (size_t k = 1; k <= extra; ++k) {
        unsigned char cc = static_cast<unsigned char>(s[i + k]);
        // Each continuation byte must read 10xxxxxx and adds six low bits.
        if ((cc & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (cc & 0x3F);
    }
    // Smallest value that needs each length, indexed by the extra bytes. C0 80 decodes to 0, below
    // 0x80, and is refused as overlong.
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return extra + 1;
}
}  // namespace

std::u32string Decode(std::string_view s) {
    std::u32string out;
    // Each code point uses at least one byte, so the output never outgrows this.
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        char32_t cp = 0;
        size_t n = DecodeOne(s, i, cp);
        if (n == 0) {
            out.push_back(0xFFFD);
            // Moves on by one byte only, so a valid character right after a bad lead byte is still
            // found; E2 82 at the end of the text gives two U+FFFD.
            ++i;
        } else {
            out.push_back(cp);
            i += n;
        }
    }
    return out;
}

bool IsValid(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        char32_t cp = 0;
        size_t n = DecodeOne(s, i, cp);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

void Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        // U+20AC takes this branch and becomes E2 82 AC.
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string Encode(const std::u32string& s) {
    std::string out;
    out.reserve(s.size());
    for (char32_t cp : s) Append(out, cp);
    return out;
}

namespace {

// Whether byte i starts a code point.
bool Starts(std::string_view s, size_t i) {
    // Byte 0 counts even when it is a continuation byte, so text that is not empty has at least
    // one code point.
    return i == 0 || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80;
}

}  // namespace

size_t CodePointCount(std::string_view s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); ++i) n += Starts(s, i);
    return n;
}

std::string_view First(std::string_view s, size_t n) {
    // Stops at the start of code point n + 1 and returns what lies before it; n = 0 stops at byte
    // 0 with an empty view.
    size_t seen = 0;
    for (size_t i = 0; i < s.size(); ++i)
        if (Starts(s, i) && seen++ == n) return s.substr(0, i);
    return s;
}

std::string_view Last(std::string_view s, size_t n) {
    // Needed because the count below is raised before it is compared: it would never equal 0, and
    // all of s would come back.
    if (n == 0) return s.substr(s.size());
    size_t seen = 0;
    for (size_t i = s.size(); i-- > 0;)
        if (Starts(s, i) && ++seen == n) return s.substr(i);
    return s;
}

}  // namespace engine::utf8
