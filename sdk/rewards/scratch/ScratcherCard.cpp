/*
 * Drives one card by forwarding to its mask, picture grid and win row. Layout picks the cover and,
 * for the front card, redraws the grid and win row. Each part is tested before use, so a card
 * lacking one skips that step.
 */
#include "sdk/rewards/scratch/ScratcherCard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "sdk/rewards/scratch/CardLayout.h"
#include "sdk/rewards/scratch/EraseMask.h"

namespace Zorvik::Marlo::QzSDK {

// Stores the index before the range check, since UpdateCardLayout draws from cardId rather than
// from an argument. With three covers, 0 to 2 pass; 3 or -1 logs a warning and leaves mask and
// grid as they were.
void ScratcherCard::Layout(int cardIndex, bool isCurrentCard) {
    cardId = cardIndex;
    isAwardCard = isCurrentCard;
    auto* mask = scratchers.get();
    if (cardIndex < 0 || cardIndex >= static_cast<int>(cards.size())) {
        engine::Log::Warning("[ScratcherCard] no cover {} of {}", cardIndex, cards.size());
        return;
    }
    if (mask) mask->EraseInit(cards[static_cast<size_t>(cardIndex)]);
    if (isCurrentCard) {
        UpdateWinlayout();
        UpdateCardLayout();
    }
    if (auto* layout = cardLayout.get()) layout->ResetLayout();
    // The mask is switched on last, once its cover is set.
    if (mask) mask->gameObject()->SetActive(true);
}

void ScratcherCard::SetCurCardEraseLock(bool isLock) {
    if (auto* mask = scratchers.get()) mask->isLock = isLock;
}

// Adds listeners and removes none, so call it once per card; without a mask the handlers are
// dropped.
void ScratcherCard::BindEraseEvent(std::function<void()> easerStart, std::function<void()> easerEnd,
                                   std::function<void(double)> easerProgressUpdate) {
    auto* mask = scratchers.get();
    if (!mask) return;
    mask->eraserStartEvent.AddListener(std::move(easerStart));
    mask->eraserEndEvent.AddListener(std::move(easerEnd));
    mask->eraserProgressEvent.AddListener(std::move(easerProgressUpdate));
}

void ScratcherCard::PlayCardAwardAni() {
    if (auto* layout = cardLayout.get()) layout->PlayAwardCardAni();
}

void ScratcherCard::UpdateWinlayout() {
    auto* row = winLayout.get();
    if (!row) return;
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    // Spacing is applied a moment after the forced rebuild, not in the same step.
    Invoke([this] { SetSpacing(); }, kSpacingDelay);
}

void ScratcherCard::UpdateCardLayout() {
    if (auto* layout = cardLayout.get()) layout->Layout(cardId);
}

void ScratcherCard::SetSpacing() {
    if (auto* row = winLayout.get())
        if (auto* group = row->GetComponent<engine::ui::HorizontalLayoutGroup>()) group->spacing = kWinSpacing;
}

}  // namespace Zorvik::Marlo::QzSDK
