/*
 * Keeps one shared manager that answers reward texts from a table read when the manager is built.
 * The first Ins() settles the language, from the stored number if there is one and else from the
 * system language name, and then loads the tables. A lookup finds the row by key and takes the
 * cell of the current language at that moment, so a language change needs no reload.
 */
#include "foundation/LanguageManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/core/Statics.h"
#include "foundation/JsonFields.h"

namespace {

std::unique_ptr<LanguageManager> instance;
LanguageManager::PlatformLanguageQuery platformQuery;
engine::StaticReset resetLanguage([] {
    instance.reset();
    platformQuery = nullptr;
});

using Json = nlohmann::json;
using Column = std::string VyLanguagesData::*;

// Answers a pointer to member, which GetTextByKey applies to the row it found. AR, MX and CO share
// the Spanish cell; NONE, EN and a number without an enumerator fall to English.
Column ColumnFor(ECountryCode code) {
    switch (code) {
        case ECountryCode::RU: return &VyLanguagesData::russian;
        case ECountryCode::PH: return &VyLanguagesData::filipino;
        case ECountryCode::KR: return &VyLanguagesData::korean;
        case ECountryCode::MY: return &VyLanguagesData::malay;
        case ECountryCode::BR: return &VyLanguagesData::portuguese;
        case ECountryCode::JP: return &VyLanguagesData::japanese;
        case ECountryCode::TH: return &VyLanguagesData::thai;
        case ECountryCode::AR:
        case ECountryCode::MX:
        case ECountryCode::CO: return &VyLanguagesData::spanish;
        case ECountryCode::ID: return &VyLanguagesData::indonesian;
        case ECountryCode::VN: return &VyLanguagesData::vietnamese;
        case ECountryCode::ZH: return &VyLanguagesData::chinese;
        default: return &VyLanguagesData::english;
    }
}

// Rows are read by member name; a row that is not an object, or a cell that is not text, is
// skipped with a warning rather than failing the whole table.
bool ReadRow(const Json& j, VyLanguagesData& r) {
    using JsonFields::Read;
    return Read(j, "key", r.key) && Read(j, "chinese", r.chinese) && Read(j, "english", r.english) &&
           Read(j, "russian", r.russian) && Read(j, "filipino", r.filipino) && Read(j, "korean", r.korean) &&
           Read(j, "malay", r.malay) && Read(j, "portuguese", r.portuguese) && Read(j, "japanese", r.japanese) &&
           Read(j, "thai", r.thai) && Read(j, "spanish", r.spanish) && Read(j, "indonesian", r.indonesian) &&
           Read(j, "vietnamese", r.vietnamese);
}

bool ReadRow(const Json& j, VyCountryData& r) {
    using JsonFields::Read;
    return Read(j, "countrycode", r.countrycode) && Read(j, "country", r.country) &&
           Read(j, "languagestips", r.languagestips) && Read(j, "languages", r.languages);
}

// The table's row type selects the ReadRow overload. False means that no JSON object was loaded;
// an object without a dataArray array still counts as loaded, with no rows.
template <typename Table>
bool LoadTable(const char* path, Table& table) {
    auto json = engine::Resources::LoadJson(path);
    if (!json || !json->is_object()) return false;
    JsonFields::Read(*json, "SheetName", table.SheetName);
    JsonFields::Read(*json, "WorksheetName", table.WorksheetName);
    auto rows = json->find("dataArray");
    if (rows == json->end() || !rows->is_array()) return true;
    for (auto& row : *rows) {
        typename decltype(table.dataArray)::value_type r;
        if (row.is_object() && ReadRow(row, r))
            table.dataArray.push_back(std::move(r));
        else
            engine::Log::Warning("{}: a malformed row was skipped", path);
    }
    return true;
}

}  // namespace

LanguageManager& LanguageManager::Ins() {
    if (!instance) instance.reset(new LanguageManager());
    return *instance;
}

// Register before the first Ins(): the constructor may ask at once, and a query set later waits
// for another ChangeLanguages by name.
void LanguageManager::SetPlatformLanguageQuery(PlatformLanguageQuery query) { platformQuery = std::move(query); }

LanguageManager::LanguageManager() {
    // Tests for the key and not the value, because a stored 0 (NONE) is a choice too.
    if (engine::Prefs::HasKey(LANGUAGES_SAVE_KEY))
        currentLanguage = static_cast<ECountryCode>(engine::Prefs::GetInt(LANGUAGES_SAVE_KEY));
    else
        ChangeLanguages(engine::Application::systemLanguage(), false);
    LoadTables();
}

void LanguageManager::LoadTables() {
    bool country = LoadTable(kCountryPath, Country);
    bool languages = LoadTable(kLanguagesPath, Languages);
    if (!country && !languages) return;
    isLoaded = true;
    // When a key appears twice, emplace keeps the first row.
    for (auto& row : Languages.dataArray) textTable_.emplace(row.key, row);
}

// Missing tables and an unknown key give an empty string. An empty cell is answered as it is,
// without falling back to English.
std::string LanguageManager::GetTextByKey(const std::string& key) const {
    if (!isLoaded) return {};
    auto it = textTable_.find(key);
    if (it == textTable_.end()) return {};
    return it->second.*ColumnFor(currentLanguage);
}

void LanguageManager::ChangeLanguages(int index) {
    currentLanguage = static_cast<ECountryCode>(index);
    engine::Prefs::SetInt(LANGUAGES_SAVE_KEY, index);
    engine::Log::Info("reward language set to {}", index);
}

// A name in the map sets the language at once. Any other name, "English" included, goes to the
// platform query; until an answer is taken the language stays as it was, NONE on a first start,
// which reads the English cells.
void LanguageManager::ChangeLanguages(const std::string& language, bool isSave) {
    static const std::map<std::string, ECountryCode> kBySystemLanguage = {
        {"Chinese", ECountryCode::ZH},     {"ChineseSimplified", ECountryCode::ZH},
        {"ChineseTraditional", ECountryCode::ZH}, {"Indonesian", ECountryCode::ID},
        {"Japanese", ECountryCode::JP},    {"Korean", ECountryCode::KR},
        {"Portuguese", ECountryCode::BR},  {"Russian", ECountryCode::RU},
        {"Spanish", ECountryCode::AR},     {"Thai", ECountryCode::TH},
        {"Vietnamese", ECountryCode::VN}};
    if (auto it = kBySystemLanguage.find(language); it != kBySystemLanguage.end()) {
        currentLanguage = it->second;
    } else if (platformQuery) {
        // The answer may come at any time and only changes the language in memory.
        platformQuery([](const std::string& answer) {
            // Goes through the static instance instead of capturing this, so an answer that comes
            // after the reset is dropped.
            if (instance) instance->OnPlatformLanguage(answer);
        });
    }
    // Saves the language known now; a platform answer that comes later is not stored.
    if (isSave) engine::Prefs::SetInt(LANGUAGES_SAVE_KEY, static_cast<int>(currentLanguage));
}

// Malay is told by the first part and the Philippines by the last: "ms-MY" gives MY, "fil-PH" and
// "en-PH" give PH, and "en-US" gives NONE, which reads the English cells.
void LanguageManager::OnPlatformLanguage(const std::string& answer) {
    engine::Log::Info("platform language: {}", answer);
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t dash = answer.find('-', start);
        // For the last part dash is npos, and substr cuts the oversized count to the rest of the
        // text. Even an empty answer pushes one part, which front() and back() below rely on.
        parts.push_back(answer.substr(start, dash - start));
        if (dash == std::string::npos) break;
        start = dash + 1;
    }
    if (parts.front() == kMalayLanguageCode)
        currentLanguage = ECountryCode::MY;
    else if (parts.back() == kPhilippineCountryCode)
        currentLanguage = ECountryCode::PH;
    else
        currentLanguage = ECountryCode::NONE;
}

void LanguageManager::SetDefaultFont(const std::string& family) {
    if (defaultFont_.empty()) defaultFont_ = family;
}
