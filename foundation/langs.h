#pragma once
#include <map>
#include <optional>
#include <string>

#include "foundation/CsvReader.h"

// The game text table, by lower-cased key, loaded once from its resource path.
class langs {
public:
    static constexpr const char* kTablePath = "texts/GameTexts.csv";

    static void Init();
    static void Reload();
    // Loads a table from text in place of the shipped one (tests, tools).
    static void LoadFromText(const std::string& text);
    static bool loaded();

    // The current language's cell of `key` ("" when the key or the cell is missing).
    static std::string Get(const std::string& key);
    static std::string TestGet(const std::string& language, const std::string& key);
    static std::optional<CsvReader::Row> GetDict(const std::string& key);
};
