#include "game/Ball.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/AudioManager.h"
#include "foundation/VibrateTool.h"
#include "game/BallNeighbours.h"
#include "game/GameManager.h"
#include "game/PanelGame.h"
#include "game/PlayerData.h"
#include "game/RewardGateway.h"
#include "game/Scheduler.h"
#include "game/SimplePool.h"

namespace {
// The texts of the 5th, 10th and 20th erase reports.
constexpr const char* kEraseMilestones[3] = {"erase_5", "erase_10", "erase_20"};

// One scratch list per search depth, reused across searches: a search from a point that is
// not a ball's runs its own overlap queries and must not allocate for each.
struct QueryScratch {
    std::vector<engine::physics::CircleCollider2D*> colliders;
    std::vector<Ball*> balls;
};
std::vector<QueryScratch>& Scratch() {
    static std::vector<QueryScratch> scratch;
    return scratch;
}

int NextSearchStamp() {
    static int stamp = 0;
    return ++stamp;
}
}  // namespace

void Ball::Awake() {
    image = GetComponent<engine::ui::Image>();
    if (GameManager::Instance) colliderRadius = GameManager::Instance->largeRadius;
    auto* button = GetComponent<engine::ui::Button>();
    if (!button) button = gameObject()->AddComponent<engine::ui::Button>();
    engine::Ref<Ball> self(this);
    button->onClick().AddListener([self] {
        if (self) self->Tap();
    });
}

void Ball::OnEnable() {
    if (activatedOnce_) return;
    activatedOnce_ = true;
    hitCollider = GetComponent<engine::physics::CircleCollider2D>();
    if (hitCollider) {
        hitCollider->SetRadius(colliderRadius.x);
        registeredCollider_ = hitCollider.get();
        BallNeighbours::Instance().Register(registeredCollider_, this);
    }
    float delay = GameManager::Instance ? GameManager::Instance->largeDelay : 0.4f;
    growStartTime = static_cast<float>(engine::Time::time()) + delay;
}

void Ball::Update() {
    if (colliderRadius.x >= colliderRadius.y || engine::Time::time() < growStartTime) return;
    colliderRadius.x += GameManager::Instance ? GameManager::Instance->largeDelta : 0.2f;
    if (hitCollider) hitCollider->SetRadius(colliderRadius.x);
}

void Ball::Init(BallType bType) {
    ballType = bType;
    if (!GameManager::Instance) return;
    const auto& looks = GameManager::Instance->mBallsLook;
    auto index = static_cast<size_t>(bType);
    if (index >= looks.size()) return;
    if (image) image->SetSprite(looks[index].sprite);
    lookEffect = looks[index].eraseEffect;
}

void Ball::CollectGroup(engine::Transform* from, std::vector<Ball*>& group) {
    if (!from) return;
    // The board does not move while a search runs, so the colliders need no re-sync per query
    // (the physics world syncs once a frame and on every collider change).
    auto& physics = engine::physics::PhysicsWorld::Current();
    bool autoSync = physics.autoSyncTransforms;
    physics.autoSyncTransforms = false;
    // Balls already in the list count as found.
    int stamp = NextSearchStamp();
    for (Ball* member : group)
        if (member) member->searchStamp_ = stamp;
    float radius = GameManager::Instance ? GameManager::Instance->BoardDistance(GameManager::Instance->mHitDistance) : 0.35f;
    SearchContext search{physics, radius, stamp};
    // The answers of the queries around the balls come from the neighbour table; only a
    // search from elsewhere queries the physics for its first step.
    BallNeighbours::Instance().Refresh(physics, radius);
    engine::Vector2 at = from->position().xy();
    std::span<Ball* const> found;
    engine::Vector2 around;
    if (from != transform() || !BallNeighbours::Instance().Find(*this, found, around) || around != at)
        found = Query(at, 0, search);
    Walk(found, group, 1, search);
    physics.autoSyncTransforms = autoSync;
}

engine::Vector2 Ball::SearchPoint() {
    int frame = engine::Time::frameCount();
    if (pointFrame_ != frame) {
        point_ = transform()->position().xy();
        pointFrame_ = frame;
    }
    return point_;
}

std::span<Ball* const> Ball::Query(engine::Vector2 at, int depth, const SearchContext& search) {
    auto& scratch = Scratch();
    if (static_cast<int>(scratch.size()) <= depth) scratch.resize(static_cast<size_t>(depth) + 1);
    QueryScratch& mine = scratch[static_cast<size_t>(depth)];
    search.physics.OverlapCircle(at, search.radius, mine.colliders);
    mine.balls.clear();
    for (auto* collider : mine.colliders)
        if (Ball* ball = BallNeighbours::Instance().BallOf(collider)) mine.balls.push_back(ball);
    return mine.balls;
}

void Ball::Walk(std::span<Ball* const> found, std::vector<Ball*>& group, int depth, const SearchContext& search) {
    // Depth first, as a recursion would go, on a kept stack: a one-colour board chains every
    // ball into one path, and a call per ball would run that deep.
    struct Level {
        std::span<Ball* const> list;
        size_t next;
    };
    static std::vector<Level> stack;
    const BallNeighbours& table = BallNeighbours::Instance();
    stack.clear();
    stack.push_back({found, 0});
    while (!stack.empty()) {
        Level& level = stack.back();
        if (level.next == level.list.size()) {
            stack.pop_back();
            continue;
        }
        Ball* other = level.list[level.next++];
        if (other->ballType != ballType || other->searchStamp_ == search.stamp) continue;
        other->searchStamp_ = search.stamp;
        group.push_back(other);
        std::span<Ball* const> next;
        engine::Vector2 around;
        // The list found around the ball at stack level k uses query scratch k + depth.
        if (!table.Find(*other, next, around))
            next = Query(other->SearchPoint(), depth + static_cast<int>(stack.size()) - 1, search);
        stack.push_back({next, 0});
    }
}

void Ball::Tap() {
    GameManager* gm = GameManager::Instance.get();
    PanelGame* game = PanelGame::I();
    if (erased || !gm || !gm->canPlay || !game) return;

    std::vector<Ball*> group{this};
    CollectGroup(transform(), group);
    int n = static_cast<int>(group.size());

    std::shared_ptr<BallsEffect> picked;
    for (auto it = gm->mBallsEffects.rbegin(); it != gm->mBallsEffects.rend(); ++it) {
        if (it->minCount > n) continue;
        if (!it->uiEffectName.empty()) game->ShowEraseEffectUI(it->uiEffectName);
        if (!it->groupSound.empty()) Halcyra::AudioManager::Play(it->groupSound);
        if (n >= 2) {
            picked = std::make_shared<BallsEffect>(it->Clone());
            picked->score = GroupScore(n);
        }
        break;
    }
    effect = picked;
    if (n < 2) return;

    for (int i = 0; i < n; ++i) {
        Ball* ball = group[i];
        engine::Destroy(ball->gameObject(), 0.04f + 0.05f * i);
        game->RemoveLeftBall(ball);
        ball->erased = true;
        ball->effect = effect;
    }

    auto& player = PlayerData::I();
    player.SetEliCount(player.EliCount() + 1);
    int count = player.EliCount();
    {
        RewardGateway::Call<&SDKManager::TrackKeyEvent>(std::vector<std::string>{std::to_string(count)});
        int milestone = count == 5 ? 0 : count == 10 ? 1 : count == 20 ? 2 : -1;
        if (milestone >= 0) {
            std::vector<std::string> values(static_cast<size_t>(milestone + 2));
            values.back() = kEraseMilestones[milestone];
            RewardGateway::Call<&SDKManager::TrackKeyEvent>(values);
        }
    }

    group.back()->showsScore = true;
    game->DelayEndCheck(2.14f + 0.05f * n);

    gm->eraseCount += 1;
    bool firstLevel = player.CurrLevel() == 0;
    if (gm->eraseCount == 1 && player.Novice() == 0 && firstLevel) {
        player.SetNovice(1);
        game->GuideDiamond();
    } else if (gm->eraseCount == 2 && firstLevel) {
        RewardGateway::Call<&SDKManager::OpenNewcomer>();
    } else {
        RewardGateway::Call<&SDKManager::OpenPopupBox>();
        RewardGateway::Call<&SDKManager::OpenBubbleBox>();
        RewardGateway::Call<&SDKManager::OpenFloatBox>();
    }
    erased = true;
}

void Ball::OnPointerEnter(engine::ui::PointerEventData&) {
    if (GameManager::Instance) GameManager::Instance->propInBall = this;
}

void Ball::OnPointerExit(engine::ui::PointerEventData&) {
    // Only this ball's own exit clears it: the pointer may already be over the next ball.
    if (GameManager::Instance && GameManager::Instance->propInBall == this) GameManager::Instance->propInBall.reset();
}

void Ball::OnDestroy() {
    if (registeredCollider_) BallNeighbours::Instance().Unregister(registeredCollider_, this);
    if (lookEffect.empty()) return;
    // The scene is ending, or the ball belongs to an attempt that was replaced: no score,
    // sound or effect may reach the current attempt.
    PanelGame* game = PanelGame::I();
    if (!GameManager::Instance || !game || generation != game->levelGeneration) return;

    if (erased && effect && showsScore) game->ShowScoreFly(effect->score, transform(), generation);
    if (effect) {
        if (!effect->eraseSound.empty()) Halcyra::AudioManager::Play(effect->eraseSound);
        SpawnEraseEffects();
    } else if (eraseType == 1 || eraseType == 3 || eraseType == 4) {
        SpawnEraseEffects();
    }
    if (eraseType == 0 && erased) VibrateTool::Vibrate(25);
}

void Ball::SpawnEraseEffects() {
    engine::Vector3 at = transform()->position();
    std::vector<engine::Ref<engine::GameObject>> spawned;
    if (!GameManager::Instance->BallEraseEffect.empty())
        spawned.emplace_back(SimplePool::Spawn(GameManager::Instance->BallEraseEffect, at));
    spawned.emplace_back(SimplePool::Spawn(lookEffect, at));
    Scheduler::Schedule(1.0f, [spawned] {
        for (auto& go : spawned)
            if (go) SimplePool::Despawn(go.get());
    });
}
