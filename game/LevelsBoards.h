#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "game/BallType.h"

// The board layouts (assets/levels/boards.json): the default board and the named level
// templates, each a list of balls [x, y, type] in canvas units from the board's centre.
// Each becomes a template under PanelGame::kLevelTemplatePath ("Levels/Default",
// "Levels/Heart", ...).
class LevelsBoards {
public:
    static constexpr const char* kAssetPath = "levels/boards.json";
    static constexpr const char* kDefaultName = "Default";
    static constexpr float kBallSize = 124;  // canvas units across a ball's picture

    struct Spot {
        float x = 0, y = 0;
        BallType type = BallType::BLUE;
    };
    using Layout = std::vector<Spot>;

    // Reads the asset; false (with an error line) when it is missing or has no default board.
    // Malformed entries are skipped.
    static bool Load(Layout& defaultBoard, std::map<std::string, Layout>& templates,
                     const std::string& path = kAssetPath);
    // A board of these balls: a stretched root with one ball object (picture, button,
    // collider, Ball) per spot.
    static engine::TemplateBuilder Builder(Layout layout);
    // Registers the default board and every template of the asset (once per process).
    static void RegisterTemplates();
};
