#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Task.h"
#include "engine/ui/AnimationCurve.h"

namespace engine::render {
struct Sprite;
}

namespace Zorvik::Marlo::QzSDK {

class MachineItem;

// One slot reel: a strip of pictures that scrolls a few full turns and stops with the drawn
// award picture in the middle row (height 0). Each spin starts where the last one stopped.
class ScrollMachine : public engine::Component {
public:
    static constexpr float kReelDelay = 0.3f;
    static constexpr int kMaxItems = 9;
    static constexpr const char* kItemNamePrefix = "Item";

    engine::TemplateBuilder matchineItem;
    std::vector<std::shared_ptr<engine::render::Sprite>> randomSprites;
    engine::Vector2 itemSize{117, 94};
    int interval = 15;
    int curIndex = 1;
    float itemHeightDis = 0;
    float topPos_y = 0;
    float bottomPos_y = 0;
    float frameDis = 0;
    int itemCount = 0;
    std::vector<engine::Ref<MachineItem>> machineItemList;
    std::function<void()> finishCallback;
    float runDis = 0;
    int stopId = 0;
    // Elapsed share of the spin to travelled share: rises from 0 to 1 and holds.
    engine::ui::AnimationCurve curve;
    int turns = 5;
    float scrollTime = 4;
    float curTime = 0;

    void Layout(int index);
    void AddMachineItem();
    void StartScroll(int id, std::function<void()> action);
    MachineItem* GetAwardItem() const;
    float GetTotalDis() const;
    void SetItemStartPos();
    void SetPosition(float timeShare);

private:
    engine::Task Scroll();
};

}  // namespace Zorvik::Marlo::QzSDK
