/*
 * Deals pictures to the cells of a scratch card at random and animates the winning ones. Layout
 * checks the input and fills two lists, the free cells and the unused pictures; SetCardData uses
 * them up while building the cell-to-picture map, then paints the cells. PlayAwardCardAni relies
 * on the ids painted there.
 */
#include "sdk/rewards/scratch/CardLayout.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Log.h"
#include "sdk/rewards/minigames/MiniGameRandom.h"
#include "sdk/rewards/scratch/CardItem.h"

namespace Zorvik::Marlo::QzSDK {

// Nine cells need 9 - 3 + 1 = 7 pictures: six different grey ones and the award.
bool CardLayout::TemplateFits(int cells, int pictures) {
    return cells >= kAwardCells && pictures >= cells - kAwardCells + 1;
}

void CardLayout::Layout(int award) {
    const int cells = static_cast<int>(items.size());
    const int pictures = static_cast<int>(randomImages.size());
    if (!TemplateFits(cells, pictures) || award < 0 || award >= pictures) {
        engine::Log::Warning("[CardLayout] {} cells, {} pictures, award {}: the card cannot be drawn", cells,
                             pictures, award);
        return;
    }
    awardId = award;
    cardDic.clear();
    tempIndexList.resize(static_cast<size_t>(cells));
    std::iota(tempIndexList.begin(), tempIndexList.end(), 0);
    tempIdList.resize(static_cast<size_t>(pictures));
    std::iota(tempIdList.begin(), tempIdList.end(), 0);
    // The range check above guarantees that the award is found; erasing the end iterator would be
    // undefined.
    tempIdList.erase(std::find(tempIdList.begin(), tempIdList.end(), awardId));
    SetCardData();
}

void CardLayout::SetCardData() {
    const int cells = static_cast<int>(items.size());
    for (int n = 0; n < cells; ++n) {
        // The upper bound is exclusive and one below the count: the last remaining cell (and
        // picture) is taken only when it is the only one left.
        int p = MiniGameRandom::Range(0, static_cast<int>(tempIndexList.size()) - 1);
        int picture = awardId;
        // Each pass adds a new cell to the map, so its size counts the passes: the first three
        // take the award, the later ones a picture that is then removed and cannot repeat.
        if (cardDic.size() >= kAwardCells) {
            int q = MiniGameRandom::Range(0, static_cast<int>(tempIdList.size()) - 1);
            picture = tempIdList[static_cast<size_t>(q)];
            tempIdList.erase(tempIdList.begin() + q);
        }
        cardDic[tempIndexList[static_cast<size_t>(p)]] = picture;
        tempIndexList.erase(tempIndexList.begin() + p);
    }
    for (const auto& [cell, picture] : cardDic) {
        auto* item = items[static_cast<size_t>(cell)].get();
        if (!item) continue;
        item->SetIcon(picture, randomImages[static_cast<size_t>(picture)], picture == awardId ? nullptr : grayMat);
    }
}

// Stops the animations but keeps the pictures and the award.
void CardLayout::ResetLayout() {
    for (auto& ref : items)
        if (auto* item = ref.get()) item->StopAni();
}

void CardLayout::PlayAwardCardAni() {
    for (auto& ref : items) {
        auto* item = ref.get();
        if (!item) continue;
        if (item->cardId == awardId)
            item->PlayAni();
        else
            item->StopAni();
    }
}

}  // namespace Zorvik::Marlo::QzSDK
