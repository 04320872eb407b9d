#pragma once
#include <string>
#include <string_view>

namespace engine::utf8 {

// UTF-8 to code points; every invalid, truncated, overlong or surrogate sequence becomes one
// U+FFFD per offending byte, so text from anywhere decodes without failing.
std::u32string Decode(std::string_view s);
void Append(std::string& out, char32_t cp);
std::string Encode(const std::u32string& s);
// True when the bytes are well-formed UTF-8.
bool IsValid(std::string_view s);

// Cuts at code-point boundaries, never inside a letter: the first or the last n code points of
// s (all of s when it has no more). A code point is a lead byte with the continuation bytes
// after it; a stray continuation byte at the start counts as one.
std::string_view First(std::string_view s, size_t n);
std::string_view Last(std::string_view s, size_t n);
size_t CodePointCount(std::string_view s);

}  // namespace engine::utf8
