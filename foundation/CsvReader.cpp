/*
 * Turns CSV text into rows keyed by lower-case column name. ReadText splits the text into lines,
 * searches for the header line, then splits and cleans the cells of each line from there on; Read
 * feeds it from a resource, and ToDict indexes the result by key. Quote characters survive both
 * splitting steps, since each tracks them, and are removed only by Clean. The header and display
 * names of the last successful header search are shared static state, which the next such read
 * overwrites.
 */
#include "foundation/CsvReader.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Statics.h"

namespace {
struct LastRead {
    std::vector<std::string> header;
    std::vector<std::string> displayNames;
};
LastRead& Last() {
    static LastRead last;
    // Registered once, on first use, so that a statics reset also empties the remembered header
    // and names.
    static engine::StaticReset reset([] { last = LastRead{}; });
    return last;
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
    if (from.empty()) return;
    // The search resumes after the inserted text, so a replacement containing `from` cannot loop
    // forever. Replacing two quotes by one turns four quotes into two.
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
}
}  // namespace

const std::vector<std::string>& CsvReader::header() { return Last().header; }
const std::vector<std::string>& CsvReader::displayNames() { return Last().displayNames; }

std::vector<std::string> CsvReader::SplitLines(const std::string& text) {
    // Line breaks inside a quoted cell belong to the cell.
    std::vector<std::string> lines;
    std::string line;
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // A doubled quote flips the flag twice and leaves it unchanged, so escaped quotes do not
        // end a cell.
        if (c == kQuoteChar) quoted = !quoted;
        if (!quoted && (c == '\n' || c == '\r')) {
            // Skips the second half of a CR LF pair, which would otherwise produce an extra empty
            // line.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            lines.push_back(std::move(line));
            line.clear();
            continue;
        }
        line += c;
    }
    // Keeps a last line that has no line break after it.
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

std::vector<std::string> CsvReader::SplitCells(const std::string& line) {
    std::vector<std::string> cells;
    std::string cell;
    bool quoted = false;
    for (char c : line) {
        if (c == kQuoteChar) quoted = !quoted;
        if (c == ',' && !quoted) {
            cells.push_back(std::move(cell));
            cell.clear();
            continue;
        }
        cell += c;
    }
    // The last cell has no comma after it and is added even when empty: `a,` gives two cells, and
    // an empty line gives one empty cell.
    cells.push_back(std::move(cell));
    return cells;
}

std::string CsvReader::Clean(std::string cell) {
    size_t start = cell.find_first_not_of(kQuoteChar);
    // A cell made up only of quote characters, or an empty one, ends here; the substr arithmetic
    // below needs a real start position.
    if (start == std::string::npos) return std::string();
    size_t end = cell.find_last_not_of(kQuoteChar);
    cell = cell.substr(start, end - start + 1);
    ReplaceAll(cell, kRemoval, "");
    if (cell.find(kEscape) != std::string::npos) ReplaceAll(cell, kEscape, kReplacement);
    // A doubled quote inside a quoted cell stands for one quote.
    ReplaceAll(cell, "\"\"", "\"");
    return cell;
}

std::vector<CsvReader::Row> CsvReader::Read(const std::string& file) {
    auto text = engine::Resources::LoadText(file);
    if (!text) {
        engine::Log::Warning("CsvReader: no text table at '{}'", file);
        return {};
    }
    return ReadText(*text);
}

std::vector<CsvReader::Row> CsvReader::ReadText(const std::string& text) {
    std::vector<Row> rows;
    auto lines = SplitLines(text);
    // A header with nothing below it yields no rows. This return and the one for a missing header
    // leave the previously remembered header in place.
    if (lines.size() < 2) return rows;
    size_t headerAt = lines.size();
    for (size_t i = 0; i < lines.size(); ++i) {
        auto cells = SplitCells(lines[i]);
        // Lines above the header are skipped, so a table may begin with other content. The match
        // ignores case and surrounding quotes.
        if (!cells.empty() && Lower(Clean(cells[0])) == kKeyColumn) {
            headerAt = i;
            break;
        }
    }
    if (headerAt == lines.size()) return rows;
    auto& last = Last();
    last.header.clear();
    last.displayNames.clear();
    for (auto& cell : SplitCells(lines[headerAt])) last.header.push_back(Lower(Clean(cell)));
    // Starts at the header line itself, so the first row returned maps the column names to the
    // header's own cells.
    for (size_t i = headerAt; i < lines.size(); ++i) {
        auto cells = SplitCells(lines[i]);
        if (cells.empty() || (cells.size() == 1 && cells[0].empty())) continue;
        for (auto& c : cells) c = Clean(c);
        // The display-name line is remembered and also returned as an ordinary row.
        if (cells[0] == kDisplayNameMarker) last.displayNames = cells;
        Row row;
        // Stops at the shorter of the two: a short line lacks its last columns in the map, and
        // cells beyond the header are dropped.
        for (size_t d = 0; d < cells.size() && d < last.header.size(); ++d) row[last.header[d]] = cells[d];
        rows.push_back(std::move(row));
    }
    return rows;
}

namespace {
std::map<std::string, CsvReader::Row> ToDict(std::vector<CsvReader::Row> rows) {
    std::map<std::string, CsvReader::Row> dict;
    for (auto& row : rows) {
        // Keys are lowered for the index, so `Play` and `PLAY` collide and lookups need lower
        // case; the row's own key cell keeps its spelling.
        std::string key = Lower(row[CsvReader::kKeyColumn]);
        if (dict.count(key)) engine::Log::Error("CsvReader: duplicate text key '{}'; the later row is kept", key);
        dict[key] = std::move(row);
    }
    return dict;
}
}  // namespace

std::map<std::string, CsvReader::Row> CsvReader::ReadDict(const std::string& file) { return ToDict(Read(file)); }
std::map<std::string, CsvReader::Row> CsvReader::ReadDictText(const std::string& text) { return ToDict(ReadText(text)); }
