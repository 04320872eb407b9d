#pragma once
#include <map>
#include <string>
#include <vector>

// Reads the comma-separated text tables: lines before the header line (first cell = the key
// column name) are skipped; every line from the header on becomes a row keyed by the lower-cased
// header cells. Cells may be quoted; commas inside quotes do not split.
class CsvReader {
public:
    using Row = std::map<std::string, std::string>;

    static constexpr const char* kKeyColumn = "key";
    static constexpr const char* kNoteColumn = "note";
    static constexpr const char* kDisplayNameMarker = "DisplayName";
    static constexpr char kQuoteChar = '"';
    // Cleaning: this text is removed from every cell, and kEscape becomes kReplacement.
    static constexpr const char* kRemoval = "\r";
    static constexpr const char* kEscape = "\\n";
    static constexpr const char* kReplacement = "\n";

    // Rows of the text asset at `file` (resource path), in line order.
    static std::vector<Row> Read(const std::string& file);
    // The same from text already loaded.
    static std::vector<Row> ReadText(const std::string& text);
    // Rows by lower-cased key; a duplicate key logs an error and the later row wins.
    static std::map<std::string, Row> ReadDict(const std::string& file);
    static std::map<std::string, Row> ReadDictText(const std::string& text);

    // The header cells (lower-cased) and the display-name cells of the last text read.
    static const std::vector<std::string>& header();
    static const std::vector<std::string>& displayNames();

    static std::vector<std::string> SplitLines(const std::string& text);
    static std::vector<std::string> SplitCells(const std::string& line);
    static std::string Clean(std::string cell);
};
