#pragma once
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Forward.h"

namespace Zorvik::Marlo::QzSDK {

class CardItem;

// A scratch card's grid of picture cells and its drawing: three cells show the award picture
// in colour, every other cell a different picture in grey.
class CardLayout : public engine::Component {
public:
    static constexpr int kAwardCells = 3;

    std::vector<std::shared_ptr<engine::render::Sprite>> randomImages;
    std::vector<engine::Ref<CardItem>> items;
    std::shared_ptr<engine::ui::Material> grayMat;
    int awardId = -1;
    std::map<int, int> cardDic;
    std::vector<int> tempIndexList;
    std::vector<int> tempIdList;

    // Whether a grid of `cells` can be drawn from `pictures`: every non-award cell needs a
    // picture of its own besides the award picture.
    static bool TemplateFits(int cells, int pictures);

    // Draws the grid for an award picture id; refused (logged, nothing changed) when the
    // template does not fit or the id is not a picture.
    void Layout(int award);
    void SetCardData();
    void ResetLayout();
    void PlayAwardCardAni();
};

}  // namespace Zorvik::Marlo::QzSDK
