#include "foundation/BodyRedactor.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "foundation/JsonFields.h"
#include "foundation/PathUtil.h"

namespace {

using Json = nlohmann::json;

// Parts of key names that mark personal data: "payeeAccount", "realName", "cardNo",
// "holder_name", "email", "phoneNumber" ...
constexpr std::array<std::string_view, 14> kPersonalParts = {
    "account", "name",  "mail",   "card",  "cvv",      "cvc",     "phone",
    "mobile",  "token", "passw",  "secret", "address", "document", "header"};
// Whole key names that are personal although they hold none of the parts above (a card's
// expiry travels beside its number).
constexpr std::array<std::string_view, 6> kPersonalKeys = {"cpf", "pix", "iban", "idno", "birthday", "expiry"};

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

void Mask(Json& node, int depth) {
    if (depth > 16) return;
    if (node.is_object()) {
        for (auto it = node.begin(); it != node.end(); ++it) {
            if (BodyRedactor::IsPersonalKey(it.key())) {
                if (!it->is_null()) *it = BodyRedactor::kMask;
            } else {
                Mask(*it, depth + 1);
            }
        }
    } else if (node.is_array()) {
        for (auto& element : node) Mask(element, depth + 1);
    } else if (node.is_string()) {
        // A configuration record travels as JSON inside a text member.
        const auto& text = node.get_ref<const std::string&>();
        if (text.size() < 2 || (text.front() != '{' && text.front() != '[')) return;
        auto inner = JsonFields::Parse(text);
        if (!inner || !inner->is_structured()) return;
        Mask(*inner, depth + 1);
        node = inner->dump();
    }
}

std::string Cut(std::string text) {
    if (text.size() <= BodyRedactor::kMaxLogChars) return text;
    size_t total = text.size();
    size_t cut = BodyRedactor::kMaxLogChars;
    // Never split a UTF-8 sequence.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.resize(cut);
    return fmt::format("{}...({} bytes)", text, total);
}

std::string Unread(std::string_view body) {
    std::string digest = PathUtil::Sha256Hex(std::string(body)).substr(0, BodyRedactor::kDigestChars);
    return fmt::format("(not JSON, {} bytes, sha256 {})", body.size(), digest);
}

}  // namespace

bool BodyRedactor::IsPersonalKey(std::string_view key) {
    std::string lower = Lower(key);
    for (auto part : kPersonalParts)
        if (lower.find(part) != std::string::npos) return true;
    return std::find(kPersonalKeys.begin(), kPersonalKeys.end(), lower) != kPersonalKeys.end();
}

std::string BodyRedactor::ForLog(std::string_view body) {
    if (body.empty()) return {};
    if (body.size() > kMaxParsedBytes) return fmt::format("({} bytes)", body.size());
    auto doc = JsonFields::Parse(body);
    // A body that does not read as JSON cannot have its personal members found (a reply one
    // byte short still holds them all): only its size and a digest to tell bodies apart.
    if (!doc || !doc->is_structured()) return Unread(body);
    Mask(*doc, 0);
    return Cut(doc->dump(-1, ' ', false, Json::error_handler_t::replace));
}
