/*
 * Runs a highlight around a ring of cells until it lands on a chosen one. A draw call records its
 * target, and Begin resets the panel, reports the start and either launches a speed curve or goes
 * straight to the quick pace. From then on Update does the work: a timer moves the highlight one
 * cell at a time through Step, while StepCurve shortens and then lengthens the interval between
 * moves. The two meet in winning_, since Step ignores the target until that flag is set.
 */
#include "sdk/extends/draws/RotaryTablePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Input.h"
#include "engine/ui/Toggle.h"
#include "sdk/core/config/SDKConfig.h"

namespace Zorvik::Marlo::QzSDKExtends {

namespace {

// Steps of a loop "while i < bound": the bound is computed in single precision.
int StepsBelow(float bound) {
    // Counts the whole numbers from 0 that lie below the bound: 3.2 gives 4, exactly 3 gives 3,
    // and zero or less gives 0.
    int n = 0;
    while (static_cast<float>(n) < bound) ++n;
    return n;
}

// Frame times add up in floating point; an event due at t is met by a clock a hair short of t.
constexpr double kClockSlack = 1e-5;

}  // namespace

void RotaryCell::ShowEff(EffType efftype, bool isShow) {
    auto show = [isShow](const engine::Ref<engine::GameObject>& go) {
        if (go) go->SetActive(isShow);
    };
    switch (efftype) {
        case EffType::turn:
            for (auto& go : turnEff) show(go);
            break;
        case EffType::select:
            for (auto& go : seletEff) show(go);
            break;
        case EffType::all:
            for (size_t i = 0; i < turnEff.size(); ++i) {
                show(turnEff[i]);
                if (i < seletEff.size()) show(seletEff[i]);
            }
            break;
    }
}

void RotaryTablePanel::Awake() { Init(); }

// Child order under rewardImgTran becomes cell order, so it fixes both the path of the highlight
// and the meaning of each index. Children without a RotaryCell are skipped and take up no index.
void RotaryTablePanel::Init() {
    cells.clear();
    if (auto* parent = rewardImgTran.get())
        for (int i = 0; i < parent->childCount(); ++i)
            if (auto* cell = parent->GetChild(i)->gameObject()->GetComponent<RotaryCell>())
                cells.emplace_back(cell);
    interval = setrewardTime;
    timer = 0;
    SetDrawEnd(false);
    SetWinning(false);
    SetPlaying(false);
}

void RotaryTablePanel::EnsureInit() {
    if (cells.empty() && rewardImgTran) Init();
}

void RotaryTablePanel::SetPlayingAction(PlayingAction playing, PlayingAction playingThree) {
    playingAction_ = std::move(playing);
    playingThreeAction_ = std::move(playingThree);
}

void RotaryTablePanel::SetPlaying(bool on) {
    playing_ = on;
    if (auto* t = eff_TurnFrame.get()) t->gameObject()->SetActive(on);
}

void RotaryTablePanel::SetDrawEnd(bool on) {
    drawEnd_ = on;
    if (auto* t = eff_SelectFrame.get()) t->gameObject()->SetActive(on);
}

RotaryCell* RotaryTablePanel::Cell(int i) const {
    return i >= 0 && i < CellCount() ? cells[static_cast<size_t>(i)].get() : nullptr;
}

bool RotaryTablePanel::TestKeysOn() {
    auto* config = QzSDK::SDKConfig::Instance();
    return config && config->loginConfig.isDebug;
}

// Does nothing during a run. The target and stopQueue are left alone because the draw calls fill
// them before Begin comes here.
void RotaryTablePanel::RePrepare() {
    if (playing_) return;
    interval = setrewardTime;
    timer = 0;
    SetDrawEnd(false);
    SetWinning(false);
    SetPlaying(false);
    curveOn_ = false;
    for (auto& cell : cells)
        if (cell) cell->ShowEff(RotaryCell::EffType::all, false);
}

// The index counts from 1 while cells count from 0, so 3 targets cells[2]. During a run the call
// only changes the target, with no second start callback.
bool RotaryTablePanel::OnClickDrawFun(int32_t index) {
    EnsureInit();
    if (index < 1 || index > CellCount()) return false;
    isThreeMode = false;
    currentIndex = -1;
    targetIndex = index - 1;
    if (playing_) return true;
    Begin(playingAction_);
    return true;
}

void RotaryTablePanel::OnClickDrawFunThree() {
    EnsureInit();
    isThreeMode = true;
    currentIndex = -1;
    // These stops are already zero-based and are served in this order; with 6 cells, 7 is dropped
    // and 3 then 5 remain.
    for (int32_t stop : {3, 7, 5})
        if (stop < CellCount()) stopQueue.push_back(stop);
    if (stopQueue.empty() || playing_) return;
    Begin(playingThreeAction_);
}

void RotaryTablePanel::Begin(const PlayingAction& told) {
    RePrepare();
    // Must follow RePrepare, which would return early if playing_ were already set.
    SetPlaying(true);
    SetDrawEnd(false);
    SetWinning(false);
    if (told) told(true);
    if (!jumpTgl || !jumpTgl->isOn()) {
        StartCurve();
    } else {
        interval = kJumpInterval;
        // With no curve to wait for, the run may end the first time the highlight reaches its
        // target.
        SetWinning(true);
    }
}

void RotaryTablePanel::StartCurve() {
    interval = setrewardTime;
    speedUpSteps_ = StepsBelow(setrewardTime / kStep - 1);
    slowSteps_ = StepsBelow(setrewardTime / kStep - 4);
    curveClock_ = 0;
    curveEvent_ = 0;
    curveOn_ = true;
}

void RotaryTablePanel::StepCurve(float dt) {
    if (!curveOn_) return;
    curveClock_ += dt;
    const double s = speedUpSteps_, m = slowSteps_;
    while (curveOn_) {
        const int e = curveEvent_;
        double due;
        // Due times are measured from the start of the curve, not from the previous event, so late
        // frames do not add up. The loop lets one long frame apply several overdue changes.
        if (e < speedUpSteps_) due = (e + 1) * double(kStep);
        else if (e < speedUpSteps_ + slowSteps_) due = s * kStep + kHoldSeconds + (e - speedUpSteps_ + 1) * double(kStep);
        else due = s * kStep + kHoldSeconds + m * kStep + kSettleSeconds;
        if (curveClock_ + kClockSlack < due) return;
        if (e < speedUpSteps_) interval -= kStep;
        else if (e < speedUpSteps_ + slowSteps_) interval += kSlowStep;
        else {
            SetWinning(true);
            curveOn_ = false;
        }
        ++curveEvent_;
    }
}

void RotaryTablePanel::Update() {
    EnsureInit();
    if (TestKeysOn()) {
        if (engine::ui::Input::GetKeyDown(engine::ui::KeyCode::F)) RePrepare();
        if (engine::ui::Input::GetKeyDown(engine::ui::KeyCode::H)) OnClickDrawFunThree();
    }
    const float dt = engine::Time::deltaTime();
    if (!drawEnd_ && !cells.empty() && playing_) {
        timer += dt;
        if (timer >= interval) {
            // Restarting from zero allows at most one move per frame, so even a long frame cannot
            // jump over the target cell.
            timer = 0;
            ++currentIndex;
            if (currentIndex >= CellCount()) currentIndex = 0;
            Step(currentIndex);
        }
    }
    StepCurve(dt);
}

void RotaryTablePanel::Step(int a) {
    // Cell 0 follows the last one, so with 8 cells a move to 0 darkens cell 7.
    const int previous = a == 0 ? CellCount() - 1 : a - 1;
    if (auto* cell = Cell(previous)) cell->ShowEff(RotaryCell::EffType::turn, false);
    if (auto* cell = Cell(a)) cell->ShowEff(RotaryCell::EffType::turn, true);
    if (!winning_) return;
    if (!isThreeMode) {
        if (a != targetIndex) return;
        if (auto* cell = Cell(a)) {
            cell->ShowEff(RotaryCell::EffType::select, true);
            cell->ShowEff(RotaryCell::EffType::turn, false);
        }
        SetPlaying(false);
        SetDrawEnd(true);
        curveOn_ = false;
        // Called after the state is settled, so a callback that starts another draw finds playing_
        // false and its new run is not overwritten.
        if (playingAction_) playingAction_(false);
        return;
    }
    if (stopQueue.empty() || a != stopQueue.front()) return;
    if (auto* cell = Cell(a)) {
        cell->ShowEff(RotaryCell::EffType::select, true);
        cell->ShowEff(RotaryCell::EffType::turn, false);
    }
    stopQueue.pop_front();
    if (!stopQueue.empty()) {
        if (!jumpTgl || !jumpTgl->isOn()) {
            // Closing winning_ makes the highlight go through a whole new curve from the current
            // cell before the next stop counts. The select effect on the cell just reached stays
            // lit.
            SetWinning(false);
            interval = setrewardTime;
            timer = 0;
            StartCurve();
        } else {
            interval = kJumpInterval;
        }
        return;
    }
    if (playingThreeAction_) playingThreeAction_(false);
    SetPlaying(false);
    SetDrawEnd(true);
    isThreeMode = false;
}

}  // namespace Zorvik::Marlo::QzSDKExtends
