#pragma once
#include <string>

namespace engine {

// Key-value preferences that survive restarts, kept in prefs.sqlite in
// Application::persistentDataPath().
//
// Every Set/Delete is written through at once (WAL, synchronous=NORMAL), so a crash of the
// app loses nothing already set; reads come from memory, loaded when the store opens on first
// use. Save() exists for callers that expect it; it retries writes that failed. The log is
// folded back into the file on a helper thread, so a write never pays for that.
//
// Types: a key holds one type, the type of its last Set. GetInt and GetString answer the
// default for a key of another type. GetFloat also reads an int key, converted, since an int
// saved by one version and read as a float by the next is the usual way a setting changes
// type; a float is never truncated to an int.
//
// A file that is not a database (or not ours) is moved aside to prefs.sqlite.corrupt; the store
// starts from the last good copy (prefs.sqlite.bak, written by Backup()) when there is a sound
// one, else empty, and the log says which. A store that cannot be opened at all (unwritable folder) works in
// memory for the run; both cases log a warning. Main thread only.
class Prefs {
public:
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();
    // Writes the last good copy of the store (SQLite's backup API, into prefs.sqlite.bak by way of
    // a temporary file, so a copy is always whole). False when the store is not on disk or the
    // copy failed (logged). Callers pick moments when the values are consistent: a level end, a
    // clean exit.
    static bool Backup();
    // Closes the database, folding its log into the file so no -wal or -shm file is left; the
    // next use opens it again. For a clean exit.
    static void Close();

    // Closes the store and forgets what was read, then opens it again from disk, as a restart
    // of the app would. ResetStatics() does the first half; the next use opens.
    static void Reopen();
    // False when the store could not be opened and values live in memory only.
    static bool IsPersistent();

    static constexpr const char* kFileName = "prefs.sqlite";
    static constexpr const char* kBackupSuffix = ".bak";
};

}  // namespace engine
