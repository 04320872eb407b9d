// Index of this file:
//   creation and activation, the frame (cash, progress), levels (load, balls, end check,
//   result, revival), labels and effects, guides

#include "game/PanelGame.h"

#include <cmath>

#include <algorithm>
#include <random>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/EventCenter.h"
#include "foundation/Localization.h"
#include "foundation/localize.h"
#include "game/Ball.h"
#include "game/GameManager.h"
#include "game/GameUtil.h"
#include "game/LightingHandle.h"
#include "game/PanelEnd.h"
#include "sdk/extends/newcomer/QzNewcomerWelfareEntrance.h"
#include "sdk/extends/pools/QzBonusPoolEntrance.h"
#include "sdk/extends/pools/QzDailyBonusEntrance.h"
#include "sdk/extends/framework/QzExtendsEntrance.h"
#include "sdk/extends/invites/QzOldInvitedView.h"
#include "game/PanelGuide.h"
#include "game/PanelNewLevel.h"
#include "game/PanelPause.h"
#include "game/PanelRevival.h"
#include "game/PlayerData.h"
#include "game/RewardGateway.h"
#include "game/SDKManager.h"
#include "game/Scheduler.h"
#include "sdk/core/config/SceneType.h"

using engine::Time;
namespace QzSDK = Zorvik::Marlo::QzSDK;

namespace {

// Null while there is no manager, so the callers test the result before using it.
GameManager* Manager() { return GameManager::Instance.get(); }

void HideGuide() {
    if (GameUtil::Instance) GameUtil::Instance->HideGuideMask();
}

void ShowGuide(engine::GameObject* target, const std::string& name) {
    if (GameUtil::Instance && target) GameUtil::Instance->ShowGuideMask(target, name, 0);
}

std::string Currency(double amount) { return RewardGateway::Call<&SDKManager::GetCurrencyString>(amount); }

// Status 0 hides the cash display on the first activation. Status 1 is needed for withdrawing, for
// the bonus icon and for the cash guide.
int BalanceStatus() { return RewardGateway::Call<&SDKManager::BalanceStatus>(); }

// Tolerates an empty function, which lets FirstActivation pass nullptr for entrances whose tap has
// nothing more to do here than end the guide.
void Call(const std::function<void()>& fn) {
    if (fn) fn();
}

// A child of the screen by name at any depth (the entrances sit in a row of their own).
engine::GameObject* FindDeep(engine::GameObject* root, const std::string& name) {
    for (int i = 0; i < root->childCount(); ++i) {
        engine::GameObject* child = root->GetChild(i);
        // The search goes depth first, so the first match in child order wins: a match deep under
        // an earlier sibling comes before a direct child further along. Names must stay unique
        // below the screen for the lookups to be reliable.
        if (child->name == name) return child;
        if (engine::GameObject* found = FindDeep(child, name)) return found;
    }
    return nullptr;
}
}  // namespace

// ---- creation and activation ----

void PanelGame::Awake() {
    // The entrances are looked up here, before FirstActivation reads them. A name that is not
    // found leaves a null handle, which the later code tests for.
    engine::GameObject* go = gameObject();
    invitationAdEntrance = FindDeep(go, kInvitationEntranceName);
    luckyDrawEntrance = FindDeep(go, kLuckyDrawEntranceName);
    integralWallEntrance = FindDeep(go, kIntegralWallEntranceName);
    // Listeners capture this handle instead of a bare pointer, because a click or event may arrive
    // after the screen is gone; the handle then tests false and the call is skipped.
    engine::Ref<PanelGame> self(this);

    if (mBtnPause)
        mBtnPause->onClick().AddListener([] {
            Halcyra::AudioManager::Play(GameManager::kClickSound);
            PanelPause::Show();
        });
    // The booster is captured by value, so one lambda serves the four buttons; a button that is
    // not assigned is passed over.
    auto wire = [&](const engine::Ref<engine::ui::Button>& button, Booster booster) {
        if (button)
            button->onClick().AddListener([self, booster] {
                if (self) self->OnBoosterClicked(booster);
            });
    };
    wire(mBtnBomb, Booster::Bomb);
    wire(mBtnFresh, Booster::Refresh);
    wire(mBtnSame, Booster::SameColour);
    wire(mBtnAll, Booster::ClearAll);

    // The amount is a text inside the clickable display, so the button is sought on its parent.
    if (mDiamond && mDiamond->gameObject()->parent())
        if (auto* cash = mDiamond->gameObject()->parent()->GetComponent<engine::ui::Button>())
            cash->onClick().AddListener([] {
                HideGuide();
                if (BalanceStatus() == 1) RewardGateway::Call<&SDKManager::Withdraw>(SDKManager::kPointsMallIndex);
            });

    cashHandle_ = EventCenter::Register<double>(
        kDiamondInitEvent, [self](double) { if (self) self->OnCashKnown(); }, this);
    // The reward gateway's guides.
    guideBonusHandle_ = EventCenter::Register(
        SDKManager::kGuideBonus, [self] { if (self) self->GuideBonus(); }, this);
    guideNewcomerHandle_ = EventCenter::Register(
        SDKManager::kGuideNewcomer, [self] { if (self) self->GuideNewcomer(); }, this);
}

void PanelGame::OnDestroy() {
    // Registrations made in Awake are undone one by one with their own handles; an empty handle
    // means Awake never registered that event.
    if (cashHandle_) EventCenter::Unregister(kDiamondInitEvent, cashHandle_);
    if (guideBonusHandle_) EventCenter::Unregister(SDKManager::kGuideBonus, guideBonusHandle_);
    if (guideNewcomerHandle_) EventCenter::Unregister(SDKManager::kGuideNewcomer, guideNewcomerHandle_);
}

void PanelGame::OnEnable() {
    // The screen is switched off and on as the player moves between menu and board. Without this
    // flag a later activation would add the click listeners a second time and schedule the timed
    // boxes again.
    if (firstActivationDone_) return;
    firstActivationDone_ = true;
    FirstActivation();
}

void PanelGame::OnDisable() {
    // The level's boxes belong to the board: leaving it (to the menu) takes them away.
    RewardGateway::Call<&SDKManager::RemoveBubbleBox>();
    RewardGateway::Call<&SDKManager::RemoveFloatBox>();
}

void PanelGame::FirstActivation() {
    if (auto* gm = Manager()) gm->eraseCount = 0;
    // Adds a tap listener that takes the guide mask away first and then runs the action, so a
    // feature does not open beneath the mask. Missing objects and objects without a button are
    // skipped.
    auto onClick = [](engine::GameObject* go, std::function<void()> action) {
        if (!go) return;
        if (auto* button = go->GetComponent<engine::ui::Button>())
            button->onClick().AddListener([action] {
                HideGuide();
                Call(action);
            });
    };
    using OldInvitedEntrance = Zorvik::Marlo::QzSDKExtends::QzOldInvitedEntrance;
    if (auto* e = invitationAdEntrance ? invitationAdEntrance->GetComponent<OldInvitedEntrance>() : nullptr) {
        e->FlushUI();
        // The entrance may be destroyed before the tap comes, so the listener keeps a handle and
        // resolves it at that moment.
        engine::Ref<OldInvitedEntrance> opener(e);
        onClick(invitationAdEntrance.get(), [opener] {
            if (auto* entrance = opener.get()) entrance->OpenView();
            RewardGateway::Call<&SDKManager::OpenFriendsPrize>();
        });
    }
    // The extensions' entrances open their features themselves; a tap also ends a guide.
    using ExtendsEntrance = Zorvik::Marlo::QzSDKExtends::QzExtendsEntrance;
    for (engine::GameObject* go : {luckyDrawEntrance.get(), integralWallEntrance.get(),
                                   FindDeep(gameObject(), kDailyTaskEntranceName)}) {
        // An entrance that is missing, or that lacks the component, is skipped without affecting
        // the others.
        auto* e = go ? go->GetComponent<ExtendsEntrance>() : nullptr;
        if (!e) continue;
        e->FlushUI();
        onClick(go, [] {});
    }

    if (BalanceStatus() == 0 && mDiamond && mDiamond->gameObject()->parent())
        mDiamond->gameObject()->parent()->SetActive(false);
    double diamond = RewardGateway::Call<&SDKManager::diamond>();
    // A negative balance from the gateway means there is none to use yet, and the saved figure
    // stands in: -1 with 250 saved shows 250, while 0 is a real balance and shows 0.
    shownCash = diamond >= 0 ? diamond : PlayerData::I().Diamond();
    if (mDiamond) mDiamond->SetText(Currency(shownCash));

    mBonus = FindDeep(gameObject(), kBonusEntranceName);
    if (mBonus) {
        if (auto* e = mBonus->GetComponent<Zorvik::Marlo::QzSDKExtends::QzBonusPoolEntrance>()) {
            // The bonus follows the same rule as the cash: a negative answer falls back to the
            // saved figure.
            double bonus = RewardGateway::Call<&SDKManager::bonus>();
            e->FlushUI();
            e->DiamondCurrencyUpdate(shownCash, bonus >= 0 ? bonus : PlayerData::I().Bonus());
        }
        // The bonus guide points here: the tap it asks for ends it; the entrance opens the pool.
        onClick(mBonus.get(), nullptr);
    }
    mBonusIcon = FindDeep(gameObject(), kBonusIconName);
    if (mBonusIcon) {
        if (BalanceStatus() != 1) mBonusIcon->SetActive(false);
        if (auto* button = mBonusIcon->GetComponent<engine::ui::Button>())
            button->onClick().AddListener([] { RewardGateway::Call<&SDKManager::OpenBonusPool>(); });
    }
    using DailyBonusEntrance = Zorvik::Marlo::QzSDKExtends::QzDailyBonusEntrance;
    if (auto* go = FindDeep(gameObject(), kDailyBonusEntranceName)) {
        if (auto* e = go->GetComponent<DailyBonusEntrance>()) e->FlushUI();
        onClick(go, nullptr);
    }
    mNewcomer = FindDeep(gameObject(), kNewcomerEntranceName);
    if (mNewcomer) {
        if (auto* e = mNewcomer->GetComponent<Zorvik::Marlo::QzSDKExtends::QzNewcomerWelfareEntrance>()) e->FlushUI();
        onClick(mNewcomer.get(), nullptr);
    }
    // Timed for the run, not for a level: the sign-in and offline boxes come once.
    Scheduler::Schedule(3.0f, [] {
        RewardGateway::Call<&SDKManager::OpenSignInView>();
        RewardGateway::Call<&SDKManager::OpenOfflineBox>();
    });
}

void PanelGame::OnCashKnown() {
    // Sets the figure at once, without counting up. If PlayerData holds a different amount,
    // UpdateCash notices on its next pass and counts towards that one.
    double diamond = RewardGateway::Call<&SDKManager::diamond>();
    shownCash = diamond >= 0 ? diamond : PlayerData::I().Diamond();
    if (mDiamond) mDiamond->SetText(Currency(shownCash));
}

// ---- the frame ----

void PanelGame::Update() {
    // The end check runs before the display updates, and UpdateProgress comes last; the bar
    // follows the score counter, which the score tween moves between frames.
    EndCheck();
    UpdatePointer();
    UpdateRefreshFade();
    UpdateCash();
    UpdateProgress();
}

void PanelGame::UpdateCash() {
    double target = PlayerData::I().Diamond();
    // shownCash holds the goal of the latest count, not the number on screen at this moment.
    // Comparing it with the saved balance starts one tween per change instead of one per frame.
    if (shownCash == target) return;
    cashTween_.Kill();
    // The getter and setter share this value, which lives as long as the tween holds them. The
    // tiny amount added before rounding down keeps 4.9999999999 from showing as 4; a balance of
    // 12.7 shows as 12.
    auto value = std::make_shared<double>(shownCash);
    engine::Ref<engine::ui::Text> text = mDiamond;
    cashTween_ = engine::tween::DOTween::To([value] { return *value; },
                                            [value, text](double v) {
                                                *value = v;
                                                // Coins are whole: the count passes only whole numbers.
                                                if (text) text->SetText(Currency(std::floor(v + 1e-9)));
                                            },
                                            target, 1.5f)
                     .SetTarget(mDiamond.get());
    // Moved to the goal straight away, otherwise the next frame would see a difference again and
    // restart the count.
    shownCash = target;
}

void PanelGame::UpdateProgress() {
    // A target of zero or less would break the division below, so the bar is left as it is.
    if (!mProgress || !curLvData || curLvData->target_score <= 0) return;
    // Uses the figure the counter shows now, so bar and number move together. With 500 shown and a
    // target of 2000 the fill is 0.25; beyond the target it stays at 1.
    float fill = std::clamp(static_cast<float>(shownScoreNow_) / static_cast<float>(curLvData->target_score), 0.0f, 1.0f);
    mProgress->SetFillAmount(fill);
}

// ---- levels ----

void PanelGame::StartGame() {
    LoadLevel();
    // LoadLevel returns early without a manager, in which case no level data may exist yet.
    if (curLvData) RewardGateway::Call<&SDKManager::TrackGameIn>(curLvData->level);
    AdvanceGuide();
}

void PanelGame::LoadLevel() {
    GameManager* gm = Manager();
    if (!gm) return;
    // A new attempt: every step and label still pending belongs to the old one.
    ++levelGeneration;
    ResetBoosters();
    // Labels still in flight are removed with the old attempt. Their points are lost on purpose:
    // the landing handler compares generations before it adds anything.
    for (auto& label : flyingLabels_)
        if (label) engine::Destroy(label.get());
    flyingLabels_.clear();
    // The counter is set directly below; a count still running would write the old attempt's
    // figures over it.
    scoreTween_.Kill();

    auto& player = PlayerData::I();
    curLvData = gm->GetLevel(player.CurrLevel());
    if (mLevelText) {
        // The chip follows a language change.
        auto* label = mLevelText->GetComponent<localizeValue>();
        if (!label) {
            label = mLevelText->gameObject()->AddComponent<localizeValue>();
            label->key = kLevelKey;
        }
        label->SetValue(std::to_string(curLvData->level));
    }
    if (mGoalAmount) mGoalAmount->SetText(std::to_string(curLvData->target_score));
    if (mNowAmount) mNowAmount->SetText(std::to_string(player.Score()));
    shownScoreNow_ = player.Score();
    // The attempt collects its points in ScoreTemp, on top of the saved score. LevelResult copies
    // the sum back on a pass, so with 900 saved a failed attempt that reached 1400 leaves the 900
    // untouched.
    player.SetScoreTemp(player.Score());

    // At once, so the old board's colliders are gone before anything searches the new one.
    if (mLevelRoot && mLevelRoot->childCount() > 0) engine::DestroyImmediate(mLevelRoot->GetChild(0));
    mLeftBalls.clear();

    // The default board serves random levels, levels without a board name and names that have no
    // template.
    std::string path = mDefaultLevel;
    if (curLvData->random_ball != 1 && !curLvData->prefab_name.empty()) {
        std::string named = std::string(kLevelTemplatePath) + curLvData->prefab_name;
        if (engine::Resources::HasTemplate(named)) path = named;
        else engine::Log::Warning("PanelGame: no board '{}'; the default board is used", curLvData->prefab_name);
    }
    engine::GameObject* board = engine::Instantiate(path, mLevelRoot ? mLevelRoot->transform() : transform());
    levelInstance = board ? board->transform() : nullptr;
    SetupBalls();
    // The first search waits ten seconds, which gives the new board time to settle before balls
    // are judged to be touching or not.
    nextCheckTime = static_cast<float>(Time::time()) + kFirstCheckDelay;
    levelEnded = false;
}

void PanelGame::SetupBalls() {
    mLeftBalls.clear();
    if (levelInstance)
        for (Ball* ball : levelInstance->gameObject()->GetComponentsInChildren<Ball>()) mLeftBalls.emplace_back(ball);
    // Marks the balls with the attempt they belong to, so that what they start can be told from a
    // later attempt's.
    for (Ball* ball : engine::Live(mLeftBalls)) ball->generation = levelGeneration;
    if (curLvData->random_ball == 1) {
        // Balls are drawn from a copy, which shrinks with each draw; mLeftBalls keeps its board
        // order.
        std::vector<Ball*> copy = engine::Live(mLeftBalls).ToVector();
        auto rng = engine::Random::generator();
        for (int t = 0; t < kBallTypeCount; ++t) {
            // The rate is a percentage and the division rounds down: a rate of 25 on 90 balls
            // gives 2250 / 100 = 22. Rates that add up to more than 100 stop when the copy is
            // empty.
            int count = curLvData->Rate(t) * GameManager::BallsCount / 100;
            for (int k = 0; k < count && !copy.empty(); ++k) {
                // The distribution includes both ends, hence size - 1. The loop's empty test must
                // come first, as 0 - 1 would wrap round to a huge index.
                std::uniform_int_distribution<size_t> pick(0, copy.size() - 1);
                size_t index = pick(rng);
                copy[index]->Init(static_cast<BallType>(t));
                copy.erase(copy.begin() + static_cast<std::ptrdiff_t>(index));
            }
        }
        // Balls left over by the rounding, or by rates that add up to less than 100, become red,
        // so none stays uninitialised.
        for (Ball* ball : copy) ball->Init(BallType::RED);
    } else {
        // A designed board keeps its own colours: the type stored in the template is passed back
        // to Init.
        for (Ball* ball : engine::Live(mLeftBalls)) ball->Init(ball->ballType);
    }
    for (Ball* ball : engine::Live(mLeftBalls))
        if (ball->image) ball->image->SetMaterial(nullptr);
    PanelNewLevel::Show(curLvData->level, curLvData->target_score);
}

void PanelGame::AdvanceGuide() {
    auto& player = PlayerData::I();
    int level = curLvData ? curLvData->level : 0;
    int guide = player.Guide();
    // The stored guide number is the next step due, and step n runs on level n alone. Replaying
    // level 3 with the guide at 4 shows nothing, and a missing level counts as 0 and returns here.
    if (level != guide || level < 1 || level > 5) return;
    switch (level) {
        case 1:
            AfterInThisAttempt(2.0f, [] { PanelGuide::Show(); });
            break;
        // Level 2 has no step of its own, yet it must reach SetGuide below; otherwise the number
        // would stay at 2 and the steps of levels 3 to 5 would never match.
        case 2:
            break;
        case 3:
            if (invitationAdEntrance)
                if (auto* e = invitationAdEntrance->GetComponent<Zorvik::Marlo::QzSDKExtends::QzOldInvitedEntrance>())
                    if (e->FlushUI()) ShowGuide(invitationAdEntrance.get(), kOldInviteGuide);
            break;
        case 4:
            if (integralWallEntrance && integralWallEntrance->activeInHierarchy())
                ShowGuide(integralWallEntrance.get(), kOfferwallGuide);
            break;
        case 5:
            RewardGateway::Call<&SDKManager::OpenRateGuide>();
            break;
    }
    // Counted whether or not the step could be shown, so an entrance that is absent on its level
    // does not hold up the later ones.
    player.SetGuide(guide + 1);
}

void PanelGame::EndCheck() {
    GameManager* gm = Manager();
    // No check while a chain runs or play is blocked, since the balls may be changing then. The
    // time is not moved on in that case, so the check follows as soon as the block ends.
    if (!gm || Time::time() <= nextCheckTime || levelEnded || chainRunning || !gm->canPlay) return;
    nextCheckTime = static_cast<float>(Time::time()) + kCheckInterval;
    std::vector<Ball*>& group = endCheckGroup_;
    for (Ball* ball : engine::Live(mLeftBalls)) {
        group.clear();
        ball->CollectGroup(ball->transform(), group);
        // One group of two is enough to play on, so the search stops at the first. The level ends
        // after every remaining ball has proved to stand alone.
        if (group.size() >= 2) return;
    }
    FinishLevel();
}

int PanelGame::BonusFor(int ballsLeft) {
    // Worked values: 0 balls give 1150, 3 give 1150 - 105 - 45 = 1000, and 11 give 1150 - 385 -
    // 605 = 160. The cap keeps the bonus at 160 for larger numbers, where the formula would soon
    // turn negative.
    int m = std::min(std::max(ballsLeft, 0), 11);
    return 1150 - 35 * m - 5 * m * m;
}

void PanelGame::FinishLevel() {
    // Destroyed balls may still have handles in the list. They must go before the size is taken as
    // the number left, and before back() is used as a live ball.
    PruneLeftBalls();
    leftCount = static_cast<int32_t>(mLeftBalls.size());
    levelBonus = BonusFor(leftCount);
    engine::Transform* from = nullptr;
    // The bonus label starts at the last ball, or at the marker when the board is empty, or at the
    // screen itself. The position is needed before the list is cleared below.
    if (!mLeftBalls.empty()) from = mLeftBalls.back()->transform();
    else if (auto* marker = gameObject()->FindChild(kBonusMarkerName)) from = marker->transform();
    ShowScoreFly(levelBonus, from ? from : transform());

    // The remaining balls share one effect object. They vanish one after another, the first after
    // 0.1 s and the rest 0.05 s apart.
    auto effect = std::make_shared<BallsEffect>();
    effect->eraseSound = kEraseSound;
    float delay = 0.1f;
    for (Ball* ball : engine::Live(mLeftBalls)) {
        ball->effect = effect;
        engine::Destroy(ball->gameObject(), delay);
        delay += 0.05f;
    }
    // The list is emptied at once although the objects live on until their delay is over, so
    // nothing treats them as playable any more.
    mLeftBalls.clear();
    levelEnded = true;

    // The result must wait for the bonus label, which adds its points on landing after 1 s. With 4
    // balls left the wait is 0.1 + 0.2 + 1.6 = 1.9 s, and with none it is still 1.7 s.
    AfterInThisAttempt(0.1f + 0.05f * static_cast<float>(leftCount) + 1.6f, [this] { LevelResult(); });
    Halcyra::AudioManager::Play(kLevelClearSound);
    if (engine::GameObject* clear = engine::Instantiate(kClearEffectTemplate, transform())) engine::Destroy(clear, 2.0f);
}

void PanelGame::LevelResult() {
    // A level end is a consistent moment for the preferences' last good copy.
    engine::Prefs::Backup();
    RewardGateway::Call<&SDKManager::RemoveBubbleBox>();
    RewardGateway::Call<&SDKManager::RemoveFloatBox>();
    auto& player = PlayerData::I();
    // ScoreTemp already contains the bonus here. Reaching the target exactly counts as a pass.
    if (curLvData && player.ScoreTemp() >= curLvData->target_score) {
        player.SetCurrLevel(player.CurrLevel() + 1);
        player.SetScore(player.ScoreTemp());
        RewardGateway::Call<&SDKManager::TrackGamePass>(player.CurrLevel());
        RewardGateway::Call<&SDKManager::GamePass>();
        // The pause screen is hidden first, in case the player opened it during the wait. A new
        // attempt begun in that half second drops the whole step.
        AfterInThisAttempt(0.5f, [] {
            PanelPause::Hide();
            PanelEnd::Show();
            RewardGateway::Call<&SDKManager::OpenSlot>();
            RewardGateway::Call<&SDKManager::AddNewcomer>();
        });
    } else {
        // The generation is passed by value, so the coroutine can tell after its waits whether the
        // attempt is still the same.
        StartCoroutine(OfferRevival(levelGeneration));
    }
}

engine::Task PanelGame::OfferRevival(int generation) {
    co_await engine::Seconds(0.5);
    // The offer covers the score: the player sees it counted to the end first.
    co_await engine::Until([this] { return !scoreTween_.IsPlaying(); });
    // Tested after both waits, because the player may restart or leave during either; the offer
    // would otherwise cover a new level.
    if (levelGeneration != generation) co_return;
    PanelPause::Hide();
    PanelRevival::Show();
}

void PanelGame::AfterInThisAttempt(float seconds, std::function<void()> step) {
    engine::Ref<PanelGame> self(this);
    // The generation is noted when the step is asked for and compared when it comes due: a step
    // from attempt 4 that falls due in attempt 5 is dropped. This also makes it sound for a step
    // to capture the screen's pointer, as the handle is tested first.
    int generation = levelGeneration;
    Scheduler::Schedule(seconds, [self, generation, step = std::move(step)] {
        if (!self || self->levelGeneration != generation) return;
        if (step) step();
    });
}

// Replaces the planned time instead of adding to it, so a short delay can also bring the check
// forward.
void PanelGame::DelayEndCheck(float seconds) { nextCheckTime = static_cast<float>(Time::time()) + seconds; }

void PanelGame::RemoveLeftBall(const Ball* ball) { std::erase(mLeftBalls, ball); }

void PanelGame::PruneLeftBalls() {
    std::erase_if(mLeftBalls, [](const engine::Ref<Ball>& ball) { return !ball; });
}

bool PanelGame::IsOnBoard(const Ball* ball) const {
    return ball && std::find(mLeftBalls.begin(), mLeftBalls.end(), ball) != mLeftBalls.end();
}

// ---- labels and effects ----

engine::Transform* PanelGame::ScoreTarget() const {
    if (!mNowAmount) return nullptr;
    engine::GameObject* parent = mNowAmount->gameObject()->parent();
    // The parent is preferred so that the punch in CountScoreTo scales the whole display, not just
    // the digits.
    return parent ? parent->transform() : mNowAmount->transform();
}

void PanelGame::ShowScoreFly(int32_t value, engine::Transform* from, int generation) {
    // A caller that scores after a delay passes the generation it started with, and a stale one
    // ends here; a negative value stands for the current attempt.
    if (generation < 0) generation = levelGeneration;
    if (generation != levelGeneration) return;
    GameManager* gm = Manager();
    engine::Transform* parent = gm && gm->canvas ? gm->canvas->transform() : transform();
    engine::GameObject* label = engine::Instantiate(kScoreLabelTemplate, parent);
    if (!label) return;
    if (from) label->transform()->SetPosition(from->position());
    // By name: the label's first text is its shadow, which copies the real one.
    engine::GameObject* textObject = label->FindChild(kScoreLabelTextName);
    if (auto* text = textObject ? textObject->GetComponent<engine::ui::Text>() : nullptr)
        text->SetText(kScorePrefix + std::to_string(value));
    flyingLabels_.emplace_back(label);

    engine::Transform* target = ScoreTarget();
    // Without a score display the label flies to where it already is. The tween still completes
    // after 1 s, so the points are added all the same.
    engine::Vector3 to = target ? target->position() : label->transform()->position();
    engine::Ref<PanelGame> self(this);
    engine::Ref<engine::GameObject> labelRef(label);
    engine::tween::DOMove(label->transform(), to, 1.0f)
        .SetEase(engine::tween::Ease::Flash, 1)
        .OnComplete([self, labelRef, value, generation] {
            if (labelRef) engine::Destroy(labelRef.get());
            if (!self || self->levelGeneration != generation) return;
            std::erase(self->flyingLabels_, labelRef);
            auto& player = PlayerData::I();
            // The sum is read on landing, not at take-off, so labels in flight together add up:
            // from 100, labels of 20 and 30 lead to 120 and then 150.
            player.SetScoreTemp(player.ScoreTemp() + value);
            self->CountScoreTo(player.ScoreTemp());
        });
}

void PanelGame::CountScoreTo(int32_t value) {
    // shownScore is the goal of the latest count, while shownScoreNow_ is the figure on screen. A
    // repeated goal needs no new tween.
    if (shownScore == value) return;
    scoreTween_.Kill();
    auto counter = std::make_shared<long long>(shownScore);
    engine::Ref<PanelGame> self(this);
    scoreTween_ = engine::tween::DOTween::To([counter] { return *counter; },
                                             [counter, self](long long v) {
                                                 *counter = v;
                                                 if (!self) return;
                                                 self->shownScoreNow_ = static_cast<int32_t>(v);
                                                 if (self->mNowAmount) self->mNowAmount->SetText(std::to_string(v));
                                             },
                                             static_cast<long long>(value), 1.5f)
                      .SetEase(engine::tween::Ease::Linear)
                      .SetTarget(mNowAmount.get());
    shownScore = value;
    if (auto* box = ScoreTarget()) {
        // A punch cut off halfway leaves the display at an odd scale. Stopping it and resetting to
        // 1 keeps quick successive scores from building on each other.
        engine::tween::DOKill(box);
        box->SetLocalScale({1, 1, 1});
        engine::tween::DOPunchScale(box, {0.12f, 0.12f, 0}, 0.35f, 6, 0.5f);
    }
}

void PanelGame::ShowEraseEffectUI(const std::string& effName) {
    engine::GameObject* effect = gameObject()->FindChild(kEraseEffectPrefix + effName);
    if (!effect) return;
    effect->SetActive(true);
    effect->transform()->SetAsLastSibling();
    // Stops a scaling still running from an earlier show, so that two tweens do not fight over the
    // same scale.
    engine::tween::DOKill(effect->transform());
    effect->transform()->SetLocalScale({0.3f, 0.3f, 1});
    engine::tween::DOScale(effect->transform(), 1.0f, 0.35f).SetEase(engine::tween::Ease::OutBack);
    engine::Ref<engine::GameObject> ref(effect);
    Scheduler::Schedule(1.0f, [ref] {
        if (ref) ref->SetActive(false);
    });
}

// ---- guides ----

void PanelGame::GuideNewcomer() {
    // An entrance that is hidden, itself or through a parent, gets no guide, as the mask would
    // point at nothing visible.
    if (mNewcomer && mNewcomer->activeInHierarchy()) ShowGuide(mNewcomer.get(), kNewcomerGuide);
}

void PanelGame::GuideDiamond() {
    // The guide asks for a tap on the cash display, and that tap withdraws with status 1 alone, so
    // other states show no guide.
    if (BalanceStatus() != 1 || !mDiamond || !mDiamond->gameObject()->parent()) return;
    ShowGuide(mDiamond->gameObject()->parent(), kCashGuide);
}

void PanelGame::GuideBonus() {
    if (mBonus) ShowGuide(mBonus.get(), kBonusGuide);
}

