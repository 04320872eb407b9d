/*
 * Reads ball layouts from JSON and registers each as a template that builds its board on demand.
 * RegisterTemplates calls Load, which checks every layout through ReadLayout, and passes the
 * results to Builder.
 */
#include "game/LevelsBoards.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiNode.h"
#include "game/Art.h"
#include "game/Ball.h"
#include "game/GameManager.h"
#include "game/PanelGame.h"

namespace {

// False means that the value is no array, and out is then untouched. Bad entries are dropped one
// by one, so an empty board still counts as read. The type must be a whole number from 0 to
// kBallTypeCount - 1, which keeps the cast to BallType in range; elements after the third are
// ignored.
bool ReadLayout(const nlohmann::json& balls, LevelsBoards::Layout& out) {
    if (!balls.is_array()) return false;
    out.clear();
    for (const auto& b : balls) {
        if (!b.is_array() || b.size() < 3 || !b[0].is_number() || !b[1].is_number() || !b[2].is_number_integer())
            continue;
        int type = b[2].get<int>();
        if (type < 0 || type >= kBallTypeCount) continue;
        out.push_back({b[0].get<float>(), b[1].get<float>(), static_cast<BallType>(type)});
    }
    return true;
}

}  // namespace

bool LevelsBoards::Load(Layout& defaultBoard, std::map<std::string, Layout>& templates, const std::string& path) {
    auto json = engine::Resources::LoadJson(path);
    if (!json || !json->is_object() || !json->contains("default") || !ReadLayout((*json)["default"], defaultBoard)) {
        engine::Log::Error("LevelsBoards: no default board in '{}'", path);
        return false;
    }
    // Cleared only once the default board has been read, so a failed Load leaves the caller's
    // templates alone.
    templates.clear();
    auto it = json->find("templates");
    if (it != json->end() && it->is_object())
        for (auto& [name, balls] : it->items()) {
            Layout layout;
            if (ReadLayout(balls, layout)) templates[name] = std::move(layout);
        }
    return true;
}

// The returned function owns its copy of the layout, because it runs after the caller's data is
// gone. Balls are named by position in the layout: Ball0, Ball1 and so on.
engine::TemplateBuilder LevelsBoards::Builder(Layout layout) {
    return [layout = std::move(layout)](engine::GameObject& root) {
        engine::ui::UiNode(&root).Stretch();
        int index = 0;
        for (const Spot& spot : layout) {
            auto node = engine::ui::UiNode(root.AddChild("Ball" + std::to_string(index++)))
                            .Anchor({0.5f, 0.5f})
                            .Pos({spot.x, spot.y})
                            .Size({kBallSize, kBallSize})
                            .Image(Art::Ball(spot.type, 128));
            auto* button = node.go()->AddComponent<engine::ui::Button>();
            engine::ui::Selectable::ColorBlock colors;
            colors.pressedColor = {0.85f, 0.85f, 0.85f, 1};
            button->SetColors(colors);
            node.go()->AddComponent<engine::physics::CircleCollider2D>(60.0f);
            node.go()->AddComponent<Ball>()->ballType = spot.type;
        }
    };
}

void LevelsBoards::RegisterTemplates() {
    static bool done = false;
    if (done) return;
    Layout board;
    std::map<std::string, Layout> templates;
    if (!Load(board, templates)) return;
    // Set after a successful Load, so a failed one is tried again on the next call.
    done = true;
    engine::Resources::RegisterTemplate(std::string(PanelGame::kLevelTemplatePath) + kDefaultName, Builder(board));
    for (auto& [name, layout] : templates)
        engine::Resources::RegisterTemplate(std::string(PanelGame::kLevelTemplatePath) + name, Builder(layout));
}
