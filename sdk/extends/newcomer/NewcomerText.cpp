/*
 * Fills {0} and {1} in reward texts, prints amounts and maps task kind numbers to the names that
 * rows carry as game codes; plain functions without state.
 */
#include "sdk/extends/newcomer/NewcomerText.h"

#include <fmt/format.h>

namespace Zorvik::Marlo::QzSDKExtends::NewcomerText {

namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so a `to` that contains `from` cannot loop;
    // `from` must not be empty.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

std::string Format(const std::string& format, const std::string& first, const std::string& second) {
    std::string text = format;
    // {1} goes first, so a {1} inside `first` stays as text: "{0}{1}" with "$" and "12.5" becomes
    // "{0}12.5", then "$12.5".
    ReplaceAll(text, "{1}", second);
    ReplaceAll(text, "{0}", first);
    return text;
}

std::string Format(const std::string& format, const std::string& first, double amount) {
    return Format(format, first, Number(amount));
}

// Fifteen significant digits, as the usual default number format: 0.1 + 0.2 reads 0.3.
std::string Number(double amount) { return fmt::format("{:.15g}", amount); }

const char* KindName(int32_t taskType) {
    switch (taskType) {
        case 0: return "game_level";
        case 1: return "install";
        case 2: return "ad_num";
        case 3: return "invite";
    }
    return nullptr;
}

}  // namespace Zorvik::Marlo::QzSDKExtends::NewcomerText
