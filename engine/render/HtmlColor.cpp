/*
 * Turns HTML colour text into a Color, choosing the path by the first character. Text starting
 * with '#' is read as hex digits and is never looked up as a name; other text is compared with a
 * fixed table of lowercase names. Both paths report failure as nullopt, so the caller can tell a
 * bad text from black.
 */
#include "engine/render/HtmlColor.h"

#include <array>
#include <cstdint>
#include <utility>

namespace engine::render {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Only `a` is lowered, so `b` must already be lowercase, as the names in kNames are; a table entry
// with a capital would never match.
bool SameNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != b[i]) return false;
    return true;
}

constexpr std::array<std::pair<std::string_view, uint32_t>, 23> kNames = {{
    {"aqua", 0x00FFFF},    {"black", 0x000000},    {"blue", 0x0000FF},      {"brown", 0xA52A2A},
    {"cyan", 0x00FFFF},    {"darkblue", 0x0000A0}, {"fuchsia", 0xFF00FF},   {"green", 0x008000},
    {"grey", 0x808080},    {"gray", 0x808080},     {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},
    {"magenta", 0xFF00FF}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
    {"orange", 0xFFA500},  {"purple", 0x800080},   {"red", 0xFF0000},       {"silver", 0xC0C0C0},
    {"teal", 0x008080},    {"white", 0xFFFFFF},    {"yellow", 0xFFFF00},
}};

}  // namespace

std::optional<Color> ParseHtmlColor(std::string_view text) {
    if (!text.empty() && text.front() == '#') {
        std::string_view hex = text.substr(1);
        size_t n = hex.size();
        if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
        // Each channel as a byte; a short form's digit stands for itself twice (F -> FF).
        bool shortForm = n <= 4;
        size_t channels = shortForm ? n : n / 2;
        // Alpha starts at 255, so 3 or 6 digits, which fill only three channels, give an opaque
        // colour.
        uint8_t bytes[4] = {0, 0, 0, 255};
        for (size_t c = 0; c < channels; ++c) {
            // A short form reads one digit as both halves: in "#F80" channel 1 is 8 * 16 + 8 =
            // 136. In "#FF8800" the same channel reads digits 2 and 3.
            int hi = HexDigit(hex[shortForm ? c : 2 * c]);
            int lo = HexDigit(hex[shortForm ? c : 2 * c + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            bytes[c] = static_cast<uint8_t>(hi * 16 + lo);
        }
        return Color{bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f};
    }
    // Empty text also gets here and matches no name, since the lengths differ.
    for (const auto& [name, rgb] : kNames)
        if (SameNoCase(text, name)) return Color::FromRGB(rgb);
    return std::nullopt;
}

}  // namespace engine::render
