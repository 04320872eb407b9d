/*
 * Checks how the reward-text manager picks a language and returns texts from a JSON table. Each
 * fixture test prepares the folders, the locale, a stored number or a platform query first and
 * only then calls LanguageManager::Ins(), because the choice is made when that shared object comes
 * up. ResetStatics followed by setting both folders again stands for a restart: memory is lost,
 * while the data folder keeps what was stored. The last test needs no engine and reads the shipped
 * JSON directly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "foundation/LanguageManager.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class LanguageManagerTest : public test::EngineTest {
protected:
    void SetUp() override {
        Application::SetPersistentDataPath(data.path());
        Resources::SetAssetRoot(assets.path());
        std::filesystem::create_directories(assets.path() + "/sdk");
        // The temporary stream closes at the end of the statement, so the table is on disk before
        // a test loads it. Malay "Halo" and Indonesian "Halo!" differ so that a result shows which
        // column was read, the blank Thai cell shows that no other language steps in, and the
        // number in "broken" is not a text.
        std::ofstream(assets.path() + "/sdk/languages.json") << R"({"dataArray": [
            {"key": "hello", "english": "Hello", "spanish": "Hola", "thai": "", "malay": "Halo",
             "filipino": "Kumusta", "indonesian": "Halo!"},
            {"key": "broken", "english": 5}
        ]})";
        Application::SetLocaleOverride("en_US.UTF-8");
    }
    test::TempDir data, assets;
};

// The locale's language decides, not its region: es_MX gives AR, which reads the spanish column.
TEST_F(LanguageManagerTest, FirstStartFollowsTheSystemLanguageWithoutStoringIt) {
    Application::SetLocaleOverride("es_MX.UTF-8");
    auto& lm = LanguageManager::Ins();
    EXPECT_EQ(lm.GetCountryCode(), ECountryCode::AR);
    EXPECT_EQ(lm.GetTextByKey("hello"), "Hola");
    EXPECT_FALSE(Prefs::HasKey(LanguageManager::LANGUAGES_SAVE_KEY));
}

struct StoredCase {
    // Raw number put into the prefs; it need not be a known ECountryCode.
    int stored;
    const char* expected;
};

// 9 and 10 share the spanish column, 7 reads the blank thai cell and gives "", and the unknown 99
// ends in English.
TEST_F(LanguageManagerTest, StoredLanguagePicksItsColumn) {
    for (auto c : {StoredCase{9, "Hola"}, StoredCase{10, "Hola"}, StoredCase{14, "Hello"}, StoredCase{0, "Hello"},
                   StoredCase{7, ""}, StoredCase{11, "Halo!"}, StoredCase{99, "Hello"}}) {
        ResetStatics();
        Application::SetPersistentDataPath(data.path());
        Resources::SetAssetRoot(assets.path());
        // Has to come before this round's first Ins() call, which starts from the stored number.
        Prefs::SetInt(LanguageManager::LANGUAGES_SAVE_KEY, c.stored);
        EXPECT_EQ(LanguageManager::Ins().GetTextByKey("hello"), c.expected) << c.stored;
    }
}

TEST_F(LanguageManagerTest, MissingKeysMalformedRowsAndMissingTablesGiveTheEmptyText) {
    // Capturing starts before the first Ins() call, so the complaint is caught whether it comes
    // while loading or while looking up.
    test::LogCapture logs;
    EXPECT_EQ(LanguageManager::Ins().GetTextByKey("nope"), "");
    EXPECT_EQ(LanguageManager::Ins().GetTextByKey("broken"), "");
    EXPECT_TRUE(logs.Contains("malformed row"));
    ResetStatics();
    Resources::SetAssetRoot(data.path());  // no tables here
    EXPECT_FALSE(LanguageManager::Ins().isLoaded);
    EXPECT_EQ(LanguageManager::Ins().GetTextByKey("hello"), "");
}

struct PlatformCase {
    const char* answer;
    ECountryCode expected;
};

// Either half of the answer can decide: ms-SG gives MY by its language, en-PH gives PH by its
// region, and a bare "ms" or "PH" is enough. en-US matches neither and leaves NONE.
TEST_F(LanguageManagerTest, OtherSystemLanguagesAskThePlatformWhichMayAnswerLater) {
    for (auto c : {PlatformCase{"ms-MY", ECountryCode::MY}, PlatformCase{"ms-SG", ECountryCode::MY},
                   PlatformCase{"fil-PH", ECountryCode::PH}, PlatformCase{"en-PH", ECountryCode::PH},
                   PlatformCase{"en-US", ECountryCode::NONE}, PlatformCase{"ms", ECountryCode::MY},
                   PlatformCase{"PH", ECountryCode::PH}}) {
        ResetStatics();
        Application::SetPersistentDataPath(data.path());
        Resources::SetAssetRoot(assets.path());
        Application::SetLocaleOverride("en_US.UTF-8");
        std::function<void(const std::string&)> pending;
        // The query only keeps the callback, so the manager has to start without an answer. It
        // must be installed before Ins(), and the code stays NONE until pending is called.
        LanguageManager::SetPlatformLanguageQuery([&](auto answer) { pending = answer; });
        auto& lm = LanguageManager::Ins();
        EXPECT_EQ(lm.GetCountryCode(), ECountryCode::NONE);
        ASSERT_TRUE(pending);
        pending(c.answer);
        EXPECT_EQ(lm.GetCountryCode(), c.expected) << c.answer;
        EXPECT_FALSE(Prefs::HasKey(LanguageManager::LANGUAGES_SAVE_KEY));
    }
}

TEST_F(LanguageManagerTest, ChangeLanguagesStoresAndSurvivesARestart) {
    LanguageManager::Ins().ChangeLanguages(static_cast<int>(ECountryCode::MY));
    EXPECT_EQ(LanguageManager::Ins().GetTextByKey("hello"), "Halo");
    ResetStatics();
    Application::SetPersistentDataPath(data.path());
    Resources::SetAssetRoot(assets.path());
    EXPECT_EQ(LanguageManager::Ins().GetCountryCode(), ECountryCode::MY);
    EXPECT_FALSE(LanguageManager::Ins().IsThai());
}

TEST_F(LanguageManagerTest, ShippedTablesLoad) {
    // Literals are joined at compile time, so BALLPOP_SOURCE_DIR must expand to a string literal.
    // The root is replaced before the first Ins() call loads anything.
    Resources::SetAssetRoot(BALLPOP_SOURCE_DIR "/assets");
    auto& lm = LanguageManager::Ins();
    EXPECT_TRUE(lm.isLoaded);
    lm.ChangeLanguages(static_cast<int>(ECountryCode::TH));
    EXPECT_FALSE(lm.GetTextByKey("network_error").empty());
    EXPECT_FALSE(lm.Country.dataArray.empty());
}

}  // namespace

namespace {

// The shipped reward texts in the languages the desktop players pick most (Bahasa, Russian,
// Filipino): each text translated (only words the languages share are left as they are), and
// every placeholder of the English text kept.
TEST(RewardTextsTest, TheShippedRewardTextsAreTranslatedWithTheirPlaceholders) {
    std::ifstream in(BALLPOP_SOURCE_DIR "/assets/sdk/languages.json");
    ASSERT_TRUE(in);
    nlohmann::json table = nlohmann::json::parse(in);
    const auto& rows = table.at("dataArray");
    ASSERT_GT(rows.size(), 70u);
    // English texts, not keys, that may read the same in another language.
    const std::set<std::string> shared = {"OK", "Status"};
    std::regex placeholder(R"(\{[A-Za-z0-9_]+\})");
    auto placeholders = [&](const std::string& s) {
        // A multiset compares how often each placeholder occurs but not the order, so a
        // translation may move {0} but not drop or double it.
        std::multiset<std::string> found;
        for (auto it = std::sregex_iterator(s.begin(), s.end(), placeholder); it != std::sregex_iterator(); ++it)
            found.insert(it->str());
        return found;
    };
    for (const auto& row : rows) {
        const std::string key = row.at("key");
        const std::string english = row.at("english");
        for (const char* lang : {"indonesian", "russian", "filipino"}) {
            // A row without this column yields "" and fails the next check with its key named,
            // instead of throwing as at() would.
            const std::string text = row.value(lang, "");
            EXPECT_FALSE(text.empty()) << key << " in " << lang;
            if (!shared.count(english)) {
                EXPECT_NE(text, english) << key << " is English in " << lang;
            }
            EXPECT_EQ(placeholders(text), placeholders(english)) << key << " in " << lang;
        }
    }
}

}  // namespace
