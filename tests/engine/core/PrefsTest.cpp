/*
 * Runs the key-value store against real SQLite files in temporary folders. A typical test sets
 * values, calls Restart to drop the statics and point at the same folder again, and then reads
 * back what the file holds. RowsOnDisk looks at the file through its own connection, without going
 * through Prefs. The parameterised suites build on the same fixture but first damage the file or
 * pick a folder that can't hold one. Warnings from the log gather in warnings_, which shows
 * whether the store reported trouble. A reset also drops the folder and the listener, so Start has
 * to follow it before the store is used again.
 */
#include "engine/core/Prefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SqliteMemory.h"
#include "engine/core/Statics.h"

namespace fs = std::filesystem;
using engine::Application;
using engine::Prefs;

namespace {

// mkdtemp writes the final name over the X characters in place, so it needs the string's own
// writable buffer. An empty result means failure, and the callers assert on it.
std::string MakeTempDir(const char* name) {
    std::string pattern = (fs::temp_directory_path() / (std::string(name) + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) return "";
    return pattern;
}

// A file that can't be opened reads as an empty string, the same as an empty file.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Each test gets its own data folder; Restart() is an app restart: every static goes, the
// host sets the data folder again, and the next read comes from disk.
class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResetStatics();
        dir_ = MakeTempDir("prefs-test");
        ASSERT_FALSE(dir_.empty());
        engine::Log::SetConsoleOutput(false);
        Start(dir_);
    }

    // The statics go before the folder, so that the store is no longer in use when its files are
    // removed. The error_code form keeps a failed removal from throwing.
    void TearDown() override {
        engine::ResetStatics();
        engine::Log::SetConsoleOutput(true);
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    void Start(const std::string& dataDir) {
        Application::SetPersistentDataPath(dataDir);
        // The listener captures the fixture, so it must be gone before the fixture is; the reset
        // in TearDown sees to that.
        engine::Log::Subscribe([this](engine::LogType type, const std::string& line) {
            if (type == engine::LogType::Warning) warnings_.push_back(line);
        });
    }

    void Restart() {
        engine::ResetStatics();
        Start(dir_);
    }

    fs::path file() const { return fs::path(dir_) / Prefs::kFileName; }

    // Rows in the file as another process would see them.
    int RowsOnDisk() const {
        sqlite3* db = nullptr;
        // Stays -1 when the file can't be opened or queried, which keeps a failure apart from an
        // empty table's 0.
        int rows = -1;
        if (sqlite3_open_v2(file().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* stmt = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs", -1, &stmt, nullptr) == SQLITE_OK &&
                sqlite3_step(stmt) == SQLITE_ROW)
                rows = sqlite3_column_int(stmt, 0);
            sqlite3_finalize(stmt);
        }
        // SQLite may hand out a connection even when opening fails, so the close is outside the
        // check; closing a null handle does nothing.
        sqlite3_close(db);
        return rows;
    }

    std::string dir_;
    std::vector<std::string> warnings_;
};

TEST_F(PrefsTest, EachTypeRoundTripsInMemoryAndAcrossRestart) {
    // The length is given because the constructor would otherwise stop at the NUL and keep just
    // "a".
    const std::string withNul("a\0b", 3);
    const std::string big(100000, 'z');
    Prefs::SetInt("int.min", INT_MIN);
    Prefs::SetInt("int.max", INT_MAX);
    Prefs::SetInt("int.zero", 0);
    Prefs::SetFloat("float.third", 1.0f / 3.0f);
    Prefs::SetFloat("float.negzero", -0.0f);
    Prefs::SetFloat("float.inf", std::numeric_limits<float>::infinity());
    Prefs::SetFloat("float.nan", std::numeric_limits<float>::quiet_NaN());
    Prefs::SetString("str.empty", "");
    Prefs::SetString("str.utf8", "Rp 1.000 — สวัสดี — привет");
    Prefs::SetString("str.nul", withNul);
    Prefs::SetString("str.big", big);

    // The defaults differ from the stored values, so a lost key can't pass for a stored one.
    // Negative zero equals zero and NaN doesn't equal itself, hence signbit and isnan instead of a
    // plain comparison.
    auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(Prefs::GetInt("int.min", 5), INT_MIN);
        EXPECT_EQ(Prefs::GetInt("int.max", 5), INT_MAX);
        EXPECT_EQ(Prefs::GetInt("int.zero", 5), 0);
        EXPECT_EQ(Prefs::GetFloat("float.third", 5), 1.0f / 3.0f);
        EXPECT_TRUE(std::signbit(Prefs::GetFloat("float.negzero", 5)));
        EXPECT_EQ(Prefs::GetFloat("float.inf", 5), std::numeric_limits<float>::infinity());
        EXPECT_TRUE(std::isnan(Prefs::GetFloat("float.nan", 5)));
        EXPECT_TRUE(Prefs::HasKey("str.empty"));
        EXPECT_EQ(Prefs::GetString("str.empty", "def"), "");
        EXPECT_EQ(Prefs::GetString("str.utf8"), "Rp 1.000 — สวัสดี — привет");
        EXPECT_EQ(Prefs::GetString("str.nul"), withNul);
        EXPECT_EQ(Prefs::GetString("str.big"), big);
        EXPECT_EQ(Prefs::GetInt("missing", 42), 42);
        EXPECT_EQ(Prefs::GetFloat("missing", 2.5f), 2.5f);
        EXPECT_EQ(Prefs::GetString("missing", "def"), "def");
    };
    check("same run");
    Restart();
    check("after restart");
    EXPECT_TRUE(warnings_.empty());
}

// A value written again and again (a counter once a second) reuses SQLite's working memory:
// after the first writes no block comes from the heap, and every write still reaches the file.
TEST_F(PrefsTest, ASteadyWriteTakesNoMemoryFromTheHeapAndReachesTheFile) {
    const std::string counter = "online_seconds_counter", label = "last_seen_label_text";
    auto write = [&](int i) {
        Prefs::SetInt(counter, i);
        Prefs::SetString(label, "seen " + std::to_string(i));
        Prefs::SetFloat("ratio", static_cast<float>(i) / 4);
    };
    // If SqliteMemory weren't installed, an unchanged block count would prove nothing.
    ASSERT_TRUE(engine::SqliteMemory::installed());
    for (int i = 0; i < 5; ++i) write(i);
    // Counted after five rounds of warming up; the 195 rounds that follow must not raise it.
    size_t before = engine::SqliteMemory::blocksFromHeap();
    for (int i = 5; i < 200; ++i) write(i);
    EXPECT_EQ(engine::SqliteMemory::blocksFromHeap(), before);
    Restart();
    EXPECT_EQ(Prefs::GetInt(counter), 199);
    EXPECT_EQ(Prefs::GetString(label), "seen 199");
    EXPECT_EQ(Prefs::GetFloat("ratio"), 199.0f / 4);
}

TEST_F(PrefsTest, OverwriteKeepsOnlyTheLastValueAndType) {
    Prefs::SetInt("k", 1);
    Prefs::SetInt("k", 2);
    Prefs::SetString("k", "text");
    Restart();
    EXPECT_EQ(Prefs::GetString("k"), "text");
    EXPECT_EQ(Prefs::GetInt("k", -1), -1);
    Prefs::SetInt("k", 3);
    Restart();
    EXPECT_EQ(Prefs::GetInt("k"), 3);
    EXPECT_EQ(Prefs::GetString("k", "def"), "def");
    // Four writes under one key, two types among them, leave a single row: a new type replaces the
    // old value instead of standing beside it.
    EXPECT_EQ(RowsOnDisk(), 1);
}

TEST_F(PrefsTest, ReadingAsAnotherTypeAnswersTheDefaultExceptIntAsFloat) {
    Prefs::SetInt("int", 7);
    Prefs::SetFloat("float", 2.75f);
    Prefs::SetString("string", "12");
    // An int widens to float, 7 to 7.0, but nothing else converts: 2.75 read as an int gives the
    // default -1 and not 2, and the string "12" isn't parsed as a number.
    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        std::string asString;
    };
    // Defaults below are -1 / -1.5 / "def".
    const Case cases[] = {
        {"int", 7, 7.0f, "def"},
        {"float", -1, 2.75f, "def"},
        {"string", -1, -1.5f, "12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(Prefs::GetInt(c.key, -1), c.asInt);
        EXPECT_EQ(Prefs::GetFloat(c.key, -1.5f), c.asFloat);
        EXPECT_EQ(Prefs::GetString(c.key, "def"), c.asString);
    }
}

// The point of write-through: a process killed right after a Set keeps the value. Enough
// writes to pass the checkpoint threshold, so the log is being folded back when the kill comes.
TEST_F(PrefsTest, ValuesSetBeforeACrashAreThereAfterIt) {
    // The test hasn't used Prefs up to here, so the child opens its own connection; SQLite
    // connections must not be carried across a fork.
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        for (int i = 0; i < 2500; ++i) Prefs::SetInt("counter", i);
        Prefs::SetInt("coins", 42);
        Prefs::SetString("name", "player");
        Prefs::SetInt("coins", 43);
        Prefs::DeleteKey("name");
        Prefs::SetFloat("volume", 0.5f);
        // SIGKILL can't be caught, so no destructor or exit handler gets to write anything late.
        raise(SIGKILL);
        // Reached only if raise fails; it keeps the child from going on as a second test runner.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Makes sure the child died from a signal; an ordinary exit would not be the crash this test
    // is about.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(Prefs::GetInt("counter"), 2499);
    EXPECT_EQ(Prefs::GetInt("coins"), 43);
    EXPECT_FALSE(Prefs::HasKey("name"));
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.5f);
}

TEST_F(PrefsTest, HasKeyDeleteKeyAndDeleteAllReachTheDisk) {
    Prefs::SetInt("a", 1);
    Prefs::SetFloat("b", 2);
    Prefs::SetString("c", "3");
    Prefs::DeleteKey("b");
    // Deleting a key that doesn't exist must leave the others alone.
    Prefs::DeleteKey("never-set");
    EXPECT_TRUE(Prefs::HasKey("a"));
    EXPECT_FALSE(Prefs::HasKey("b"));
    Restart();
    EXPECT_TRUE(Prefs::HasKey("a"));
    EXPECT_FALSE(Prefs::HasKey("b"));
    EXPECT_TRUE(Prefs::HasKey("c"));
    EXPECT_EQ(Prefs::GetFloat("b", -1), -1);

    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("a"));
    // A write after DeleteAll shows that the store still works, and the single row at the end
    // shows that the old ones left the file.
    Prefs::SetInt("after", 9);
    Restart();
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_FALSE(Prefs::HasKey("c"));
    EXPECT_EQ(Prefs::GetInt("after"), 9);
    EXPECT_EQ(RowsOnDisk(), 1);
}

TEST_F(PrefsTest, KeysAndValuesWithSqlCharactersAreStoredLiterally) {
    // The two keys with a NUL differ only behind it, so cutting at the NUL would merge them, and K
    // and k would merge if case were ignored. The empty string is a key like the others. The
    // lengths count the NUL: 3 + 1 + 6 = 10.
    const std::vector<std::string> keys = {
        "x'); DROP TABLE prefs;--", "a\"b", "'", "%", "_", "?1", ":key", "key with spaces", "",
        "ключ",  std::string("nul\0inside", 10), std::string("nul\0other", 9), "K", "k",
    };
    // The index in each value shows up any two keys that got mixed up.
    for (size_t i = 0; i < keys.size(); ++i) Prefs::SetString(keys[i], "'; DELETE FROM prefs; -- " + std::to_string(i));
    Prefs::DeleteKey("%");  // must not act as a pattern
    Restart();
    for (size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(i);
        if (keys[i] == "%") {
            EXPECT_FALSE(Prefs::HasKey(keys[i]));
        } else {
            EXPECT_EQ(Prefs::GetString(keys[i]), "'; DELETE FROM prefs; -- " + std::to_string(i));
        }
    }
    // Fourteen keys less the deleted "%" leave 13 rows.
    EXPECT_EQ(RowsOnDisk(), static_cast<int>(keys.size()) - 1);
}

TEST_F(PrefsTest, FollowsTheDataFolderWhenItChanges) {
    Prefs::SetInt("where", 1);
    std::string other = MakeTempDir("prefs-test-other");
    ASSERT_FALSE(other.empty());
    // No reset here: the store has to notice the new path by itself at its next use, and again on
    // the way back.
    Application::SetPersistentDataPath(other);
    EXPECT_FALSE(Prefs::HasKey("where"));
    Prefs::SetInt("where", 2);
    Application::SetPersistentDataPath(dir_);
    EXPECT_EQ(Prefs::GetInt("where"), 1);
    EXPECT_TRUE(fs::exists(fs::path(other) / Prefs::kFileName));
    // TearDown removes just dir_, so this folder is cleared here, after the store has let go of
    // it.
    engine::ResetStatics();
    fs::remove_all(other);
}

// Damaged files of several kinds: each is moved aside, the store starts empty and works.
struct Damage {
    const char* name;
    // Gets the path of the store's file and has to leave an unusable file there.
    std::function<void(const fs::path& file)> make;
};

// GoogleTest finds this by the argument's type and prints the name; without it a failure would
// show the raw bytes of the struct.
void PrintTo(const Damage& damage, std::ostream* os) { *os << damage.name; }

class PrefsDamagedFileTest : public PrefsTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(PrefsDamagedFileTest, StartsEmptyWithAWarningAndKeepsWorking) {
    GetParam().make(file());
    // Read before the store sees the file, to compare with the copy that is moved aside.
    const std::string damaged = ReadFile(file());
    engine::ResetStatics();
    Start(dir_);

    // Two of the three kinds hold "old" in some form, and none of it may come through. This is
    // also the first use of the store after the reset.
    EXPECT_FALSE(Prefs::HasKey("old"));
    EXPECT_EQ(Prefs::GetInt("old", 5), 5);
    ASSERT_FALSE(warnings_.empty());
    EXPECT_NE(warnings_.front().find("damaged"), std::string::npos) << warnings_.front();
    EXPECT_TRUE(Prefs::IsPersistent());
    // Not EXPECT_EQ: a failure would print the whole file.
    EXPECT_TRUE(ReadFile(fs::path(dir_) / "prefs.sqlite.corrupt") == damaged) << "moved aside unchanged";

    Prefs::SetInt("new", 1);
    // Cleared so that the check after the restart shows whether the new file opens without a
    // complaint.
    warnings_.clear();
    Restart();
    EXPECT_EQ(Prefs::GetInt("new"), 1);
    EXPECT_TRUE(warnings_.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PrefsDamagedFileTest,
    ::testing::Values(
        Damage{"Garbage",
               [](const fs::path& f) {
                   std::string bytes;
                   // The bytes depend on i alone, so each run gets the same file.
                   for (int i = 0; i < 8192; ++i) bytes += static_cast<char>((i * 7919) & 0xff);
                   WriteFile(f, bytes);
               }},
        Damage{"ForeignTable",
               [](const fs::path& f) {
                   // This is a valid database with a table of the expected name but other columns,
                   // so looking at the file header alone would not catch it.
                   sqlite3* db = nullptr;
                   sqlite3_open(f.c_str(), &db);
                   sqlite3_exec(db, "CREATE TABLE prefs(name TEXT); INSERT INTO prefs VALUES('old');", nullptr,
                                nullptr, nullptr);
                   sqlite3_close(db);
               }},
        Damage{"BrokenPages",
               [](const fs::path& f) {
                   // A real store with enough rows for interior pages, then the pages past the
                   // first overwritten.
                   Prefs::SetInt("old", 1);
                   for (int i = 0; i < 400; ++i) Prefs::SetString("filler" + std::to_string(i), std::string(200, 'f'));
                   // Lets go of the store first, so that the rows are in the main file when it is
                   // read and no open connection sees the overwrite.
                   engine::ResetStatics();
                   std::string bytes = ReadFile(f);
                   // 400 values of 200 bytes make at least 80000 bytes, well over the 12288 asked
                   // for. A failed ASSERT leaves just this lambda, not the test.
                   ASSERT_GT(bytes.size(), 3 * 4096u);
                   // Starting at 4096 leaves the file header intact, so the damage shows only when
                   // later pages are read.
                   for (size_t i = 4096; i < bytes.size(); ++i) bytes[i] = static_cast<char>(0xA5 ^ (i & 0x3f));
                   WriteFile(f, bytes);
               }}),
    [](const auto& info) { return std::string(info.param.name); });

// Folders where no store can live: the run goes on with values in memory.
struct Unusable {
    const char* name;
    // Gets the test's own folder, prepares the obstacle in it and returns the path to use as data
    // folder.
    std::function<std::string(const std::string& dir)> dataDir;
};

void PrintTo(const Unusable& unusable, std::ostream* os) { *os << unusable.name; }

class PrefsUnusableFolderTest : public PrefsTest, public ::testing::WithParamInterface<Unusable> {};

TEST_P(PrefsUnusableFolderTest, KeepsValuesInMemoryWithAWarning) {
    std::string dataDir = GetParam().dataDir(dir_);
    Application::SetPersistentDataPath(dataDir);

    Prefs::SetInt("coins", 10);
    Prefs::SetString("name", "p");
    EXPECT_FALSE(Prefs::IsPersistent());
    EXPECT_EQ(Prefs::GetInt("coins"), 10);
    EXPECT_EQ(Prefs::GetString("name"), "p");
    Prefs::DeleteKey("name");
    EXPECT_FALSE(Prefs::HasKey("name"));
    // With no file behind the store, Save has nothing to write to and must still leave the run
    // going.
    Prefs::Save();
    EXPECT_FALSE(warnings_.empty());
    // An unusable folder isn't a damaged file, so nothing may be moved aside.
    EXPECT_FALSE(fs::exists(fs::path(dataDir) / "prefs.sqlite.corrupt"));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PrefsUnusableFolderTest,
    ::testing::Values(
        // A regular file where a folder is needed: cannot be created, even for root.
        Unusable{"FolderUnderAFile",
                 [](const std::string& dir) {
                     WriteFile(fs::path(dir) / "plain", "x");
                     return (fs::path(dir) / "plain" / "data").string();
                 }},
        Unusable{"StoreIsAFolder",
                 [](const std::string& dir) {
                     // The data folder itself is fine here, but a directory takes the store's file
                     // name, so opening the file fails.
                     fs::create_directories(fs::path(dir) / "data" / Prefs::kFileName);
                     return (fs::path(dir) / "data").string();
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace


// A damaged live file starts from the last good copy, and says so.
TEST_F(PrefsTest, ADamagedFileStartsFromTheLastGoodCopy) {
    struct Case {
        const char* name;
        bool backup;                                 // a copy was written before the damage
        std::function<void(const fs::path&)> spoil;  // what happens to the copy afterwards
        bool restored;
    };
    const std::vector<Case> cases = {
        {"sound copy", true, nullptr, true},
        {"no copy", false, nullptr, false},
        {"damaged copy", true, [](const fs::path& f) { WriteFile(f, std::string(4096, 'x')); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one folder, so each begins by emptying the store and removing the copy
        // left by the case before.
        Restart();
        Prefs::DeleteAll();
        fs::remove(file().string() + Prefs::kBackupSuffix);
        Prefs::SetInt("level", 12);
        Prefs::SetString("coins", "1500");
        if (c.backup) {
            ASSERT_TRUE(Prefs::Backup());
        }
        Prefs::SetInt("level", 13);  // after the copy: lost with the live file
        // Closed before the overwrite, so that no log file with sound data is left beside the
        // damaged one.
        Prefs::Close();
        // A null function converts to false, so the first two cases leave the copy as it is.
        if (c.spoil) c.spoil(file().string() + Prefs::kBackupSuffix);
        WriteFile(file(), std::string(8192, '\x7f'));
        warnings_.clear();
        Restart();
        // The copy was made at 12, before 13 was set, so 12 comes back; without a usable copy the
        // int default 0 does.
        EXPECT_EQ(Prefs::GetInt("level"), c.restored ? 12 : 0);
        EXPECT_EQ(Prefs::GetString("coins"), c.restored ? "1500" : "");
        ASSERT_FALSE(warnings_.empty());
        // The two entries are level and coins. A damaged copy counts the same as none.
        EXPECT_NE(warnings_.front().find(c.restored ? "restored 2 entries" : "starting empty"), std::string::npos)
            << warnings_.front();
        // The store works on, from the restored file.
        Prefs::SetInt("after", 1);
        Restart();
        EXPECT_EQ(Prefs::GetInt("after"), 1);
        EXPECT_EQ(Prefs::GetInt("level"), c.restored ? 12 : 0);
    }
}

TEST_F(PrefsTest, CloseFoldsTheLogIntoTheFileAndLeavesNoSideFiles) {
    for (int i = 0; i < 50; ++i) Prefs::SetInt("k" + std::to_string(i), i);
    Prefs::Save();  // starts the checkpointer's own connection too
    // Shows that a log exists at this point, without which its absence after Close would say
    // nothing.
    EXPECT_TRUE(fs::exists(file().string() + "-wal"));
    Prefs::Close();
    // SQLite removes both side files when the last connection closes, so a connection left open,
    // the checkpointer's included, would show here.
    EXPECT_FALSE(fs::exists(file().string() + "-wal"));
    EXPECT_FALSE(fs::exists(file().string() + "-shm"));
    // With the log gone, the fifty rows must come from the main file.
    EXPECT_EQ(RowsOnDisk(), 50);
    EXPECT_EQ(Prefs::GetInt("k49"), 49);  // the next use opens it again
}
