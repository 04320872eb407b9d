/*
 * Checks the static Application services: opening links, locale, clipboard, data folder,
 * reachability, screen and safe area. Most tests inject a provider, an override or an environment
 * variable, call Application, and compare the answer with a table row. Since that state is shared
 * by the whole process, the fixture resets it before and after each test, and ScopedEnv puts the
 * environment back when the fixture is destroyed. Warnings are captured along the way, so a test
 * can tell a refused link from an accepted one.
 */
#include "engine/core/Application.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace fs = std::filesystem;
using engine::Application;
using engine::NetworkReachability;

namespace {

// Restores the environment variables a test changes.
class ScopedEnv {
public:
    // Passing nullopt removes the variable. The value is saved on the first change to a name only,
    // so a test may set the same variable in a loop and still get back what was there before the
    // loop.
    void Set(const char* name, std::optional<std::string> value) {
        if (!saved_.count(name)) {
            const char* old = getenv(name);
            // nullopt records "was not set", which is different from an empty value and is
            // restored by unsetting.
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        for (const auto& [name, value] : saved_) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

class ApplicationTest : public ::testing::Test {
protected:
    // Resetting first keeps an opener, provider or override left by an earlier test out of this
    // one. Console output is off during the test because many cases provoke warnings on purpose;
    // the subscriber collects those instead.
    void SetUp() override {
        engine::ResetStatics();
        engine::Log::SetConsoleOutput(false);
        engine::Log::Subscribe([this](engine::LogType type, const std::string& line) {
            if (type == engine::LogType::Warning) warnings_.push_back(line);
        });
    }
    void TearDown() override {
        engine::ResetStatics();
        engine::Log::SetConsoleOutput(true);
    }

    std::vector<std::string> warnings_;
    // A member, so its destructor restores the environment after TearDown has run.
    ScopedEnv env_;
};

TEST_F(ApplicationTest, OpenUrlHandsOnlyWebLinksToTheOpener) {
    std::vector<std::string> opened;
    // The opener stands in for the desktop and records what reaches it, so no browser starts.
    Application::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    struct Case {
        std::string url;
        bool opens;
    };
    const Case cases[] = {
        {"http://example.com", true},
        {"https://example.com/path?q=1#frag", true},
        {"HTTPS://Example.com", true},
        {"hTtP://example.com:8080/", true},
        {"https://user@example.com", true},
        {"http://[::1]:8080/x", true},
        {"javascript:alert(1)", false},
        {"JavaScript://example.com/%0Aalert(1)", false},
        {"file:///etc/passwd", false},
        {"ftp://example.com/file", false},
        {"mailto:someone@example.com", false},
        {"", false},
        {"http:/", false},
        {"http:/example.com", false},
        {"http:example.com", false},
        {"http://", false},
        {"https://?q", false},
        {"https://user@", false},
        {"http://[]:80/", false},
        {"httpx://example.com", false},
        {" http://example.com", false},
        {"http://example.com/a b", false},
        {"http://example.com/\n--flag", false},
        {"example.com", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // Both lists are shared by the rows, so they are emptied before each one; otherwise the
        // counts below would add up.
        opened.clear();
        warnings_.clear();
        EXPECT_EQ(Application::OpenURL(c.url), c.opens);
        if (c.opens) {
            // The link arrives exactly as given, with upper-case letters kept.
            EXPECT_EQ(opened, std::vector<std::string>{c.url});
            EXPECT_TRUE(warnings_.empty());
        } else {
            EXPECT_TRUE(opened.empty());
            // A refusal gives one warning, for the empty link as well.
            EXPECT_EQ(warnings_.size(), 1u);
        }
    }
}

TEST_F(ApplicationTest, OpenUrlReportsAnOpenerThatFails) {
    // The link itself is valid here, so the false result can come only from the opener.
    Application::SetUrlOpener([](const std::string&) { return false; });
    EXPECT_FALSE(Application::OpenURL("https://example.com"));
}

TEST_F(ApplicationTest, OpenMailtoEncodesEachFieldAndOpensOnlyThatLink) {
    std::vector<std::string> opened;
    Application::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    struct Case {
        std::string addresses, subject, body, url;
    };
    // In the subject and body, characters with a meaning in a link are percent-encoded: '#'
    // becomes %23, '&' becomes %26 and a space becomes %20. The address field keeps '@' and ',' so
    // that several recipients still work, but '?' and '=' are encoded there, which leaves
    // "?cc=evil" as part of the address. Empty fields still appear, as "subject=&body=".
    const Case cases[] = {
        {"help@example.com", "Hi", "Text", "mailto:help@example.com?subject=Hi&body=Text"},
        {"a@example.com,b@example.com", "", "", "mailto:a@example.com,b@example.com?subject=&body="},
        {"help@example.com", "Order #12 & more", "a=b?c", "mailto:help@example.com?subject=Order%20%2312%20%26%20more&body=a%3Db%3Fc"},
        // Line breaks and non-ASCII text travel as bytes; '+' is not a space.
        {"help@example.com", "1+1", "line 1\nline 2", "mailto:help@example.com?subject=1%2B1&body=line%201%0Aline%202"},
        {"help@example.com", "Olá", "ç", "mailto:help@example.com?subject=Ol%C3%A1&body=%C3%A7"},
        // A crafted address cannot add fields or break out of the link.
        {"x@example.com?cc=evil@example.com", "s", "b", "mailto:x@example.com%3Fcc%3Devil@example.com?subject=s&body=b"},
        {"-x@example.com --flag", "", "", "mailto:-x@example.com%20--flag?subject=&body="},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        opened.clear();
        EXPECT_EQ(Application::MailtoUrl(c.addresses, c.subject, c.body), c.url);
        EXPECT_TRUE(Application::OpenMailto(c.addresses, c.subject, c.body));
        // The opener must receive the same text MailtoUrl returns, and only once.
        EXPECT_EQ(opened, std::vector<std::string>{c.url});
    }
    // The general opener still refuses the scheme, and a failing opener is reported.
    opened.clear();
    EXPECT_FALSE(Application::OpenURL("mailto:help@example.com"));
    EXPECT_TRUE(opened.empty());
    Application::SetUrlOpener([](const std::string&) { return false; });
    EXPECT_FALSE(Application::OpenMailto("help@example.com", "s", "b"));
}

TEST_F(ApplicationTest, DefaultOpenerRefusesOtherSchemesWithoutSpawning) {
    // No opener injected: a refused link must stop before xdg-open.
    EXPECT_FALSE(Application::OpenURL("file:///etc/passwd"));
    // The one warning shows that the link was refused by the scheme check and not by a failed
    // launch.
    EXPECT_EQ(warnings_.size(), 1u);
}

// The outcome of a link given to the desktop's opener: whether a browser took it, told once the
// opener has exited. A stand-in xdg-open on the PATH fails for links that ask it to.
TEST_F(ApplicationTest, OpenUrlTellsWhetherTheDesktopOpenerTookTheLink) {
    // The process id in the name keeps test runs going on at the same time apart.
    fs::path dir = fs::temp_directory_path() / ("ballpop-opener-" + std::to_string(getpid()));
    fs::create_directories(dir);
    {
        // The enclosing scope closes the stream, so the whole script is on disk before anything
        // tries to run it.
        std::ofstream script(dir / "xdg-open");
        // Links containing "nobrowser" make the script exit with 3, a failure; others exit with 0.
        script << "#!/bin/sh\ncase \"$1\" in *nobrowser*) exit 3;; esac\nexit 0\n";
    }
    // A newly written file has no execute permission, and without it the script could not be
    // started.
    fs::permissions(dir / "xdg-open", fs::perms::owner_all);
    const char* path = getenv("PATH");
    // The folder goes in front, so this xdg-open is found before an installed one, and the rest of
    // the search path stays usable.
    env_.Set("PATH", dir.string() + ":" + (path ? path : ""));
    struct Case {
        const char* url;
        bool opened;
    };
    // The ftp link is refused before any opener is started, yet the callback must still be told
    // false.
    for (const Case& c : {Case{"https://example.com/privacy", true}, Case{"https://example.com/nobrowser", false},
                          Case{"ftp://example.com", false}}) {
        SCOPED_TRACE(c.url);
        std::vector<bool> told;
        Application::OpenURL(c.url, [&told](bool opened) { told.push_back(opened); });
        // The opener runs as a separate process, so its result arrives through polling. The loop
        // stops at the first answer and gives up after 500 waits of 10 ms, about 5 s.
        for (int i = 0; i < 500 && told.empty(); ++i) {
            Application::PollUrlOpeners();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_EQ(told.size(), 1u) << "told once";
        EXPECT_EQ(told[0], c.opened);
        // One more poll after the answer must not call the callback again.
        Application::PollUrlOpeners();
        EXPECT_EQ(told.size(), 1u);
    }
    fs::remove_all(dir);
}

TEST_F(ApplicationTest, LanguageAndCultureFromTheLocale) {
    struct Case {
        const char* locale;
        const char* language;
        const char* culture;
    };
    // The encoding after '.' is dropped, and so is a modifier such as "@euro", while "@latin"
    // turns into the script part of "sr-Latn-RS". The old code "in" is read as "id", and letter
    // case is normalized, so "PT_br" gives "pt-BR". "C", "POSIX" and an empty locale mean en-US. A
    // well-formed but unlisted locale keeps its culture name: "xx_YY" is Unknown with "xx-YY". A
    // malformed one such as "en_USA" has no culture at all.
    const Case cases[] = {
        {"id_ID.UTF-8", "Indonesian", "id-ID"},
        {"in_ID", "Indonesian", "id-ID"},
        {"pt_BR", "Portuguese", "pt-BR"},
        {"pt_PT.UTF-8@euro", "Portuguese", "pt-PT"},
        {"th_TH.UTF-8", "Thai", "th-TH"},
        {"ru_RU.KOI8-R", "Russian", "ru-RU"},
        {"zh_CN.UTF-8", "Chinese", "zh-CN"},
        {"zh_TW.Big5", "Chinese", "zh-TW"},
        {"en_GB.UTF-8", "English", "en-GB"},
        {"es_419", "Spanish", "es-419"},
        {"vi", "Vietnamese", "vi"},
        {"nb_NO.UTF-8", "Norwegian", "nb-NO"},
        {"sr_RS@latin", "SerboCroatian", "sr-Latn-RS"},
        {"PT_br", "Portuguese", "pt-BR"},
        {"C", "English", "en-US"},
        {"C.UTF-8", "English", "en-US"},
        {"POSIX", "English", "en-US"},
        {"", "English", "en-US"},
        {"xx_YY", "Unknown", "xx-YY"},
        {"fil_PH", "Unknown", "fil-PH"},
        {"english", "Unknown", ""},
        {"e_US", "Unknown", ""},
        {"en_USA", "Unknown", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        // The override takes the place of the environment, so the machine's own locale cannot
        // affect the rows.
        Application::SetLocaleOverride(c.locale);
        EXPECT_EQ(Application::systemLanguage(), c.language);
        EXPECT_EQ(Application::currentCultureName(), c.culture);
    }
}

TEST_F(ApplicationTest, LocaleVariablesAreReadInPosixOrder) {
    struct Case {
        std::optional<std::string> lcAll, lcMessages, lang;
        const char* language;
    };
    // LC_ALL comes first, then LC_MESSAGES, then LANG, and English is the answer when none of them
    // is set.
    const Case cases[] = {
        {"id_ID.UTF-8", "th_TH", "pt_BR", "Indonesian"},
        {std::nullopt, "th_TH", "pt_BR", "Thai"},
        {"", "", "pt_BR", "Portuguese"},  // empty counts as unset
        {std::nullopt, std::nullopt, "ru_RU", "Russian"},
        {std::nullopt, std::nullopt, std::nullopt, "English"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // All three are set in every row, including to "unset", so nothing carries over from the
        // row before.
        env_.Set("LC_ALL", c.lcAll);
        env_.Set("LC_MESSAGES", c.lcMessages);
        env_.Set("LANG", c.lang);
        EXPECT_EQ(Application::systemLanguage(), c.language);
    }
    // The last row left LC_ALL and LC_MESSAGES unset, so LANG decides again once the override is
    // cleared.
    env_.Set("LANG", "ru_RU");
    Application::SetLocaleOverride("th_TH");
    EXPECT_EQ(Application::systemLanguage(), "Thai");
    Application::ClearLocaleOverride();
    EXPECT_EQ(Application::systemLanguage(), "Russian");
}

TEST_F(ApplicationTest, ClipboardRoundTripsAndTakesAProvider) {
    // With no provider the text is held in memory, and it starts out empty after the reset in
    // SetUp.
    EXPECT_EQ(Application::GetClipboardText(), "");
    Application::SetClipboardText("INVITE-42 ünïcode");
    EXPECT_EQ(Application::GetClipboardText(), "INVITE-42 ünïcode");

    std::string system = "from the system";
    // Both functions refer to the local string, which plays the part of the desktop clipboard.
    Application::SetClipboardProvider([&] { return system; }, [&](const std::string& t) { system = t; });
    EXPECT_EQ(Application::GetClipboardText(), "from the system");
    Application::SetClipboardText("copied");
    EXPECT_EQ(system, "copied");

    // The reset drops the provider, so the next copy goes to memory and the local string keeps
    // "copied".
    engine::ResetStatics();
    Application::SetClipboardText("memory again");
    EXPECT_EQ(system, "copied");
    EXPECT_EQ(Application::GetClipboardText(), "memory again");
}

// Gives each test a fresh folder of its own, so data folders are created there and not in the
// user's home.
class ApplicationDataPathTest : public ApplicationTest {
protected:
    void SetUp() override {
        ApplicationTest::SetUp();
        // mkdtemp writes the final name over the X's in place, so it needs a writable string, and
        // root_ may be taken only after the call.
        std::string pattern = (fs::temp_directory_path() / "app-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
    }
    void TearDown() override {
        ApplicationTest::TearDown();
        std::error_code ec;
        // With an error_code, a folder that cannot be removed does not throw out of TearDown.
        fs::remove_all(root_, ec);
    }
    fs::path root_;
};

TEST_F(ApplicationDataPathTest, DefaultsUnderTheXdgDataHomeAndIsCreated) {
    env_.Set("XDG_DATA_HOME", (root_ / "xdg").string());
    // HOME points into the temporary folder too, although XDG_DATA_HOME should win here.
    env_.Set("HOME", (root_ / "home").string());
    const fs::path expected = root_ / "xdg" / "ballpop";
    EXPECT_EQ(Application::persistentDataPath(), expected.string());
    EXPECT_TRUE(fs::is_directory(expected));
}

TEST_F(ApplicationDataPathTest, FallsBackToHomeWhenXdgIsUnsetOrRelative) {
    env_.Set("HOME", (root_ / "home").string());
    const fs::path expected = root_ / "home" / ".local" / "share" / "ballpop";
    // The XDG rules accept absolute paths only, so "relative/dir" is treated like an unset or
    // empty variable and the folder under HOME is used.
    for (std::optional<std::string> xdg : {std::optional<std::string>(), std::optional<std::string>("relative/dir"),
                                           std::optional<std::string>("")}) {
        SCOPED_TRACE(xdg.value_or("(unset)"));
        env_.Set("XDG_DATA_HOME", xdg);
        EXPECT_EQ(Application::persistentDataPath(), expected.string());
        EXPECT_TRUE(fs::is_directory(expected));
    }
}

TEST_F(ApplicationDataPathTest, AnExplicitFolderWinsAndIsCreatedWithItsParents) {
    env_.Set("XDG_DATA_HOME", (root_ / "xdg").string());
    const fs::path explicitDir = root_ / "a" / "b" / "data";
    Application::SetPersistentDataPath(explicitDir.string());
    EXPECT_EQ(Application::persistentDataPath(), explicitDir.string());
    EXPECT_TRUE(fs::is_directory(explicitDir));
    // The default folder must not be created while an explicit one is in force.
    EXPECT_FALSE(fs::exists(root_ / "xdg"));
    // An empty path removes the explicit folder, and the default is worked out again.
    Application::SetPersistentDataPath("");
    EXPECT_EQ(Application::persistentDataPath(), (root_ / "xdg" / "ballpop").string());
}

TEST_F(ApplicationDataPathTest, TheFolderIsNamedAfterTheAppThatHandedItsNameOver) {
    env_.Set("XDG_DATA_HOME", (root_ / "xdg").string());
    // Remembered so the last line can put the name back for later tests.
    const std::string before = Application::appName();
    Application::SetAppName("other-game");
    EXPECT_EQ(Application::persistentDataPath(), (root_ / "xdg" / "other-game").string());
    Application::SetAppName("");  // no name keeps the one there is
    EXPECT_EQ(Application::appName(), "other-game");
    Application::SetAppName(before);
}

TEST_F(ApplicationTest, ReachabilityComesFromTheProvider) {
    // Changed between the two calls below: the second must see the new value, so an answer may not
    // be cached.
    auto answer = NetworkReachability::ReachableViaCarrier;
    int calls = 0;
    Application::SetReachabilityProvider([&] {
        ++calls;
        return answer;
    });
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaCarrier);
    answer = NetworkReachability::NotReachable;
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
    // The reset removes the provider, so the third query must not reach it and the count stays at
    // 2.
    engine::ResetStatics();
    Application::internetReachability();
    EXPECT_EQ(calls, 2);
}

TEST_F(ApplicationTest, ResetRestoresEveryDefault) {
    Application::targetFrameRate = 30;
    Application::SetScreenSize(720, 1280);
    Application::SetPlatform("Android");
    Application::SetVersion("2.3.4");
    Application::SetLocaleOverride("th_TH");
    Application::SetUrlOpener([](const std::string&) { return true; });
    Application::SetSafeAreaInsets({0, 0, 80, 0});
    EXPECT_EQ(Application::screenWidth(), 720);
    EXPECT_EQ(Application::screenHeight(), 1280);
    EXPECT_EQ(Application::platform(), "Android");
    EXPECT_EQ(Application::version(), "2.3.4");

    engine::ResetStatics();
    // With the override gone the language comes from the environment again, and "C" makes it
    // English on any machine.
    env_.Set("LC_ALL", "C");
    EXPECT_EQ(Application::targetFrameRate, -1);
    EXPECT_EQ(Application::screenWidth(), 1080);
    EXPECT_EQ(Application::screenHeight(), 1920);
    // The top inset of 80 set above is gone as well, so the area is the full default screen.
    EXPECT_EQ(Application::safeArea(), (engine::Rect{0, 0, 1080, 1920}));
    EXPECT_EQ(Application::platform(), "LinuxPlayer");
    EXPECT_EQ(Application::version(), "1.0.0");
    EXPECT_EQ(Application::systemLanguage(), "English");
}

// The safe area as UI code reads it: screen pixels, origin bottom-left, the insets taken off
// their edges, following the screen's size.
TEST_F(ApplicationTest, TheSafeAreaIsTheScreenLessItsInsets) {
    struct Row {
        const char* name;
        int width, height;
        engine::ScreenInsets insets;
        engine::Rect area;
    };
    // Insets are given as left, right, top, bottom. For "every edge" the area starts at (10, 34)
    // and measures 1080 - 10 - 20 = 1050 by 1920 - 88 - 34 = 1798. Sizes stop at zero: insets of
    // 600 at top and bottom on a height of 960 leave a height of 0 at y 600, and a left inset of
    // 700 is cut to the width of 540.
    const std::vector<Row> rows = {
        {"no insets: the whole screen", 540, 960, {}, {0, 0, 540, 960}},
        {"a top notch", 540, 960, {0, 0, 44, 0}, {0, 0, 540, 916}},
        {"a top notch on another screen size", 1080, 1920, {0, 0, 44, 0}, {0, 0, 1080, 1876}},
        {"every edge", 1080, 1920, {10, 20, 88, 34}, {10, 34, 1050, 1798}},
        {"negative insets count as none", 540, 960, {-5, -5, -5, -5}, {0, 0, 540, 960}},
        {"insets that meet leave nothing", 540, 960, {0, 0, 600, 600}, {0, 600, 540, 0}},
        {"an inset past the screen", 540, 960, {700, 0, 0, 0}, {540, 0, 0, 960}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Application::SetScreenSize(row.width, row.height);
        Application::SetSafeAreaInsets(row.insets);
        EXPECT_EQ(Application::safeArea(), row.area);
    }
    // A page's test for a top notch.
    Application::SetScreenSize(540, 960);
    Application::SetSafeAreaInsets({0, 0, 44, 0});
    // With the origin at the bottom, yMax is 916 on a screen 960 high, so the difference is the
    // notch's 44 pixels.
    EXPECT_EQ(static_cast<int>(Application::screenHeight() - Application::safeArea().yMax()), 44);
    Application::SetSafeAreaInsets({});
    EXPECT_EQ(static_cast<int>(Application::screenHeight() - Application::safeArea().yMax()), 0);
}

}  // namespace
