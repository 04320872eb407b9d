#pragma once
#include <cstddef>
#include <string_view>

// A check every reader of outside JSON runs before a JSON library touches the text: the usual
// libraries build and write documents recursively, so nesting deep enough exhausts the stack.
namespace wire {

// Far above any real reply or setting (ours nest fewer than 10 deep).
inline constexpr size_t kMaxJsonDepth = 512;

// Whether arrays and objects in the text nest at most maxDepth deep (brackets inside strings do
// not count) and the text holds no NUL byte: no JSON text has one, and some readers take it for
// the end of the input and accept whatever follows. Total over any bytes; says nothing else about
// whether the text is JSON.
inline bool JsonTextAdmissible(std::string_view text, size_t maxDepth = kMaxJsonDepth) {
    size_t depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\0') return false;
        if (inString) {
            if (c == '\\') {
                // The escaped character is never a quote that ends the string; a NUL is still refused.
                if (i + 1 < text.size() && text[i + 1] == '\0') return false;
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return false;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return true;
}

}  // namespace wire
