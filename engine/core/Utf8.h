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

}  // namespace engine::utf8
