#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Toggle;
}
}  // namespace engine

namespace Zorvik::Marlo::QzSDKExtends {

// One cell of the marquee grid with its two highlights: the running light and the selection.
class RotaryCell : public engine::Component {
public:
    enum class EffType { turn = 0, select = 1, all = 2 };

    std::vector<engine::Ref<engine::GameObject>> turnEff;
    std::vector<engine::Ref<engine::GameObject>> seletEff;

    void ShowEff(EffType efftype, bool isShow);
};

// The marquee: a light that runs over the cells (the children of `rewardImgTran`), slow, then
// fast, then slowing, and once the stop is armed halts on the chosen cell. It knows nothing of
// prizes: the page picks the cell and hears when a run starts (true) and ends (false).
//
// The speed curve runs on the panel's own clock from the run's start, so its steps fall on the
// same frames whatever the frame rate's rounding.
class RotaryTablePanel : public engine::Component {
public:
    using PlayingAction = std::function<void(bool)>;
    static constexpr float kStep = 0.05f;
    static constexpr float kJumpInterval = 0.02f;
    static constexpr float kHoldSeconds = 2.0f;
    static constexpr float kSettleSeconds = 0.5f;
    static constexpr float kSlowStep = 0.02f;

    engine::Ref<engine::Transform> rewardImgTran;
    engine::Ref<engine::ui::Toggle> jumpTgl;
    engine::Ref<engine::Transform> eff_TurnFrame;
    engine::Ref<engine::Transform> eff_SelectFrame;
    float setrewardTime = 1;

    std::vector<engine::Ref<RotaryCell>> cells;
    float interval = 0;
    float timer = 0;
    int32_t currentIndex = -1;
    int32_t targetIndex = 0;
    std::deque<int32_t> stopQueue;
    bool isThreeMode = false;

    void Init();
    // Init again when the cells' parent was set after the panel was made.
    void EnsureInit();
    void SetPlayingAction(PlayingAction playing, PlayingAction playingThree);
    // A single-stop run ending on cell `index - 1`. Refused (false, nothing changes) for an
    // index outside 1..cell count: such a run would never stop.
    bool OnClickDrawFun(int32_t index);
    // A multi-stop run on cells 3, 7 and 5 (each one the grid has).
    void OnClickDrawFunThree();
    void RePrepare();

    bool IsOnClickPlaying() const { return playing_; }
    bool DrawEnd() const { return drawEnd_; }
    bool DrawWinning() const { return winning_; }
    int CellCount() const { return static_cast<int>(cells.size()); }
    // The test keys (F: reset, H: the multi-stop run) act only with the debug switch on.
    static bool TestKeysOn();

protected:
    void Awake() override;
    void Update() override;

private:
    void SetPlaying(bool on);
    void SetDrawEnd(bool on);
    void SetWinning(bool on) { winning_ = on; }
    void Begin(const PlayingAction& told);
    void StartCurve();
    void StepCurve(float dt);
    void Step(int a);
    RotaryCell* Cell(int i) const;

    PlayingAction playingAction_, playingThreeAction_;
    bool playing_ = false, drawEnd_ = false, winning_ = false;
    // The speed curve: its clock, and the times (from its start) of its remaining events.
    bool curveOn_ = false;
    double curveClock_ = 0;
    int speedUpSteps_ = 0, slowSteps_ = 0, curveEvent_ = 0;
};

}  // namespace Zorvik::Marlo::QzSDKExtends
