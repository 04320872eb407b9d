#pragma once
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

namespace engine {
class World;
}

namespace engine::tween {

namespace detail {
class TweenCore;
}

// The per-world service that owns and steps every running tween: Normal tweens in the tween
// phase of the frame (after coroutines, before LateUpdate), Late ones at the end of the frame,
// Manual ones through DOTween::ManualUpdate. It is created on first use and goes with its
// world; tweens still running then end silently.
//
// A tween made or killed during stepping (from a callback) is safe: new tweens are held back
// until the pass ends and first step on the next pass; killed ones stop at once and are
// dropped after the pass.
class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The manager of the current world.
    static TweenManager& Current();

    // Takes a new root tween (defaults applied: ease, auto-kill).
    void Add(const std::shared_ptr<detail::TweenCore>& tween);
    // One pass over the tweens of that update type.
    void Update(UpdateType type, float deltaTime, float unscaledDeltaTime);

    // Calls `act` on every live root tween that `match` picks (tweens made by `act` are not
    // visited; one killed by an earlier `act` is skipped). Returns how many were picked.
    int ForEach(const std::function<bool(const detail::TweenCore&)>& match,
                const std::function<void(const std::shared_ptr<detail::TweenCore>&)>& act);
    int PlayingCount() const;
    int ActiveCount() const;

    Ease defaultEase = Ease::OutQuad;
    bool defaultAutoKill = true;
    // Randomness for shakes (per world, so a fresh world repeats itself).
    std::minstd_rand random{12345};

private:
    void Purge();

    World* world_;
    std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
    std::vector<std::shared_ptr<detail::TweenCore>> added_;  // made during a pass
    int updating_ = 0;
    int normalHook_ = 0;
    int lateHook_ = 0;
};

}  // namespace engine::tween
