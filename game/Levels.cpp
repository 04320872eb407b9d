/*
 * Turns the level table's JSON into shared LevelsData rows: Load fetches the asset and FromJson
 * converts it, reading each field through helpers that tolerate missing or mistyped values.
 */
#include "game/Levels.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace {

// A fraction is cut toward zero, so 600.9 gives 600; a number written as a string, like "600",
// gives 0.
int32_t IntField(const nlohmann::json& row, const char* key) {
    auto it = row.find(key);
    if (it == row.end()) return 0;
    if (it->is_number_integer()) return it->get<int32_t>();
    if (it->is_number()) return static_cast<int32_t>(it->get<double>());
    return 0;
}

std::string TextField(const nlohmann::json& row, const char* key) {
    auto it = row.find(key);
    return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

std::shared_ptr<Levels> Levels::Load(const std::string& path) {
    auto json = engine::Resources::LoadJson(path);
    if (!json || !json->is_object()) {
        engine::Log::Error("Levels: no level table at '{}'", path);
        return nullptr;
    }
    return FromJson(*json);
}

// Input that is not an object gives an empty table here, not nullptr; Load rejects that case
// before it calls.
std::shared_ptr<Levels> Levels::FromJson(const nlohmann::json& json) {
    auto table = std::make_shared<Levels>();
    if (!json.is_object()) return table;
    table->SheetName = TextField(json, "SheetName");
    table->WorksheetName = TextField(json, "WorksheetName");
    auto rows = json.find("dataArray");
    if (rows == json.end() || !rows->is_array()) return table;
    // Rows keep the order of the file, but a skipped row closes the gap, so an index into
    // dataArray can differ from the position in the JSON.
    for (const auto& row : *rows) {
        if (!row.is_object()) {
            engine::Log::Warning("Levels: skipped a row that is not an object");
            continue;
        }
        auto data = std::make_shared<LevelsData>();
        data->level = IntField(row, "level");
        data->target_score = IntField(row, "target_score");
        data->random_ball = IntField(row, "random_ball");
        data->prefab_name = TextField(row, "prefab_name");
        data->rate0 = IntField(row, "rate0");
        data->rate1 = IntField(row, "rate1");
        data->rate2 = IntField(row, "rate2");
        data->rate3 = IntField(row, "rate3");
        data->rate4 = IntField(row, "rate4");
        table->dataArray.push_back(std::move(data));
    }
    return table;
}
