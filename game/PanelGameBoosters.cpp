// The board screen's four boosters (bomb, refresh, same colour, clear all), kept apart from
// the board's own flow in PanelGame.cpp.
#include <algorithm>
#include <random>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiNode.h"
#include "foundation/AudioManager.h"
#include "foundation/Sound.h"
#include "foundation/VibrateTool.h"
#include "game/Ball.h"
#include "game/GameManager.h"
#include "game/LightingHandle.h"
#include "game/PanelGame.h"
#include "game/RewardGateway.h"
#include "game/Scheduler.h"

using engine::Time;

namespace {
constexpr const char* kRefreshFadeProperty = "_Fade";

// Fetched anew at each use: the delayed callbacks below run after waits of a second or more, and
// the manager may be gone by then, so they ask again and test for null instead of keeping the
// pointer.
GameManager* Manager() { return GameManager::Instance.get(); }

const char* PlacementOf(PanelGame::Booster booster) {
    switch (booster) {
        case PanelGame::Booster::Bomb: return PanelGame::kBombPlacement;
        case PanelGame::Booster::Refresh: return PanelGame::kRefreshPlacement;
        case PanelGame::Booster::SameColour: return PanelGame::kSamePlacement;
        case PanelGame::Booster::ClearAll: return PanelGame::kAllPlacement;
        case PanelGame::Booster::None: break;
    }
    return "";
}

// Accepts the ids -1 and 0; a second finger, with id 1, is refused.
bool IsPrimary(int pointerId) { return pointerId == -1 || pointerId == 0; }

// The primary pointer (the mouse's left button or the first finger) went down on the board
// this frame. A press that landed on something drawn above it (an advert, a dialog, a reward
// page) is not the player aiming, also when that thing has gone since.
bool PressedOnBoard(const engine::GameObject* board) {
    auto* events = engine::ui::EventSystem::current();
    // Without an event system there is no record of what a press hit, so any primary press this
    // frame counts as a press on the board.
    if (!events) {
        for (const auto& e : engine::ui::Input::pointerEvents())
            if (e.kind == engine::ui::Input::PointerEvent::Kind::Down && IsPrimary(e.pointerId)) return true;
        return false;
    }
    for (const auto& press : events->pressesThisFrame()) {
        if (!IsPrimary(press.pointerId)) continue;
        // hitSomething and hit are separate tests. A press on empty screen counts, but a press
        // whose target has since been destroyed still has hitSomething set and a null hit, so it
        // falls through and does not fire the booster.
        if (!press.hitSomething) return true;
        if (press.hit && press.hit->IsChildOf(board)) return true;
    }
    return false;
}

engine::Vector2 PointerPosition() {
    // Searched from the newest event back, so that several moves of the first finger in one frame
    // give its latest position. Mouse events under id -1 do not match and end at mousePosition.
    const auto& events = engine::ui::Input::pointerEvents();
    for (auto it = events.rbegin(); it != events.rend(); ++it)
        if (it->pointerId == 0) return it->position;
    return engine::ui::Input::mousePosition();
}
}  // namespace

bool PanelGame::CanUseBooster() const {
    GameManager* gm = Manager();
    return gm && gm->canPlay && activeBooster_ == Booster::None && !advertPending_ && !levelEnded && !chainRunning &&
           !refreshing && !propPointer;
}

// Click, advert and grant are three steps. The conditions are tested here before the advert and
// again in GrantBooster after it, because the level can end or be left while the advert is open.
void PanelGame::OnBoosterClicked(Booster booster) {
    Halcyra::AudioManager::Play(GameManager::kClickSound);
    // CanUseBooster would refuse this too; leaving here just skips the log line. The click sound
    // has already played.
    if (booster == Booster::Refresh && refreshing) return;
    // One booster at a time, and none once the level is over or while the board is blocked.
    if (!CanUseBooster()) {
        engine::Log::Info("PanelGame: booster {} refused (another is active or the board is closed)",
                          PlacementOf(booster));
        return;
    }
    // Set before the call, so that a second click is refused while the advert is open. Set
    // afterwards, it would overwrite the false written by an answer that arrived during the call
    // itself.
    advertPending_ = true;
    // The callbacks can outlive the panel, so they hold a Ref, which turns null with it, and the
    // generation of the level that asked. A reward asked for in generation 4 and answered in
    // generation 5 is logged and dropped.
    engine::Ref<PanelGame> self(this);
    int generation = levelGeneration;
    // The game's adverts are rewarded: boosters and the revival.
    RewardGateway::Call<&SDKManager::AdPlay>(
        PlacementOf(booster), SDKManager::AdType::reward,
        [self, booster, generation] {
            if (!self) return;
            self->advertPending_ = false;
            if (self->levelGeneration != generation) {
                engine::Log::Info("PanelGame: booster {} granted after its level was left", PlacementOf(booster));
                return;
            }
            self->GrantBooster(booster);
        },
        [self] {
            if (self) self->advertPending_ = false;
        });
}

void PanelGame::GrantBooster(Booster booster) {
    GameManager* gm = Manager();
    // advertPending_ is not tested, as the callback has just cleared it. A refresh in progress is
    // caught by activeBooster_, which stays set until the refresh ends.
    if (!gm || levelEnded || activeBooster_ != Booster::None || chainRunning || !gm->canPlay) {
        engine::Log::Info("PanelGame: booster {} refused at its grant", PlacementOf(booster));
        return;
    }
    // Taken before the booster runs, because a run can end at once, for example a clear on an
    // empty board, and its EndBooster must come after this line to leave the slot free.
    activeBooster_ = booster;
    switch (booster) {
        case Booster::Bomb:
        case Booster::SameColour: GivePointer(booster); break;
        case Booster::Refresh: RunRefresh(); break;
        case Booster::ClearAll: RunClearAll(); break;
        case Booster::None: break;
    }
}

// Frees the booster slot for the level that took it. A delayed call from generation 4 does nothing
// in generation 5, so it cannot release a booster the new level has started.
void PanelGame::EndBooster(int generation) {
    if (generation == levelGeneration) activeBooster_ = Booster::None;
}

// Puts all booster state back to idle. It neither stops the SameColourChain coroutine nor touches
// canPlay: the chain ends by itself once it sees that levelGeneration has changed, and it then
// leaves chainRunning and lightings for this method to clear.
void PanelGame::ResetBoosters() {
    if (propPointer) engine::Destroy(propPointer->gameObject());
    propPointer.reset();
    propMode = 0;
    for (auto& link : lightings)
        if (link) engine::Destroy(link->gameObject());
    lightings.clear();
    chainRunning = false;
    refreshing = false;
    refreshFade = 0;
    activeBooster_ = Booster::None;
    advertPending_ = false;
    if (blastLoop_) blastLoop_->SetPlaying(false);
    blastLoop_.reset();
}

// ---- pointer boosters ----

void PanelGame::GivePointer(Booster booster) {
    const engine::Ref<engine::ui::Button>& button = booster == Booster::Bomb ? mBtnBomb : mBtnSame;
    std::shared_ptr<engine::render::Sprite> sprite;
    engine::Vector2 size{150, 150};
    // Relies on the icon being the button's first child, as BoosterButton builds it. Without a
    // button or child the pointer has no sprite and a base size of 150; with the factor 1.15 that
    // gives 172.5.
    if (button && button->gameObject()->childCount() > 0) {
        engine::GameObject* icon = button->gameObject()->GetChild(0);
        if (auto* image = icon->GetComponent<engine::ui::Image>()) sprite = image->sprite();
        if (auto* rt = icon->rectTransform()) size = rt->sizeDelta();
    }
    auto pointer = engine::ui::UiNode(gameObject()->AddChild("BoosterPointer")).Anchor({0.5f, 0.5f}).Size(size * 1.15f);
    pointer.Image(sprite);
    // Taps must reach the balls underneath, which keep track of the ball under the finger.
    pointer.Get<engine::ui::Image>()->SetRaycastTarget(false);
    propPointer = pointer.rect();
    // The modes are 1 for the bomb, 2 for the refresh and 3 for the same colour; just 1 and 3 go
    // with a pointer.
    propMode = booster == Booster::Bomb ? 1 : 3;
    // Blocks normal play while the player aims. Each way out of FireBomb and SameColourChain
    // within the same level has to set it back to true, or the board stays locked.
    if (GameManager* gm = Manager()) gm->canPlay = false;
    // Puts the pointer under the finger at once. The same call also looks for a press in this
    // frame.
    UpdatePointer();
}

void PanelGame::UpdatePointer() {
    GameManager* gm = Manager();
    if (!propPointer || !gm) return;
    engine::Vector2 local;
    const engine::render::Camera* camera = engine::render::Camera::main();
    if (gm->canvasRect &&
        engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(gm->canvasRect.get(), PointerPosition(),
                                                                             camera, local))
        propPointer->SetAnchoredPosition(local);
    // The position is updated before the press is examined, so the bomb goes off where the finger
    // came down and not where it was a frame ago.
    if (!PressedOnBoard(gameObject())) return;
    if (propMode == 1) {
        FireBomb();
    } else if (propMode == 3) {
        StartCoroutine(SameColourChain(levelGeneration));
        engine::Destroy(propPointer->gameObject());
        propPointer.reset();
    }
}

void PanelGame::FireBomb() {
    GameManager* gm = Manager();
    int generation = levelGeneration;
    // Read before the pointer is destroyed, since this position is the centre of the blast.
    engine::Vector3 at = propPointer->position();
    engine::Destroy(propPointer->gameObject());
    propPointer.reset();
    // A press while no ball is recorded under the finger spends the booster and unlocks the board,
    // without testing the radius.
    if (!gm->propInBall) {
        gm->canPlay = true;
        EndBooster(generation);
        return;
    }
    std::vector<Ball*> hits;
    float reach = gm->BoardDistance(kBombRadius);
    // Hits are gathered first and removed afterwards, so RemoveLeftBall is not called while
    // mLeftBalls is being walked. The distance test is strict: a ball whose centre is exactly at
    // the reach survives.
    for (Ball* ball : engine::Live(mLeftBalls)) {
        engine::Vector2 d = ball->transform()->position().xy() - at.xy();
        if (d.magnitude() < reach) hits.push_back(ball);
    }
    if (hits.empty()) {
        // Nothing in reach: the booster is spent, but the board must not stay locked.
        gm->canPlay = true;
        EndBooster(generation);
        return;
    }
    for (Ball* ball : hits) {
        RemoveLeftBall(ball);
        if (ball->image) ball->image->SetColor(engine::Color(0.12f, 0.1f, 0.16f, 1));
    }
    ShowScoreFly(kBoosterScorePerBall * static_cast<int>(hits.size()), hits.back()->transform());
    Halcyra::AudioManager::Play(kBlastSound);
    // The objects live on for 0.1 seconds in the dark colour set above. eraseType is set before
    // the destruction is queued, so the ball already carries its cause when it goes: 1 for the
    // bomb, 3 for the colour chain, 4 for the clear.
    for (Ball* ball : hits) {
        ball->eraseType = 1;
        engine::Destroy(ball->gameObject(), 0.1f);
    }
    VibrateTool::Vibrate(200);
    // The next check and the unlock use the same 1.1 seconds; a bomb at time 20 puts both at 21.1.
    nextCheckTime = static_cast<float>(Time::time()) + 1.1f;
    AfterInThisAttempt(1.1f, [this, generation] {
        if (GameManager* m = Manager()) m->canPlay = true;
        EndBooster(generation);
    });
    Halcyra::AudioManager::Play(kBombPlacement);
}

engine::Task PanelGame::SameColourChain(int generation) {
    GameManager* gm = Manager();
    Ball* start = gm ? gm->propInBall.get() : nullptr;
    // Only a live ball still on the board can start a chain (not one already being erased).
    if (!start || start->erased || !IsOnBoard(start)) {
        if (gm) gm->canPlay = true;
        EndBooster(generation);
        co_return;
    }
    std::vector<engine::Ref<Ball>> chain{start};
    // Taken off the list before the search, so the starting ball cannot join its own chain twice.
    RemoveLeftBall(start);
    std::vector<Ball*> same;
    for (Ball* ball : engine::Live(mLeftBalls))
        if (ball->ballType == start->ballType && !ball->erased) same.push_back(ball);
    for (Ball* ball : same) {
        RemoveLeftBall(ball);
        chain.emplace_back(ball);
    }

    // One effect object is shared by the whole chain, and a ball receives it when the links reach
    // that ball.
    auto effect = std::make_shared<BallsEffect>();
    effect->eraseSound = kEraseSound;
    Halcyra::AudioManager::Play(kChainSound);
    chainRunning = true;

    // Runs link by link: a chain of five balls makes four links, and each must arrive before the
    // next starts. Balls that have been destroyed are skipped, so the chain can have gaps.
    for (size_t i = 0; i < chain.size(); ++i) {
        if (levelGeneration != generation) co_return;
        if (!chain[i]) continue;
        chain[i]->effect = effect;
        if (i + 1 >= chain.size() || !chain[i + 1]) continue;
        engine::GameObject* made = engine::Instantiate(kLinkTemplate, transform());
        auto* link = made ? made->GetComponent<LightingHandle>() : nullptr;
        if (!link) continue;
        engine::Vector3 from = chain[i]->transform()->position();
        for (auto* point : {link->point1.get(), link->point2.get()}) {
            if (!point) continue;
            // Moves the link's end points under the panel, keeping their world position, and then
            // starts both at the current ball. The target alone decides where the link goes.
            point->SetParent(transform(), true);
            point->SetPosition(from);
        }
        link->target = chain[i + 1]->transform()->position();
        lightings.emplace_back(link);
        engine::Ref<LightingHandle> ref(link);
        // Waits through a Ref, so a link destroyed on the way ends the wait too. The generation is
        // compared after each pause, because the level can change while the coroutine sleeps.
        while (ref && !ref->arrived) {
            co_await engine::NextFrame();
            if (levelGeneration != generation) co_return;
        }
    }
    co_await engine::Seconds(0.3);
    if (levelGeneration != generation) co_return;

    // Counts the balls still alive after the waits: a chain of six that lost one scores five. The
    // score is shown before the balls are destroyed, as it needs the last one's transform.
    Ball* last = nullptr;
    int count = 0;
    for (auto& ball : chain)
        if (ball) {
            last = ball.get();
            ++count;
        }
    if (last) ShowScoreFly(kBoosterScorePerBall * count, last->transform());
    for (auto& ball : chain)
        if (ball) {
            ball->eraseType = 3;
            engine::Destroy(ball->gameObject());
        }
    VibrateTool::Vibrate(200);
    for (auto& link : lightings)
        if (link) engine::Destroy(link->gameObject());
    lightings.clear();
    chainRunning = false;
    if (GameManager* m = Manager()) m->canPlay = true;
    nextCheckTime = static_cast<float>(Time::time()) + 2;
    EndBooster(generation);
}

// ---- refresh ----

void PanelGame::RunRefresh() {
    GameManager* gm = Manager();
    int generation = levelGeneration;
    propMode = 2;
    if (engine::GameObject* fx = engine::Instantiate(kRefreshEffectTemplate, transform())) engine::Destroy(fx, 2.0f);
    // The colours change 0.1 seconds in, while the balls are still dimmed, and the materials
    // return to normal at 0.4 seconds. Unlike the other boosters, the refresh leaves canPlay
    // alone.
    AfterInThisAttempt(0.1f, [this] { Recolour(); });
    refreshFade = 1;
    refreshing = true;
    for (Ball* ball : engine::Live(mLeftBalls))
        if (ball->image && gm) ball->image->SetMaterial(gm->freshMaterial);
    AfterInThisAttempt(0.4f, [this, generation] {
        // Goes through the level's children and not mLeftBalls, so a ball taken off the list
        // during the refresh also gets its plain material and full alpha back.
        if (levelInstance)
            for (Ball* ball : levelInstance->gameObject()->GetComponentsInChildren<Ball>())
                if (ball->image) {
                    ball->image->SetMaterial(nullptr);
                    ball->image->SetAlpha(1);
                }
        refreshing = false;
        EndBooster(generation);
    });
    Halcyra::AudioManager::Play(kRefreshSound);
}

void PanelGame::UpdateRefreshFade() {
    if (!refreshing) return;
    GameManager* gm = Manager();
    if (gm && gm->freshMaterial) gm->freshMaterial->SetFloat(kRefreshFadeProperty, refreshFade);
    // The balls fade back in as the new colours settle.
    float alpha = std::clamp(1 - 0.7f * refreshFade, 0.3f, 1.0f);
    for (Ball* ball : engine::Live(mLeftBalls))
        if (ball->image) ball->image->SetAlpha(alpha);
    refreshFade -= 0.03f;
}

// Deals the existing colours out again, so the number of balls per colour stays the same. With
// three balls of type 0 and two of type 1, three random balls become type 0 and the other two type
// 1; drawn balls leave the copy, so none is dealt twice.
void PanelGame::Recolour() {
    int counts[kBallTypeCount] = {};
    for (Ball* ball : engine::Live(mLeftBalls)) ++counts[static_cast<int>(ball->ballType)];
    std::vector<Ball*> copy = engine::Live(mLeftBalls).ToVector();
    auto rng = engine::Random::generator();
    for (int t = 0; t < kBallTypeCount; ++t)
        for (int k = 0; k < counts[t] && !copy.empty(); ++k) {
            std::uniform_int_distribution<size_t> pick(0, copy.size() - 1);
            size_t index = pick(rng);
            copy[index]->Init(static_cast<BallType>(t));
            copy.erase(copy.begin() + static_cast<std::ptrdiff_t>(index));
        }
    for (Ball* ball : copy) ball->Init(BallType::YELLOW);
}

// ---- clear all ----

void PanelGame::RunClearAll() {
    GameManager* gm = Manager();
    int generation = levelGeneration;
    gm->canPlay = false;
    // Dead entries go first, so that the count and the back() used for the score stand for real
    // balls.
    PruneLeftBalls();
    if (mLeftBalls.empty()) {
        gm->canPlay = true;
        EndBooster(generation);
        return;
    }
    int n = static_cast<int>(mLeftBalls.size());
    ShowScoreFly(kBoosterScorePerBall * n, mLeftBalls.back()->transform());
    blastLoop_ = Halcyra::AudioManager::Play(kBlastSound, true, false);
    // The timer holds the sound weakly, and blastLoop_ is the owner, so ResetBoosters can stop and
    // release the loop before the timer runs. The loop lasts 0.02 seconds per ball but at least
    // 0.1: three balls give 0.1, fifty give 1.
    std::weak_ptr<Halcyra::Sound> blast = blastLoop_;
    Scheduler::Schedule(std::max(0.02f * static_cast<float>(n), 0.1f), [blast] {
        if (auto sound = blast.lock()) sound->SetPlaying(false);
    });
    // Balls vanish from the back of the list, 0.02 seconds apart. The list is emptied straight
    // away, while the objects are still waiting for their turn.
    float delay = 0.02f;
    for (auto it = mLeftBalls.rbegin(); it != mLeftBalls.rend(); ++it) {
        Ball* ball = it->get();
        if (!ball) continue;
        ball->eraseType = 4;
        engine::Destroy(ball->gameObject(), delay);
        delay += 0.02f;
    }
    VibrateTool::Vibrate(800);
    mLeftBalls.clear();
    // Covers the whole sequence plus a second: with fifty balls the last goes at 1 second and the
    // board unlocks at 2.02.
    float duration = 0.02f * static_cast<float>(n + 1) + 1;
    nextCheckTime = static_cast<float>(Time::time()) + duration;
    AfterInThisAttempt(duration, [generation, this] {
        if (GameManager* m = Manager()) m->canPlay = true;
        EndBooster(generation);
    });
    Halcyra::AudioManager::Play(kClearAllSound);
}
