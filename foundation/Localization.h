#pragma once
#include <array>
#include <string>
#include <vector>

#include "foundation/LanguageManager.h"

class LocalizeBase;

// The game's own texts in the player's game language. t(key, p1, p2, p3) answers the text with
// its placeholders filled, or the key itself when there is no text. Switching the game language
// refills every registered localisable component and also sets the reward-text language.
class Localization {
public:
    static constexpr const char* kGameLanguageKey = "game_language";
    static constexpr const char* kDefaultLanguageName = "English";
    static constexpr const char* kDefaultLanguageCode = "english";
    // Placeholders of the table texts: three numbered ones and a plain one.
    static constexpr const char* kFirst = "{0}";
    static constexpr const char* kSecond = "{1}";
    static constexpr const char* kThird = "{2}";
    static constexpr const char* kPlain = "%s";
    // Cultures with no system-language column of their own.
    static constexpr const char* kMalayCultures[2] = {"ms-MY", "ms-BN"};
    static constexpr const char* kMalayCode = "malay";
    static constexpr int kMalayColumn = 6;
    static constexpr const char* kFilipinoCultures[2] = {"fil-PH", "tl-PH"};
    static constexpr const char* kFilipinoCode = "filipino";
    static constexpr int kFilipinoColumn = 5;

    // Language column → reward-text language.
    static constexpr std::array<ECountryCode, 11> columnLanguages = {
        ECountryCode::EN, ECountryCode::ZH, ECountryCode::ID, ECountryCode::BR, ECountryCode::RU, ECountryCode::PH,
        ECountryCode::MY, ECountryCode::AR, ECountryCode::TH, ECountryCode::VN, ECountryCode::JP};

    // Decides the first language once: the stored one, else `configCurLang`, else the system's.
    static void initLocale(const std::string& configCurLang = "");
    static std::string t(const std::string& key, const std::string& p1 = "", const std::string& p2 = "",
                         const std::string& p3 = "");
    static std::string test(const std::string& lang, const std::string& key, const std::string& p1 = "",
                            const std::string& p2 = "", const std::string& p3 = "");
    static std::string getLanguage();
    // Switches and stores the language; answers the code in use.
    static std::string setLanguage(const std::string& lang);
    static int getLanguageIdx();
    static void regUpdate(LocalizeBase* script);
    static void unregAll();

    static bool inited();
    static const std::string& curLang();
    // The placeholder step of t, on any text. Replacements are literal ("R$5" stays "R$5").
    static std::string Fill(std::string text, const std::string& p1, const std::string& p2, const std::string& p3);
    // The table's language codes (header cells after the key and note columns).
    static std::vector<std::string> LanguageCodes();
    static bool HasNoteColumn();

private:
    static std::string switchLanguage(const std::string& lang);
};
