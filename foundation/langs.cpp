/*
 * Holds one optional text table that is filled on first use and serves lookups by key, then by
 * language. The static reset empties it, so the next lookup reads the resource again.
 */
#include "foundation/langs.h"

#include "engine/core/Statics.h"
#include "foundation/Localization.h"

namespace {
std::optional<std::map<std::string, CsvReader::Row>>& Table() {
    static std::optional<std::map<std::string, CsvReader::Row>> table;
    static engine::StaticReset reset([] { table.reset(); });
    return table;
}
}  // namespace

void langs::Init() {
    // A table already set by LoadFromText counts as loaded and is kept.
    if (!Table()) Reload();
}

void langs::Reload() { Table() = CsvReader::ReadDict(kTablePath); }

void langs::LoadFromText(const std::string& text) { Table() = CsvReader::ReadDictText(text); }

bool langs::loaded() { return Table().has_value(); }

std::string langs::Get(const std::string& key) { return TestGet(Localization::getLanguage(), key); }

std::string langs::TestGet(const std::string& language, const std::string& key) {
    // Must come before the dereference, which is undefined on an empty optional.
    Init();
    auto& table = *Table();
    auto row = table.find(key);
    if (row == table.end()) return std::string();
    auto cell = row->second.find(language);
    return cell == row->second.end() ? std::string() : cell->second;
}

std::optional<CsvReader::Row> langs::GetDict(const std::string& key) {
    Init();
    auto& table = *Table();
    auto row = table.find(key);
    if (row == table.end()) return std::nullopt;
    // Hands out a copy of the row, which stays valid after a reload.
    return row->second;
}
