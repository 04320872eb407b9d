/*
 * Runs one slot reel as a looping strip of pictures that only moves downwards. Layout derives the
 * row measures from the award list and builds the strip; StartScroll then works out how far it
 * must fall for the drawn id and starts a coroutine that places the pictures frame by frame from
 * their start heights. Layout has to run first, because the later steps use its measures and
 * items.
 */
#include "sdk/rewards/slot/ScrollMachine.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "sdk/rewards/minigames/MiniGameShow.h"
#include "sdk/rewards/slot/MachineItem.h"
#include "sdk/rewards/slot/SlotModel.h"

namespace Zorvik::Marlo::QzSDK {

void ScrollMachine::Layout(int index) {
    curIndex = index;
    const int c = std::min(static_cast<int>(SlotModel::Instance().slotConfig.awards.size()), kMaxItems);
    const float x = itemSize.y + static_cast<float>(interval);
    // With the default height 94 and gap 15 a row is 109. Nine pictures start from 109 down to
    // -763, the bottom; the top, 218, lies one full turn of 981 above it, so a wrapped picture
    // keeps the spacing.
    itemHeightDis = x;
    topPos_y = 2 * x;
    itemCount = c;
    bottomPos_y = -x * static_cast<float>(c - 2);
    frameDis = x * static_cast<float>(c);
    AddMachineItem();
}

void ScrollMachine::AddMachineItem() {
    // A second layout of the same reel replaces its strip.
    for (auto& ref : machineItemList)
        if (auto* item = ref.get()) engine::Destroy(item->gameObject());
    machineItemList.clear();
    const auto& awards = SlotModel::Instance().slotConfig.awards;
    for (int i = 0; i < itemCount; ++i) {
        if (!matchineItem) break;
        engine::GameObject* go = engine::Instantiate(matchineItem, transform(), false, kItemNamePrefix + std::to_string(i));
        go->transform()->SetLocalScale({1, 1, 1});
        if (auto* rect = go->rectTransform()) rect->SetAnchoredPosition({0, itemHeightDis * static_cast<float>(1 - i)});
        auto* item = go->GetComponent<MachineItem>();
        if (!item) item = go->AddComponent<MachineItem>();
        machineItemList.push_back(engine::Ref<MachineItem>(item));
        item->Layout(awards[static_cast<size_t>(i)],
                     i < static_cast<int>(randomSprites.size()) ? randomSprites[static_cast<size_t>(i)] : nullptr);
    }
}

void ScrollMachine::StartScroll(int id, std::function<void()> action) {
    stopId = id;
    finishCallback = std::move(action);
    runDis = GetTotalDis();
    SetItemStartPos();
    curTime = 0;
    StartCoroutine(Scroll());
}

MachineItem* ScrollMachine::GetAwardItem() const {
    const std::string wanted = std::to_string(stopId);
    for (const auto& ref : machineItemList)
        if (auto* item = ref.get(); item && item->data.id == wanted) return item;
    return nullptr;
}

float ScrollMachine::GetTotalDis() const {
    const MachineItem* award = GetAwardItem();
    if (!award) {
        // The list and the draw disagree: the strip turns its full turns and stops anywhere.
        engine::Log::Warning("[ScrollMachine] reel {} has no picture {}", curIndex, stopId);
        return static_cast<float>(turns - 1) * frameDis;
    }
    // A picture at or above the middle falls straight to 0. A lower one falls to the bottom, wraps
    // to the top and drops two more rows: from -109 that is 654 + 218 = 872, on top of four turns
    // of 981.
    const float y = award->transform()->localPosition().y;
    if (y >= 0) return static_cast<float>(turns - 1) * frameDis + y;
    return static_cast<float>(turns - 1) * frameDis + std::fabs(y - bottomPos_y) + 2 * itemHeightDis;
}

void ScrollMachine::SetItemStartPos() {
    for (auto& ref : machineItemList)
        if (auto* item = ref.get()) item->startPos = item->transform()->localPosition();
}

void ScrollMachine::SetPosition(float timeShare) {
    const float travelled = curve.Evaluate(timeShare) * runDis;
    for (auto& ref : machineItemList) {
        auto* item = ref.get();
        if (!item) continue;
        const float s = item->startPos.y;
        const float d = std::fabs(s - bottomPos_y);
        // Starting at 0, the bottom is 763 away. After 3924 travelled, 3161 remain past it, fmod
        // leaves 218, and the picture is back at 218 - 218 = 0.
        float y = travelled >= d ? topPos_y - std::fmod(travelled - d, frameDis) : s - travelled;
        item->transform()->SetLocalPosition({item->startPos.x, y, 0});
    }
}

engine::Task ScrollMachine::Scroll() {
    co_await engine::Seconds(static_cast<double>(curIndex - 1) * kReelDelay);
    // The last pass has a share above 1, where the curve holds its end value, so the strip lands
    // on runDis whatever the frame length.
    while (curTime / scrollTime <= 1) {
        curTime += engine::Time::deltaTime();
        SetPosition(curTime / scrollTime);
        co_await engine::EndOfFrame();
    }
    MiniGameShow::PlaySound(SoundName::GameSlotStop);
    // The copy keeps the running callback alive if it starts a new spin, which replaces
    // finishCallback.
    if (auto done = finishCallback) done();
}

}  // namespace Zorvik::Marlo::QzSDK
