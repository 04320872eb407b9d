#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Forward.h"

namespace Zorvik::Marlo::QzSDK {

class CardLayout;
class EraseMask;

// One scratch card: a cover held by its scratch-off mask over a grid of picture cells, and a
// win row. Laid out as the front card it draws its grid anew; a back card keeps its grid under
// its restored cover.
class ScratcherCard : public engine::Component {
public:
    static constexpr float kSpacingDelay = 0.1f;
    static constexpr float kWinSpacing = 20;

    engine::Ref<CardLayout> cardLayout;
    engine::Ref<EraseMask> scratchers;
    engine::Ref<engine::RectTransform> winLayout;
    engine::Ref<engine::ui::Image> coinIcon;
    engine::Ref<engine::ui::Text> leftCount;
    std::vector<std::shared_ptr<engine::render::Texture>> cards;
    int cardId = 0;
    bool isAwardCard = false;

    void Layout(int cardIndex, bool isCurrentCard);
    void SetCurCardEraseLock(bool isLock);
    void BindEraseEvent(std::function<void()> easerStart, std::function<void()> easerEnd,
                        std::function<void(double)> easerProgressUpdate);
    void PlayCardAwardAni();
    void UpdateWinlayout();
    void UpdateCardLayout();
    void SetSpacing();
};

}  // namespace Zorvik::Marlo::QzSDK
