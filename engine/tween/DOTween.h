#pragma once
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweener.h"

namespace engine::tween {

// The tween library's front door: generic value tweens, sequences, and control of the tweens
// of the current world by target or id.
class DOTween {
public:
    // Tweens any value through a getter and a setter, from the value the getter gives when the
    // tween starts to endValue. The value type comes from the getter: float, double, int,
    // long long (and other signed integers: rounded to the nearest, halves away from zero),
    // Vector2, Vector3 or Color. Without a target (SetTarget) nothing stops the tween when
    // whatever the lambdas touch is destroyed.
    template <typename Getter, typename Setter>
    static Tween To(Getter getter, Setter setter, std::decay_t<std::invoke_result_t<Getter&>> endValue,
                    float duration) {
        using T = std::decay_t<std::invoke_result_t<Getter&>>;
        return Register(std::make_shared<detail::Tweener<T>>(std::function<T()>(std::move(getter)),
                                                             std::function<void(T)>(std::move(setter)),
                                                             endValue, duration));
    }

    // A new empty sequence, playing (an empty one completes on its first step).
    static tween::Sequence Sequence();

    // By target (the object given to SetTarget, or the Transform / Graphic of a shortcut) or by
    // id. Only root tweens and sequences are matched, not tweens nested in a sequence. Each
    // returns how many tweens it touched.
    static int Kill(const Object* target, bool complete = false);
    static int Kill(int id, bool complete = false);
    static int Kill(std::string_view id, bool complete = false);
    static int KillAll(bool complete = false);
    static int Complete(const Object* target, bool withCallbacks = false);
    static int Pause(const Object* target);
    static int Play(const Object* target);
    static int Restart(const Object* target);
    static bool IsTweening(const Object* target, bool alsoCheckIfIsPlaying = false);
    static bool IsTweening(int id, bool alsoCheckIfIsPlaying = false);
    static bool IsTweening(std::string_view id, bool alsoCheckIfIsPlaying = false);
    // Root tweens that are playing (delays count), and all live root tweens.
    static int TotalPlayingTweens();
    static int TotalActiveTweens();

    // Steps the tweens set to UpdateType::Manual.
    static void ManualUpdate(float deltaTime, float unscaledDeltaTime);

    // Defaults for tweens made from now on in the current world (sequences stay Linear).
    static void SetDefaultEase(Ease ease);
    static Ease DefaultEase();
    static void SetDefaultAutoKill(bool autoKill);

    // Hands a new tween to the current world's manager.
    static Tween Register(std::shared_ptr<detail::TweenCore> core);
};

// The same by target, in the familiar extension form: `DOKill(transform)`, `DOKill(image, true)`.
int DOKill(Object* target, bool complete = false);
int DOComplete(Object* target, bool withCallbacks = false);
int DOPause(Object* target);
int DOPlay(Object* target);
int DORestart(Object* target);

}  // namespace engine::tween
