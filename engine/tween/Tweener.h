#pragma once
#include <cmath>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Math.h"
#include "engine/tween/TweenCore.h"

namespace engine::tween::detail {

// Arithmetic of the values a Tweener can drive: floating point, signed integers (rounded to the
// nearest, halves away from zero; 64-bit ones exact at both ends), Vector2, Vector3 and Color.
template <typename T>
struct TweenValue {
    static_assert(std::is_floating_point_v<T> || (std::is_integral_v<T> && std::is_signed_v<T>),
                  "tweens drive float, double, signed integers, Vector2, Vector3 or Color");
    using Delta = std::conditional_t<std::is_integral_v<T>, long long, T>;
    static Delta Sub(T a, T b) { return static_cast<Delta>(a) - static_cast<Delta>(b); }
    static T Add(T a, T b) { return static_cast<T>(a + b); }
    static T Mix(T start, Delta change, float e) {
        if constexpr (std::is_integral_v<T>)
            return static_cast<T>(start + std::llround(static_cast<long double>(change) * e));
        else
            return static_cast<T>(start + change * static_cast<T>(e));
    }
    static T Offset(T v, Delta change, int loops) {
        return static_cast<T>(static_cast<Delta>(v) + change * static_cast<Delta>(loops));
    }
    static T Snap(T v) {
        if constexpr (std::is_floating_point_v<T>) return std::round(v);
        return v;
    }
};

template <typename V>
struct VectorValue {
    using Delta = V;
    static V Sub(V a, V b) { return a - b; }
    static V Add(V a, V b) { return a + b; }
    static V Mix(V start, V change, float e) { return start + change * e; }
    static V Offset(V v, V change, int loops) { return v + change * static_cast<float>(loops); }
};

template <>
struct TweenValue<Vector2> : VectorValue<Vector2> {
    static Vector2 Snap(Vector2 v) { return {std::round(v.x), std::round(v.y)}; }
};

template <>
struct TweenValue<Vector3> : VectorValue<Vector3> {
    static Vector3 Snap(Vector3 v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }
};

template <>
struct TweenValue<Color> {
    using Delta = Color;
    static Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
    static Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    static Color Mix(Color s, Color c, float e) { return {s.r + c.r * e, s.g + c.g * e, s.b + c.b * e, s.a + c.a * e}; }
    static Color Offset(Color v, Color c, int loops) {
        float k = static_cast<float>(loops);
        return {v.r + c.r * k, v.g + c.g * k, v.b + c.b * k, v.a + c.a * k};
    }
    static Color Snap(Color v) { return v; }
};

// A tween of one value read through a getter and written through a setter.
template <typename T>
class Tweener final : public TweenCore {
    using Ops = TweenValue<T>;

public:
    Tweener(std::function<T()> get, std::function<void(T)> set, T endValue, float d)
        : getter_(std::move(get)), setter_(std::move(set)), endValue_(endValue) {
        duration = d < 0 ? 0 : d;
    }

    bool snapping = false;

    // Turns the tween around: the target jumps to the end value now (or the current value plus
    // it, when relative) and tweens back to where it was.
    void From(bool isRelative) override {
        if (startupDone() || !active() || !getter_ || !targetAlive()) return;
        MarkStarted();
        end_ = getter_();
        start_ = isRelative ? Ops::Add(end_, endValue_) : endValue_;
        change_ = Ops::Sub(end_, start_);
        Write(start_);
    }

    void ChangeEndValue(T value, bool snapStartValue) {
        endValue_ = value;
        if (!startupDone()) return;  // the start reads it
        if (snapStartValue && getter_ && targetAlive()) start_ = getter_();
        end_ = relative ? Ops::Add(start_, endValue_) : endValue_;
        change_ = Ops::Sub(end_, start_);
    }

    T startValue() const { return start_; }
    T endValue() const { return end_; }

protected:
    bool Startup() override {
        if (!getter_) return false;
        start_ = getter_();
        end_ = relative ? Ops::Add(start_, endValue_) : endValue_;
        change_ = Ops::Sub(end_, start_);
        return true;
    }

    void Apply(const Cursor&, const Cursor& to, UpdateMode) override {
        float e = EasedFraction(to);
        // The ends are written exactly: no rounding drift on the value a caller waits for.
        T v = e == 0 ? start_ : (e == 1 ? end_ : Ops::Mix(start_, change_, e));
        if (loopType == LoopType::Incremental && to.loop > 0) v = Ops::Offset(v, change_, to.loop);
        Write(v);
    }

    void ReleaseValues() override {
        getter_ = nullptr;
        setter_ = nullptr;
    }

private:
    void Write(T v) {
        if (snapping) v = Ops::Snap(v);
        if (setter_) setter_(v);
    }

    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T endValue_;
    T start_{}, end_{};
    typename Ops::Delta change_{};
};

// A value tween tied to `target` (the object it moves), for the shortcut functions.
template <typename T>
std::shared_ptr<Tweener<T>> MakeTweener(Object* target, std::function<T()> get, std::function<void(T)> set,
                                        T endValue, float duration, bool snapping = false) {
    auto t = std::make_shared<Tweener<T>>(std::move(get), std::move(set), endValue, duration);
    t->snapping = snapping;
    t->target = target;
    t->hasTarget = target != nullptr;
    return t;
}

}  // namespace engine::tween::detail
