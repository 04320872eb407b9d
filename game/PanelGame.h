#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/LiveRefs.h"
#include "engine/core/Object.h"
#include "engine/ui/Forward.h"
#include "engine/ui/Image.h"
#include "foundation/EventCenter.h"
#include "engine/tween/Tween.h"
#include "game/LevelsData.h"
#include "game/Singleton.h"

namespace Halcyra {
class Sound;
}
class Ball;
class LightingHandle;

// The board screen: lays out a level, keeps the score and cash counters, checks every two
// seconds whether a group is left and, when none is, clears the board with the end-of-level
// bonus and routes to the end screen (pass) or the revival offer (failure). It also hosts the
// reward entrances, the first levels' guide steps and the four boosters.
//
// Every timed step and flying label belongs to one attempt at a level (`levelGeneration`);
// steps of an earlier attempt are dropped when they come due.
class PanelGame : public Singleton<PanelGame> {
public:
    static constexpr const char* kScreenName = "PanelGame";
    static constexpr const char* kLevelTemplatePath = "Levels/";
    static constexpr const char* kScoreLabelTemplate = "UI/ScoreFly";
    static constexpr const char* kScoreLabelTextName = "Text";  // the label's text child (a shadow lies under it)
    static constexpr const char* kLinkTemplate = "UI/Link";
    static constexpr const char* kRefreshEffectTemplate = "Effects/Refresh";
    static constexpr const char* kClearEffectTemplate = "Effects/LevelClear";
    static constexpr const char* kEraseEffectPrefix = "Eff_";
    static constexpr const char* kBonusMarkerName = "BonusMarker";
    static constexpr const char* kScorePrefix = "+";
    static constexpr const char* kLevelKey = "level_n";  // game text "Level {0}"
    // Sounds.
    static constexpr const char* kEraseSound = "erase";
    static constexpr const char* kLevelClearSound = "level_clear";
    static constexpr const char* kBlastSound = "blast";
    static constexpr const char* kChainSound = "chain";
    static constexpr const char* kRefreshSound = "refresh";
    static constexpr const char* kClearAllSound = "clear_all";
    // Advert placements of the boosters; the bomb's second sound has its placement's name.
    static constexpr const char* kBombPlacement = "booster_bomb";
    static constexpr const char* kRefreshPlacement = "booster_refresh";
    static constexpr const char* kSamePlacement = "booster_same";
    static constexpr const char* kAllPlacement = "booster_all";
    // Names of the entrance and guide children.
    static constexpr const char* kInvitationEntranceName = "InvitationEntrance";
    static constexpr const char* kLuckyDrawEntranceName = "LuckyDrawEntrance";
    static constexpr const char* kIntegralWallEntranceName = "IntegralWallEntrance";
    static constexpr const char* kDailyTaskEntranceName = "DailyTaskEntrance";
    static constexpr const char* kBonusIconName = "BonusIcon";
    static constexpr const char* kBonusEntranceName = "BonusEntrance";
    static constexpr const char* kNewcomerEntranceName = "NewcomerEntrance";
    static constexpr const char* kDailyBonusEntranceName = "DailyBonusEntrance";
    static constexpr const char* kNewcomerGuide = "guide_newcomer";
    static constexpr const char* kCashGuide = "guide_cash";
    static constexpr const char* kBonusGuide = "guide_bonus";
    static constexpr const char* kOldInviteGuide = "guide_old_invite";
    static constexpr const char* kOfferwallGuide = "guide_offerwall";
    // Seconds and scores of the board's rhythm.
    static constexpr float kFirstCheckDelay = 10;
    static constexpr float kCheckInterval = 2;
    static constexpr float kBombRadius = 1.5f;  // world units
    static constexpr int kBoosterScorePerBall = 20;
    // The gateway's first-cash-balance event.
    static constexpr const char* kDiamondInitEvent = "DiamondInit";

    enum class Booster { None, Bomb, Refresh, SameColour, ClearAll };

    engine::Ref<engine::GameObject> invitationAdEntrance, luckyDrawEntrance, integralWallEntrance;
    engine::Ref<engine::ui::Text> mGoalAmount, mNowAmount, mLevelText, mDiamond;
    engine::Ref<engine::ui::Button> mBtnBomb, mBtnFresh, mBtnSame, mBtnAll, mBtnPause;
    engine::Ref<engine::GameObject> mBonusIcon, mNewcomer;
    engine::Ref<engine::GameObject> mLevelRoot;
    std::string mDefaultLevel = "Levels/Default";
    // Balls still on the board, in board order (removed before they go). Handles: a ball
    // destroyed by other means reads as gone; loops go through engine::Live.
    std::vector<engine::Ref<Ball>> mLeftBalls;
    engine::Ref<engine::Transform> levelInstance;
    float nextCheckTime = 0;
    std::shared_ptr<LevelsData> curLvData;
    int32_t leftCount = 0;
    int32_t levelBonus = 0;
    bool refreshing = false;
    float refreshFade = 0;
    std::vector<engine::Ref<LightingHandle>> lightings;
    double shownCash = 0;
    engine::Ref<engine::GameObject> mBonus;
    int32_t shownScore = 0;
    bool levelEnded = false;
    bool chainRunning = false;
    engine::Ref<engine::RectTransform> propPointer;
    int32_t propMode = 0;
    int levelGeneration = 0;
    engine::Ref<engine::ui::Image> mProgress;  // the score bar towards the target

    // Loads the current level and advances the first levels' guide.
    void StartGame();
    void ShowEraseEffectUI(const std::string& effName);
    void GuideNewcomer();
    void GuideDiamond();
    void GuideBonus();
    // The flying score label: lands on the score counter after 1 s and adds `value` to the
    // running score, unless the attempt it belongs to (`generation`, the current one when -1)
    // has ended meanwhile.
    void ShowScoreFly(int32_t value, engine::Transform* from, int generation = -1);
    void DelayEndCheck(float seconds);

    // Runs `step` after `seconds` when the level attempt that asked is still the current one.
    void AfterInThisAttempt(float seconds, std::function<void()> step);

    // The booster that is running (a pointer waiting, an animation), None when idle.
    Booster activeBooster() const { return activeBooster_; }
    // Whether a booster may start now: none is running or waiting for its advert, the level
    // has not ended and the board is playable.
    bool CanUseBooster() const;
    // The booster buttons' actions (the advert is asked for first).
    void OnBoosterClicked(Booster booster);
    // What each booster does once its advert has been watched.
    void GrantBooster(Booster booster);

    // Drops the handles of balls that are gone.
    void PruneLeftBalls();
    // Removes a ball from mLeftBalls (nothing when it is not there).
    void RemoveLeftBall(const Ball* ball);
    bool IsOnBoard(const Ball* ball) const;

    // The end-of-level bonus for `ballsLeft` balls: 1150 − 35m − 5m², m = min(left, 11).
    static int BonusFor(int ballsLeft);
    static void RegisterTemplate();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void LoadLevel();
    void SetupBalls();
    void AdvanceGuide();
    void EndCheck();
    void FinishLevel();
    void LevelResult();
    engine::Task OfferRevival(int generation);
    void UpdateCash();
    void UpdateProgress();
    void FirstActivation();
    void OnCashKnown();
    void CountScoreTo(int32_t value);
    engine::Transform* ScoreTarget() const;
    // Boosters.
    void UpdatePointer();
    void UpdateRefreshFade();
    void GivePointer(Booster booster);
    void FireBomb();
    engine::Task SameColourChain(int generation);
    void RunRefresh();
    void Recolour();
    void RunClearAll();
    void EndBooster(int generation);
    void ResetBoosters();

    bool firstActivationDone_ = false;
    Booster activeBooster_ = Booster::None;
    bool advertPending_ = false;
    engine::tween::Tween cashTween_;
    engine::tween::Tween scoreTween_;
    EventCenter::Handle cashHandle_;
    EventCenter::Handle guideBonusHandle_;
    EventCenter::Handle guideNewcomerHandle_;
    std::shared_ptr<Halcyra::Sound> blastLoop_;
    int32_t shownScoreNow_ = 0;  // what the score counter shows at this moment
    std::vector<engine::Ref<engine::GameObject>> flyingLabels_;
    std::vector<Ball*> endCheckGroup_;  // kept: the check every two seconds allocates nothing
};
