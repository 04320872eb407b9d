#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/LevelsData.h"

// The level table, a configuration asset (assets/levels/levels.json):
//     {"SheetName": "", "WorksheetName": "", "dataArray": [{"level": 1, "target_score": 600, ...}]}
// Rows are shared: GameManager::GetLevel answers a row itself for indices inside the table.
class Levels {
public:
    static constexpr const char* kAssetPath = "levels/levels.json";

    std::string SheetName;
    std::string WorksheetName;
    std::vector<std::shared_ptr<LevelsData>> dataArray;

    // The table from its asset; nullptr (with an error line) when the asset is missing or is
    // not a JSON object. A missing dataArray is an empty table.
    static std::shared_ptr<Levels> Load(const std::string& path = kAssetPath);
    // Rows that are not objects are skipped with a warning; missing or mistyped fields keep
    // their defaults.
    static std::shared_ptr<Levels> FromJson(const nlohmann::json& json);
};
