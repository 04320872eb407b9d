#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// The form in which request and reply bodies reach the log. Bodies of the reward servers carry
// payee accounts, holder names, e-mail addresses and card data: in a JSON body the values under
// such keys are masked (at any depth, also inside JSON held in a text member) and a long result
// is cut. A body that is not JSON (a broken or cut reply, an error page) is never written: only
// its size and the start of its SHA-256. The log's own redaction (registered secrets, e-mail
// shapes) still applies after.
class BodyRedactor {
public:
    static constexpr const char* kMask = "***";
    // Longer bodies are cut to this many characters in the log.
    static constexpr size_t kMaxLogChars = 1024;
    // Larger bodies are not parsed for the log; only their size is written.
    static constexpr size_t kMaxParsedBytes = 256 * 1024;
    // Hex digits of the digest that stands for a body that is not JSON.
    static constexpr size_t kDigestChars = 16;

    static std::string ForLog(std::string_view body);
    // Keys whose values are personal data (case-insensitive).
    static bool IsPersonalKey(std::string_view key);
};
