/*
 * Resolves a requested language to a column of the text table, makes it current and fills
 * placeholders in the texts read from it. Requests meet in switchLanguage, which sets the code,
 * refills the registered components and then passes the matching reward language on. The text
 * getters start initLocale on first use, so a caller needs no explicit set-up.
 */
#include "foundation/Localization.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/Statics.h"
#include "foundation/LocalizeBase.h"
#include "foundation/langs.h"

namespace {
struct State {
    std::string curLang;
    bool inited = false;
    std::vector<engine::Ref<LocalizeBase>> registered;
};
State& S() {
    static State state;
    static engine::StaticReset reset([] { state = State{}; });
    return state;
}

// Takes unsigned char because std::tolower is undefined for negative values, which bytes above 127
// can be as plain char.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Literal replacement of the first occurrence (true when there was one).
bool ReplaceFirst(std::string& text, const std::string& what, const std::string& with) {
    auto at = text.find(what);
    if (at == std::string::npos) return false;
    text.replace(at, what.size(), with);
    return true;
}

// The search resumes after the inserted text, so a value that itself contains the placeholder
// cannot make the loop run forever.
void ReplaceEvery(std::string& text, const std::string& what, const std::string& with) {
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}
}  // namespace

bool Localization::inited() { return S().inited; }
const std::string& Localization::curLang() { return S().curLang; }

bool Localization::HasNoteColumn() {
    const auto& header = CsvReader::header();
    return header.size() > 1 && header[1] == CsvReader::kNoteColumn;
}

// Index 0 is the first language, not the first header cell. With a note column, a header of four
// cells gives the last two; a header with no language cells gives an empty list.
std::vector<std::string> Localization::LanguageCodes() {
    langs::Init();
    const auto& header = CsvReader::header();
    size_t from = HasNoteColumn() ? 2 : 1;
    return from < header.size() ? std::vector<std::string>(header.begin() + static_cast<long>(from), header.end())
                                : std::vector<std::string>();
}

void Localization::initLocale(const std::string& configCurLang) {
    auto& s = S();
    if (s.inited) return;
    // Set before any switch: the switch refills components, and a t() call from one of them would
    // otherwise enter initLocale again.
    s.inited = true;
    langs::Init();
    std::string stored = engine::Prefs::GetString(kGameLanguageKey, "");
    if (!stored.empty()) {
        switchLanguage(stored);
    } else if (!configCurLang.empty()) {
        switchLanguage(configCurLang);
    } else {
        std::string system = engine::Application::systemLanguage();
        if (system.empty()) system = kDefaultLanguageName;
        if (s.curLang.empty()) switchLanguage(system);
    }
}

// The request is normalised first, so "pt-BR" is looked up as "pt_br"; the comparison is exact, so
// a header code must be lower case to match. Answers the code really chosen, which can differ from
// the request.
std::string Localization::switchLanguage(const std::string& lang) {
    std::string code = lang;
    std::replace(code.begin(), code.end(), '-', '_');
    code = Lower(code);
    auto codes = LanguageCodes();
    int column = -1;
    if (!code.empty())
        for (size_t i = 0; i < codes.size(); ++i)
            if (codes[i] == code) {
                column = static_cast<int>(i);
                break;
            }
    // An unknown or empty request falls back to the device culture and then to English. The fixed
    // columns 6 and 5 must stay in step with columnLanguages, where they hold MY and PH.
    if (column < 0) {
        std::string culture = engine::Application::currentCultureName();
        if (culture == kMalayCultures[0] || culture == kMalayCultures[1]) {
            code = kMalayCode;
            column = kMalayColumn;
        } else if (culture == kFilipinoCultures[0] || culture == kFilipinoCultures[1]) {
            code = kFilipinoCode;
            column = kFilipinoColumn;
        } else {
            code = kDefaultLanguageCode;
            column = 0;
        }
    }
    auto& s = S();
    s.curLang = code;
    auto registered = s.registered;  // a component may register others while it refills
    for (auto& component : registered)
        if (component) component->doLocalize();
    engine::Log::Info("game language: {}", code);
    // Column 3, for example, sets BR. A table column past the end of columnLanguages leaves the
    // reward language unchanged.
    if (column < static_cast<int>(columnLanguages.size()))
        LanguageManager::Ins().ChangeLanguages(static_cast<int>(columnLanguages[static_cast<size_t>(column)]));
    return code;
}

// Stores the resolved code, so an unknown request is saved as its fallback.
std::string Localization::setLanguage(const std::string& lang) {
    std::string code = switchLanguage(lang);
    engine::Prefs::SetString(kGameLanguageKey, code);
    return code;
}

std::string Localization::getLanguage() {
    const auto& cur = S().curLang;
    return cur.empty() ? std::string(kDefaultLanguageCode) : Lower(cur);
}

// Answers 0 also when the current code has no column, as can happen after a culture fallback.
int Localization::getLanguageIdx() {
    if (!inited()) initLocale("");
    auto codes = LanguageCodes();
    for (size_t i = 0; i < codes.size(); ++i)
        if (codes[i] == S().curLang) return static_cast<int>(i);
    return 0;
}

// The last non-empty value decides the branch. With two or three values each step replaces one
// occurrence, so "%s of %s" with "3" and "5" becomes "3 of %s" and then "3 of 5". A single value
// fills every "{0}" and "%s".
std::string Localization::Fill(std::string text, const std::string& p1, const std::string& p2, const std::string& p3) {
    if (!p3.empty()) {
        ReplaceFirst(text, kFirst, p1);
        ReplaceFirst(text, kSecond, p2);
        ReplaceFirst(text, kThird, p3);
        ReplaceFirst(text, kPlain, p1);
        ReplaceFirst(text, kPlain, p2);
        ReplaceFirst(text, kPlain, p3);
    } else if (!p2.empty()) {
        ReplaceFirst(text, kFirst, p1);
        ReplaceFirst(text, kSecond, p2);
        ReplaceFirst(text, kPlain, p1);
        ReplaceFirst(text, kPlain, p2);
    } else if (!p1.empty()) {
        ReplaceEvery(text, kFirst, p1);
        ReplaceEvery(text, kPlain, p1);
    }
    return text;
}

std::string Localization::t(const std::string& key, const std::string& p1, const std::string& p2, const std::string& p3) {
    if (!inited()) initLocale("");
    std::string text = langs::Get(key);
    if (text.empty()) return key;
    return Fill(std::move(text), p1, p2, p3);
}

// Reads a text in a given language without switching to it. The name is only lower-cased; dashes
// are kept and no fallback language is tried here.
std::string Localization::test(const std::string& lang, const std::string& key, const std::string& p1,
                               const std::string& p2, const std::string& p3) {
    if (!inited()) initLocale("");
    std::string text = langs::TestGet(Lower(lang), key);
    if (text.empty()) return key;
    return Fill(std::move(text), p1, p2, p3);
}

// Duplicates are not filtered: a component registered twice is refilled twice per switch.
void Localization::regUpdate(LocalizeBase* script) {
    if (script) S().registered.push_back(engine::Ref<LocalizeBase>(script));
}

void Localization::unregAll() { S().registered.clear(); }
