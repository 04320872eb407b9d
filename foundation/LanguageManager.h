#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A reward-text language, named by a country.
enum class ECountryCode { NONE = 0, RU, PH, KR, MY, BR, JP, TH, AR, MX, CO, ID, VN, ZH, EN };

struct VyLanguagesData {
    std::string key, chinese, english, russian, filipino, korean, malay, portuguese, japanese, thai, spanish,
        indonesian, vietnamese;
};

struct VyLanguages {
    std::string SheetName, WorksheetName;
    std::vector<VyLanguagesData> dataArray;
};

struct VyCountryData {
    std::string countrycode, country, languagestips, languages;
};

struct VyCountry {
    std::string SheetName, WorksheetName;
    std::vector<VyCountryData> dataArray;
};

// The reward layer's texts in the player's reward language. The language is stored; on a first
// start it follows the system language, or the native platform's answer for the languages the
// system list lacks.
class LanguageManager {
public:
    static constexpr const char* LANGUAGES_SAVE_KEY = "languages_save_key";
    static constexpr const char* kLanguagesPath = "sdk/languages";
    static constexpr const char* kCountryPath = "sdk/country";

    static LanguageManager& Ins();

    // The native platform's "language-country" answer, registered by the reward layer's bridge
    // (the foundation does not reach the bridge itself). It may answer later, or never.
    using PlatformLanguageQuery = std::function<void(std::function<void(const std::string&)> answer)>;
    static void SetPlatformLanguageQuery(PlatformLanguageQuery query);

    std::string GetTextByKey(const std::string& key) const;
    void ChangeLanguages(int index);
    void ChangeLanguages(const std::string& systemLanguage, bool isSave);
    bool IsThai() const { return currentLanguage == ECountryCode::TH; }
    ECountryCode GetCountryCode() const { return currentLanguage; }

    // Font family names for the text layer.
    const std::string& ThaiFont() const { return thaiFont_; }
    const std::string& DefaultFont() const { return defaultFont_; }
    void SetDefaultFont(const std::string& family);  // kept only while none is set

    // The platform answer handler (public for the bridge's tests and the test console).
    void OnPlatformLanguage(const std::string& answer);

    ECountryCode currentLanguage = ECountryCode::NONE;
    bool isLoaded = false;
    VyLanguages Languages;
    VyCountry Country;

    static constexpr const char* kMalayLanguageCode = "ms";
    static constexpr const char* kPhilippineCountryCode = "PH";

private:
    LanguageManager();
    void LoadTables();

    std::map<std::string, VyLanguagesData> textTable_;
    std::string thaiFont_ = "Noto Sans Thai";
    std::string defaultFont_ = "Noto Sans";
};
