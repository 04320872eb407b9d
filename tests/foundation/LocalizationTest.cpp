/*
 * Checks the game's own text table: CsvReader splits it, langs holds it, and Localization picks a
 * language column, looks keys up and fills placeholders. A language change also sets the reward
 * language in LanguageManager, refills localize labels and is stored in the prefs, which ties
 * these parts together through static state. The fixture loads a small table into that state for
 * each test, and Restart drops it while the data folder stays. Two tests replace the small table
 * with another text, and the one for the shipped table calls langs::Reload.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/TestInput.h"
#include "engine/ui/Text.h"
#include "foundation/CsvReader.h"
#include "foundation/LanguageManager.h"
#include "foundation/Localization.h"
#include "foundation/langSelect.h"
#include "foundation/langs.h"
#include "foundation/localize.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// The shipped column order, plus a 12th language column that has no reward language.
const char* kTable =
    "exported by the sheet tool,,,\n"
    "key,note,english,chinese,indonesian,portuguese,russian,filipino,malay,spanish,thai,vietnamese,japanese,klingon\n"
    "DisplayName,,English,,Bahasa Indonesia,Português,Русский,Filipino,Bahasa Melayu,Español,ไทย,Tiếng Việt,,Klingon\n"
    "hello,greeting,Hello,,Halo,Olá,Привет,Kumusta,Helo,Hola,สวัสดี,Xin chào,,nuqneH\n"
    "level_n,{0} = level,\"Level {0}, go!\",,Level {0},Nível {0},Уровень {0},Level {0},Tahap {0},Nivel {0},ด่าน {0},Màn {0},,\n"
    "only_english,,Just English,,,,,,,,,,,\n"
    "Title_Key,,Title,,,,,,,,,,,\n"
    "hello,duplicate,Hello again,,,,,,,,,,,\n";

class LocalizationTest : public test::EngineTest {
protected:
    // The constructor body runs after the data member exists, so the temporary folder is there
    // when Prepare asks for its path.
    LocalizationTest() { Prepare(); }
    // A fresh process on the same data folder: statics reset, the table loaded again.
    void Restart() {
        ResetStatics();
        Prepare();
    }
    // Shared by the first start and by Restart. ResetStatics has to come before it, since it would
    // wipe the folder, locale and table set here.
    void Prepare() {
        Application::SetPersistentDataPath(data.path());
        Application::SetLocaleOverride("en_US.UTF-8");
        langs::LoadFromText(kTable);
    }
    test::TempDir data;
};

TEST_F(LocalizationTest, UntranslatedKeysComeBackAsTheKey) {
    Localization::setLanguage("indonesian");
    // The later row replaces the whole earlier one and is not merged cell by cell: the first row's
    // "Halo" is gone, the second has a blank there, and a blank cell reads as the key.
    EXPECT_EQ(Localization::t("hello"), "hello");  // the later, duplicate row has no Indonesian
    EXPECT_EQ(Localization::t("missing_key"), "missing_key");
    EXPECT_EQ(Localization::t("only_english"), "only_english");
    Localization::setLanguage("english");
    EXPECT_EQ(Localization::t("only_english"), "Just English");
    EXPECT_EQ(Localization::t("hello"), "Hello again");  // a duplicate key: the later row wins
}

// Only the stored key is lower-cased, not the one asked for. "Title_Key" therefore finds nothing
// and comes back as it is, while "title_key" finds the row.
TEST_F(LocalizationTest, KeysAreStoredLowerCasedSoACapitalisedKeyIsNotFound) {
    Localization::setLanguage("english");
    EXPECT_EQ(Localization::t("Title_Key"), "Title_Key");
    EXPECT_EQ(Localization::t("title_key"), "Title");
}

// The last non-empty argument tells how many parameters count. With "x", "" and "z" that is three,
// so the empty second one blanks {1}; with all three empty the text is returned untouched. Fill
// works on the text it is given, so no fixture or table is needed.
TEST(LocalizationFill, PlaceholdersFillByTheLastParameterGiven) {
    struct Case {
        const char* text;
        const char* p1;
        const char* p2;
        const char* p3;
        const char* expected;
    };
    // Numbered and plain placeholders are filled side by side: in "{0} {1} %s %s" the "a" goes to
    // {0} and to the first %s, and the "b" to {1} and to the next %s. With a single parameter
    // every {0} and %s gets it.
    const Case cases[] = {
        {"{0} and {0} and %s", "5", "", "", "5 and 5 and 5"},  // one parameter: every occurrence
        {"%s %s %s", "a", "b", "", "a b %s"},                   // two: the first two plain ones only
        {"{0} {1} %s %s", "a", "b", "", "a b a b"},
        {"{0}-{1}-{2}", "x", "", "z", "x--z"},                  // an empty p2 before p3 still counts
        {"{0}{0}", "a", "b", "c", "a{0}"},                      // several: first occurrences only
        {"nothing {0}", "", "", "", "nothing {0}"},
        // Replacements are literal: '$' sequences are not substitution patterns.
        {"Win {0}!", "R$5", "", "", "Win R$5!"},
        {"{0} / {1}", "$1$&", "$$", "", "$1$& / $$"},
        {"%s", "\\1", "", "", "\\1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Localization::Fill(c.text, c.p1, c.p2, c.p3), c.expected) << c.text << " with " << c.p1;
}

TEST_F(LocalizationTest, TranslationFillsItsPlaceholders) {
    Localization::setLanguage("portuguese");
    EXPECT_EQ(Localization::t("level_n", "7"), "Nível 7");
    Localization::setLanguage("english");
    // The comma in "Level {0}, go!" is inside quotes, so it does not start a new column; otherwise
    // the cells behind it would shift by one language.
    EXPECT_EQ(Localization::t("level_n", "12"), "Level 12, go!");  // a quoted cell keeps its comma
    EXPECT_EQ(Localization::test("russian", "level_n", "3"), "Уровень 3");
    EXPECT_EQ(Localization::getLanguage(), "english");  // test() leaves the language alone
}

// The returned code is the lower-case column name, whatever case was asked for. The index counts
// language columns only, after key and note: indonesian is the fifth column of the table and so
// has index 4 - 2 = 2.
TEST_F(LocalizationTest, LanguageColumnsMapToRewardLanguages) {
    struct Case {
        const char* lang;
        const char* code;
        int index;
        ECountryCode reward;
    };
    const Case cases[] = {
        {"english", "english", 0, ECountryCode::EN},   {"Indonesian", "indonesian", 2, ECountryCode::ID},
        {"portuguese", "portuguese", 3, ECountryCode::BR}, {"RUSSIAN", "russian", 4, ECountryCode::RU},
        {"thai", "thai", 8, ECountryCode::TH},         {"vietnamese", "vietnamese", 9, ECountryCode::VN},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Localization::setLanguage(c.lang), c.code);
        EXPECT_EQ(Localization::getLanguageIdx(), c.index) << c.lang;
        EXPECT_EQ(LanguageManager::Ins().currentLanguage, c.reward) << c.lang;
    }
    // The 12th language column is a game language without a reward language.
    Localization::setLanguage("thai");
    EXPECT_EQ(Localization::setLanguage("klingon"), "klingon");
    // When the key itself is returned, the parameter "2" has no effect.
    EXPECT_EQ(Localization::t("level_n", "2"), "level_n");  // no klingon text for it
    EXPECT_EQ(LanguageManager::Ins().currentLanguage, ECountryCode::TH);
}

TEST_F(LocalizationTest, WithoutANoteColumnTheFirstLanguageIsColumnZero) {
    // Replaces the table loaded by the fixture. Only the key column stands before the languages
    // here, so en has index 0 and zh_cn index 1, where the same positions in the other table would
    // be moved by the note column.
    langs::LoadFromText("key,en,zh_cn\nhi,Hi,你好\n");
    EXPECT_EQ(Localization::setLanguage("ZH-CN"), "zh_cn");  // '-' becomes '_', lower case
    EXPECT_EQ(Localization::getLanguageIdx(), 1);
    EXPECT_EQ(Localization::t("hi"), "你好");
    Localization::setLanguage("en");
    EXPECT_EQ(Localization::getLanguageIdx(), 0);
    // A column called "en" leads to the same reward language as one called "english".
    EXPECT_EQ(LanguageManager::Ins().currentLanguage, ECountryCode::EN);
}

// The return value is the language really chosen, not the one asked for. The system locale picks
// the column: ms_MY leads to malay and fil_PH to filipino, while German has no column here and
// ends in english.
TEST_F(LocalizationTest, UnknownLanguagesFallBackByCulture) {
    struct Case {
        const char* locale;
        const char* code;
        ECountryCode reward;
    };
    const Case cases[] = {{"ms_MY.UTF-8", "malay", ECountryCode::MY},
                          {"fil_PH.UTF-8", "filipino", ECountryCode::PH},
                          {"de_DE.UTF-8", "english", ECountryCode::EN}};
    for (const auto& c : cases) {
        // Set before setLanguage, which consults the locale when the name is unknown.
        Application::SetLocaleOverride(c.locale);
        EXPECT_EQ(Localization::setLanguage("no-such-language"), c.code) << c.locale;
        EXPECT_EQ(LanguageManager::Ins().currentLanguage, c.reward) << c.locale;
    }
}

// initLocale chooses a language without storing it; setLanguage stores its choice. The three parts
// run on one data folder, so each can see what an earlier one saved.
TEST_F(LocalizationTest, TheFirstLanguageIsStoredConfiguredOrTheSystemsAndIsNotSaved) {
    Application::SetLocaleOverride("id_ID.UTF-8");
    Localization::initLocale("");
    EXPECT_EQ(Localization::getLanguage(), "indonesian");
    EXPECT_FALSE(Prefs::HasKey(Localization::kGameLanguageKey));
    EXPECT_EQ(Localization::t("hello"), "hello");  // the duplicate row has no Indonesian

    // A configured language beats the system's; a stored one beats both. initLocale runs once.
    Restart();
    // Restart has put the locale back to en_US and the first part saved nothing, so Thai can only
    // come from the argument.
    Localization::initLocale("thai");
    EXPECT_EQ(Localization::getLanguage(), "thai");
    Localization::initLocale("russian");
    EXPECT_EQ(Localization::getLanguage(), "thai");
    // This explicit choice is written to the prefs and is what the next run finds.
    Localization::setLanguage("portuguese");

    Restart();
    // The configured "thai" loses against the stored "portuguese", read from the folder that
    // outlived the restart.
    Localization::initLocale("thai");
    EXPECT_EQ(Localization::getLanguage(), "portuguese");
}

TEST_F(LocalizationTest, LocalisedLabelsRefillOnALanguageChange) {
    auto* canvas = test::MakeCanvas();
    Localization::setLanguage("english");
    // The object is off while it is put together, so key is set before localize first becomes
    // active. Switching it on fills the label at once: the text is read below without a frame in
    // between.
    auto make = [&](const char* name) {
        auto* go = GameObject::CreateUI(name, canvas->transform());
        go->SetActive(false);
        go->AddComponent<ui::Text>();
        go->AddComponent<localize>()->key = "level_n";
        go->SetActive(true);
        return go;
    };
    auto* kept = make("kept");
    auto* gone = make("gone");
    EXPECT_EQ(kept->GetComponent<ui::Text>()->text(), "Level {0}, go!");  // no parameter: the text as it stands
    Localization::setLanguage("portuguese");
    EXPECT_EQ(kept->GetComponent<ui::Text>()->text(), "Nível {0}");
    // The frame after Destroy lets the object go before the next language change refills the
    // labels that are left.
    Destroy(gone);
    Step();
    Localization::setLanguage("russian");  // the destroyed label is skipped
    EXPECT_EQ(kept->GetComponent<ui::Text>()->text(), "Уровень {0}");
}

// The dropdown lists only languages with a display name; picking an option must switch to that
// option's language even when an earlier column had no name.
TEST_F(LocalizationTest, TheDropdownPicksTheLanguageOfTheChosenOption) {
    auto* canvas = test::MakeCanvas();
    // Chosen before the dropdown is switched on, because its starting value comes from the current
    // language.
    Localization::setLanguage("portuguese");
    auto* go = GameObject::CreateUI("Language", canvas->transform());
    go->SetActive(false);
    auto* dropdown = go->AddComponent<ui::Dropdown>();
    auto* select = go->AddComponent<langSelect>();
    go->SetActive(true);

    std::vector<std::string> labels;
    for (auto& o : dropdown->options) labels.push_back(o.text);
    // Chinese and Japanese have an empty DisplayName cell, so 12 language columns give 10 options.
    // From the second option on, the position in the list is lower than the language index.
    EXPECT_EQ(labels, (std::vector<std::string>{"English", "Bahasa Indonesia", "Português", "Русский", "Filipino",
                                                "Bahasa Melayu", "Español", "ไทย", "Tiếng Việt", "Klingon"}));
    // The key and note columns stand before the first language. Português is in column 5, and 5 -
    // 2 = 3 is its language index, but with Chinese left out it is option 2.
    EXPECT_EQ(select->offset(), 2);
    EXPECT_EQ(dropdown->value(), 2);  // Português, not its column index minus the offset (3)

    // Setting the value acts like a user's pick and switches the language. Option 1 is indonesian
    // with language index 2, and option 7 is thai with index 8.
    dropdown->SetValue(1);
    EXPECT_EQ(Localization::getLanguage(), "indonesian");
    dropdown->SetValue(7);
    EXPECT_EQ(Localization::getLanguage(), "thai");
    EXPECT_EQ(Prefs::GetString(Localization::kGameLanguageKey), "thai");
}

TEST_F(LocalizationTest, AMissingTableGivesKeysEverywhere) {
    langs::LoadFromText("");
    EXPECT_EQ(Localization::t("hello"), "hello");
    // Without a header line starting the table, the reader returns no rows at all, even though the
    // text has lines.
    EXPECT_TRUE(CsvReader::ReadText("no header here\nstill none\n").empty());
}

// The shipped table: every key reads in the five required languages, with the placeholders of
// its English text.
TEST_F(LocalizationTest, TheShippedTableCoversTheRequiredLanguages) {
    // Swaps the fixture's small table for the shipped one.
    langs::Reload();
    auto codes = Localization::LanguageCodes();
    ASSERT_GE(codes.size(), 11u);
    // These positions are what getLanguageIdx returns, so moving a column in the shipped table
    // changes the index of each language behind it.
    EXPECT_EQ(codes[0], "english");
    EXPECT_EQ(codes[2], "indonesian");
    EXPECT_EQ(codes[3], "portuguese");
    EXPECT_EQ(codes[4], "russian");
    EXPECT_EQ(codes[8], "thai");
    auto rows = CsvReader::Read(langs::kTablePath);
    ASSERT_GT(rows.size(), 20u);
    // Just the forms that Fill replaces: {0} to {2} and %s.
    std::regex placeholder(R"(\{[0-2]\}|%s)");
    auto placeholders = [&](const std::string& s) {
        std::multiset<std::string> found;
        for (auto it = std::sregex_iterator(s.begin(), s.end(), placeholder); it != std::sregex_iterator(); ++it)
            found.insert(it->str());
        return found;
    };
    for (auto& row : rows) {
        const std::string& key = row["key"];
        // The header and the row of display names are no game texts.
        if (key == "key" || key == CsvReader::kDisplayNameMarker) continue;
        for (const char* lang : {"english", "indonesian", "portuguese", "russian", "thai"}) {
            EXPECT_FALSE(row[lang].empty()) << key << " in " << lang;
            EXPECT_EQ(placeholders(row[lang]), placeholders(row["english"])) << key << " in " << lang;
        }
    }
    // A few keys are also read through langs, which holds the loaded table, and not just through
    // the reader's rows.
    for (const char* key : {"play", "level_n", "network_error", "settings_sound", "revival_title"})
        EXPECT_NE(langs::TestGet("thai", key), "") << key;
}

}  // namespace
