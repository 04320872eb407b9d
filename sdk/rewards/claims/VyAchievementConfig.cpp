#include "sdk/rewards/claims/VyAchievementConfig.h"

#include <limits>

#include "foundation/JsonFields.h"

namespace Zorvik::Marlo::QzSDK {

bool VyAchievementConfig::Read(const nlohmann::json& json, VyAchievementConfig& out) {
    if (!json.is_object()) return false;
    const nlohmann::json* list = nullptr;
    if (!JsonFields::ReadArray(json, "scores", list)) return false;
    VyAchievementConfig c;
    if (list) {
        c.scores.reserve(list->size());
        for (const auto& score : *list) {
            if (!score.is_number_integer()) return false;
            auto v = score.get<int64_t>();
            if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return false;
            c.scores.push_back(static_cast<int32_t>(v));
        }
    }
    out = std::move(c);
    return true;
}

}  // namespace Zorvik::Marlo::QzSDK
