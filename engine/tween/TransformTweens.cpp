// Index of this file:
//   tweeners          the move, scale, rotate, punch and path tweeners behind the calls
//   move, scale, rotate, punch and path of a Transform (DOMove ... DOLocalPath)
//   anchored position and size of a RectTransform (DOAnchorPos, DOSizeDelta, DOPunchAnchorPos)

#include "engine/tween/TransformTweens.h"

#include <cmath>
#include <optional>
#include <random>

#include "engine/core/Log.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/Tweener.h"

namespace engine::tween {

// ---- tweeners ----

namespace {

using detail::Cursor;
using detail::MakeTweener;
using detail::TweenCore;
using detail::UpdateMode;

// Called before a tween is built, so a null target returns an empty handle with nothing registered
// or captured.
bool Missing(const void* target, const char* what) {
    if (target) return false;
    Log::Warning("tween: {} without a target does nothing", what);
    return true;
}

// Reads and writes a transform's position in world or local space.
struct Placement {
    // Held as a Ref and copied into getter and setter closures that outlive the call making them;
    // each access tests it again, since the transform may be gone by then.
    Ref<Transform> t;
    bool local;
    Vector3 Get() const {
        if (!t) return {};
        return local ? t->localPosition() : t->position();
    }
    void Set(Vector3 v) const {
        if (!t) return;
        local ? t->SetLocalPosition(v) : t->SetPosition(v);
    }
};

Tween Move(Transform* tr, Vector3 to, float d, bool snapping, bool local) {
    if (Missing(tr, "DOMove")) return {};
    Placement p{tr, local};
    return DOTween::Register(MakeTweener<Vector3>(
        tr, [p] { return p.Get(); }, [p](Vector3 v) { p.Set(v); }, to, d, snapping));
}

// One axis of the position; the other axes are read fresh at every step, so another tween
// may drive them at the same time.
Tween MoveAxis(Transform* tr, int axis, float to, float d, bool snapping, bool local) {
    if (Missing(tr, "DOMoveX/Y")) return {};
    Placement p{tr, local};
    return DOTween::Register(MakeTweener<float>(
        tr, [p, axis] { return axis == 0 ? p.Get().x : p.Get().y; },
        [p, axis](float v) {
            Vector3 cur = p.Get();
            (axis == 0 ? cur.x : cur.y) = v;
            p.Set(cur);
        },
        to, d, snapping));
}

// The setter reads the whole scale again at each step and replaces one component, so a DOScaleX
// and a DOScaleY can run on one transform without undoing each other.
Tween ScaleAxis(Transform* tr, int axis, float to, float d) {
    if (Missing(tr, "DOScaleX/Y")) return {};
    Ref<Transform> t = tr;
    return DOTween::Register(MakeTweener<float>(
        tr, [t, axis] { return t ? (axis == 0 ? t->localScale().x : t->localScale().y) : 0.0f; },
        [t, axis](float v) {
            if (!t) return;
            Vector3 s = t->localScale();
            (axis == 0 ? s.x : s.y) = v;
            t->SetLocalScale(s);
        },
        to, d));
}

// Brings an angle into the range above -180 up to and including 180, the shortest signed turn. For
// 10 - 350 = -340, fmod leaves -340 and adding 360 gives 20. Both 540 and -180 become 180, so a
// half turn goes the positive way.
float WrapDegrees(float d) {
    d = std::fmod(d, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

// Rotation about z. Fast finishes on the exact angle asked for, though it gets there the short
// way (from 350 to 10 it passes 360 and ends reading 10).
class RotationTweener final : public TweenCore {
public:
    // Stores the request; the start angle and the meaning of `to` are settled in Startup, so
    // SetRelative can still be applied to the finished object. A negative duration becomes 0.
    RotationTweener(Transform* t, bool world, float to, float d, RotateMode mode)
        : t_(t), world_(world), to_(to), mode_(mode) {
        duration = d < 0 ? 0 : d;
        target = t;
        hasTarget = true;
    }

protected:
    bool Startup() override {
        if (!t_) return false;
        start_ = Read();
        switch (mode_) {
            // change_ is reduced to the short way while end_ keeps the full figure. From 0 to 270
            // change_ is -90, so the angle passes -45 halfway and the last step writes 270.
            case RotateMode::Fast: {
                end_ = relative ? start_ + to_ : to_;
                change_ = WrapDegrees(end_ - start_);
                break;
            }
            // No wrapping: from 0 to 720 change_ is 720, two full turns.
            case RotateMode::FastBeyond360:
                end_ = relative ? start_ + to_ : to_;
                change_ = end_ - start_;
                break;
            // Both add modes take `to` as an amount to turn by, whatever `relative` says; world_
            // decides the space, not the mode.
            case RotateMode::LocalAxisAdd:
            case RotateMode::WorldAxisAdd:
                change_ = to_;
                end_ = start_ + to_;
                break;
        }
        return true;
    }

    void Apply(const Cursor&, const Cursor& to, UpdateMode) override {
        float e = EasedFraction(to);
        // The ends come from start_ and end_ themselves, which lets Fast finish on 10 where 350 +
        // 20 would give 370. An ease that overshoots (e above 1) takes the formula and passes the
        // end.
        float v = e == 0 ? start_ : (e == 1 ? end_ : start_ + change_ * e);
        // Each finished loop shifts the angle by one whole change_: start 0, change 90, loop 2 and
        // e 0.5 give 45 + 180 = 225.
        if (loopType == LoopType::Incremental && to.loop > 0) v += change_ * static_cast<float>(to.loop);
        if (!t_) return;
        if (world_)
            t_->SetEulerAngles({0, 0, v});
        else
            t_->SetLocalRotationZ(v);
    }

private:
    float Read() const { return world_ ? t_->eulerAngles().z : t_->localRotationZ(); }

    Ref<Transform> t_;
    bool world_;
    float to_;
    RotateMode mode_;
    float start_ = 0, end_ = 0, change_ = 0;
};

Tween Rotate(Transform* tr, Vector3 euler, float d, RotateMode mode, bool world) {
    if (Missing(tr, "DORotate")) return {};
    return DOTween::Register(std::make_shared<RotationTweener>(tr, world, euler.z, d, mode));
}

// Moves a value around its start by an offset curve that begins and ends at zero.
class OffsetTweener final : public TweenCore {
public:
    using Curve = std::function<Vector3(float)>;
    // Takes a curve factory, not a curve: Startup calls it, so the keys of a shake aren't built
    // until the tween starts.
    OffsetTweener(Object* owner, std::function<Vector3()> get, std::function<void(Vector3)> set, float d,
                  std::function<Curve()> makeCurve, bool snapping)
        : get_(std::move(get)), set_(std::move(set)), makeCurve_(std::move(makeCurve)), snapping_(snapping) {
        duration = d < 0 ? 0 : d;
        target = owner;
        hasTarget = true;
    }

protected:
    bool Startup() override {
        if (!get_) return false;
        start_ = get_();
        curve_ = makeCurve_();
        return true;
    }

    void Apply(const Cursor&, const Cursor& to, UpdateMode) override {
        float e = EasedFraction(to);
        // At and beyond both ends the start value is used without asking the curve, so an
        // overshooting ease can't feed it a fraction outside 0..1. to.loop isn't read: the loops
        // all swing round the same start_.
        Vector3 v = (e <= 0 || e >= 1) ? start_ : start_ + curve_(e);
        if (snapping_) v = detail::TweenValue<Vector3>::Snap(v);
        if (set_) set_(v);
    }

    // Lets go of the closures and what they captured. With get_ empty, Startup returns false.
    void ReleaseValues() override {
        get_ = nullptr;
        set_ = nullptr;
        makeCurve_ = nullptr;
        curve_ = nullptr;
    }

private:
    std::function<Vector3()> get_;
    std::function<void(Vector3)> set_;
    std::function<Curve()> makeCurve_;
    Curve curve_;
    bool snapping_;
    Vector3 start_;
};

OffsetTweener::Curve PunchCurve(Vector3 punch, int vibrato, float elasticity) {
    float swings = static_cast<float>(std::max(1, vibrato));
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    return [=](float u) {
        float s = std::sin(Mathf::PI * swings * u);
        if (s < 0) s *= elasticity;
        return punch * (s * (1 - u));
    };
}

// Random turning jumps in the xy plane, joined by straight lines.
OffsetTweener::Curve ShakeCurve(unsigned seed, float duration, float strength, int vibrato, float randomness,
                                bool fadeOut) {
    // `vibrato` counts per second: 10 over 0.5 s gives 5 jumps. The first and last keys stay at
    // zero, so it takes at least 2 jumps to have a key in between that moves anything.
    int jumps = std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
    // The random numbers are all drawn before the lambda is returned, so the curve gives the same
    // offset for the same u and playing backwards retraces the same line.
    std::minstd_rand rng(seed);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::vector<Vector3> keys(static_cast<size_t>(jumps) + 1);
    float angle = unit(rng) * 360.0f;
    for (int i = 1; i < jumps; ++i) {
        // The fade goes by key and begins at full strength: with 5 jumps, keys 1 to 4 get 1, 0.8,
        // 0.6 and 0.4 of it.
        float magnitude = strength * (fadeOut ? 1.0f - static_cast<float>(i - 1) / jumps : 1.0f);
        float rad = angle * Mathf::Deg2Rad;
        keys[static_cast<size_t>(i)] = Vector3{std::cos(rad), std::sin(rad)} * magnitude;
        // Half a turn plus a random part: with randomness 90 the next direction lies 135 to 225
        // degrees on, so neighbouring jumps land on roughly opposite sides.
        angle += 180.0f + (unit(rng) - 0.5f) * randomness;
    }
    return [keys = std::move(keys), jumps](float u) {
        float x = std::clamp(u, 0.0f, 1.0f) * static_cast<float>(jumps);
        // At u = 1, x equals `jumps`, and the min keeps i + 1 inside the keys. With 5 jumps, u 0.5
        // gives x 2.5, halfway from key 2 to key 3.
        int i = std::min(jumps - 1, static_cast<int>(x));
        return Vector3::Lerp(keys[static_cast<size_t>(i)], keys[static_cast<size_t>(i) + 1], x - static_cast<float>(i));
    };
}

Tween Offset(Object* owner, std::function<Vector3()> get, std::function<void(Vector3)> set, float d,
             std::function<OffsetTweener::Curve()> curve, bool snapping) {
    return DOTween::Register(
        std::make_shared<OffsetTweener>(owner, std::move(get), std::move(set), d, std::move(curve), snapping));
}

Tween Shake(Object* owner, std::function<Vector3()> get, std::function<void(Vector3)> set, float d, float strength,
            int vibrato, float randomness, bool snapping, bool fadeOut) {
    // Drawn when the call is made, not when the tween starts, so delays don't change which seed a
    // shake gets. Callers test for a null target first, so such a call uses up no random number.
    unsigned seed = static_cast<unsigned>(TweenManager::Current().random());
    return Offset(owner, std::move(get), std::move(set), d,
                  [=] { return ShakeCurve(seed, d, strength, vibrato, randomness, fadeOut); }, snapping);
}

// Builds its path from the transform's position at startup, then places it by the eased fraction
// of the path's length. Until then path() gives null, and Apply relies on Startup having
// succeeded.
class PathTweener final : public TweenCore {
public:
    PathTweener(Transform* t, bool local, std::vector<Vector3> waypoints, float d, PathType type, int resolution)
        : placement_{t, local}, waypoints_(std::move(waypoints)), type_(type), resolution_(resolution) {
        duration = d < 0 ? 0 : d;
        target = t;
        hasTarget = true;
    }

    const TweenPath* path() const override { return path_ ? &*path_ : nullptr; }

protected:
    bool Startup() override {
        if (!placement_.t) return false;
        Vector3 start = placement_.Get();
        std::vector<Vector3> points{start};
        // Relative waypoints are offsets from the start, not from the one before: start x 1 with
        // offsets 2 and 5 gives 1, 3, 6.
        for (auto& w : waypoints_) points.push_back(relative ? start + w : w);
        path_.emplace(std::move(points), type_, resolution_);
        return true;
    }

    void Apply(const Cursor&, const Cursor& to, UpdateMode) override {
        Vector3 p = path_->PointAtPercentage(EasedFraction(to));
        // Later loops are moved on by the step from first to last point: a path from x 0 to x 3 is
        // shifted by 6 in loop 2.
        if (loopType == LoopType::Incremental && to.loop > 0)
            p += (path_->points().back() - path_->points().front()) * static_cast<float>(to.loop);
        placement_.Set(p);
    }

private:
    Placement placement_;
    std::vector<Vector3> waypoints_;
    PathType type_;
    int resolution_;
    std::optional<TweenPath> path_;
};

Tween Path(Transform* tr, std::vector<Vector3> waypoints, float d, PathType type, int resolution, bool local) {
    if (Missing(tr, "DOPath")) return {};
    return DOTween::Register(std::make_shared<PathTweener>(tr, local, std::move(waypoints), d, type, resolution));
}

}  // namespace

// ---- move, scale, rotate, punch and path ----

Tween DOMove(Transform* t, Vector3 to, float d, bool snapping) { return Move(t, to, d, snapping, false); }
Tween DOMoveX(Transform* t, float to, float d, bool snapping) { return MoveAxis(t, 0, to, d, snapping, false); }
Tween DOMoveY(Transform* t, float to, float d, bool snapping) { return MoveAxis(t, 1, to, d, snapping, false); }
Tween DOLocalMove(Transform* t, Vector3 to, float d, bool snapping) { return Move(t, to, d, snapping, true); }
Tween DOLocalMoveX(Transform* t, float to, float d, bool snapping) { return MoveAxis(t, 0, to, d, snapping, true); }
Tween DOLocalMoveY(Transform* t, float to, float d, bool snapping) { return MoveAxis(t, 1, to, d, snapping, true); }

Tween DOScale(Transform* tr, Vector3 to, float d) {
    if (Missing(tr, "DOScale")) return {};
    Ref<Transform> t = tr;
    return DOTween::Register(MakeTweener<Vector3>(
        tr, [t] { return t ? t->localScale() : Vector3{}; },
        [t](Vector3 v) {
            if (t) t->SetLocalScale(v);
        },
        to, d));
}

Tween DOScale(Transform* t, float to, float d) { return DOScale(t, Vector3{to, to, to}, d); }
Tween DOScaleX(Transform* t, float to, float d) { return ScaleAxis(t, 0, to, d); }
Tween DOScaleY(Transform* t, float to, float d) { return ScaleAxis(t, 1, to, d); }

Tween DORotate(Transform* t, Vector3 euler, float d, RotateMode mode) { return Rotate(t, euler, d, mode, true); }
Tween DOLocalRotate(Transform* t, Vector3 euler, float d, RotateMode mode) { return Rotate(t, euler, d, mode, false); }

// Works on the local position, so a moving parent carries the punch along.
Tween DOPunchPosition(Transform* tr, Vector3 punch, float d, int vibrato, float elasticity, bool snapping) {
    if (Missing(tr, "DOPunchPosition")) return {};
    Placement p{tr, true};
    return Offset(
        tr, [p] { return p.Get(); }, [p](Vector3 v) { p.Set(v); }, d,
        [=] { return PunchCurve(punch, vibrato, elasticity); }, snapping);
}

// The punch is added to the scale, not multiplied: 0.5 on a scale of 2 swings towards 2.5.
Tween DOPunchScale(Transform* tr, Vector3 punch, float d, int vibrato, float elasticity) {
    if (Missing(tr, "DOPunchScale")) return {};
    Ref<Transform> t = tr;
    return Offset(
        tr, [t] { return t ? t->localScale() : Vector3{}; },
        [t](Vector3 v) {
            if (t) t->SetLocalScale(v);
        },
        d, [=] { return PunchCurve(punch, vibrato, elasticity); }, false);
}

Tween DOShakePosition(Transform* tr, float d, float strength, int vibrato, float randomness, bool snapping,
                      bool fadeOut) {
    if (Missing(tr, "DOShakePosition")) return {};
    Placement p{tr, true};
    return Shake(
        tr, [p] { return p.Get(); }, [p](Vector3 v) { p.Set(v); }, d, strength, vibrato, randomness, snapping,
        fadeOut);
}

Tween DOPath(Transform* t, std::vector<Vector3> waypoints, float d, PathType type, PathMode, int resolution) {
    return Path(t, std::move(waypoints), d, type, resolution, false);
}

Tween DOLocalPath(Transform* t, std::vector<Vector3> waypoints, float d, PathType type, PathMode, int resolution) {
    return Path(t, std::move(waypoints), d, type, resolution, true);
}

// ---- anchored position and size ----

namespace {

// OffsetTweener works in Vector3, so the 2D anchored position is widened here and AnchorSet drops
// z again when writing.
std::function<Vector3()> AnchorGet(Ref<RectTransform> t) {
    return [t] { return t ? Vector3(t->anchoredPosition()) : Vector3{}; };
}

std::function<void(Vector3)> AnchorSet(Ref<RectTransform> t) {
    return [t](Vector3 v) {
        if (t) t->SetAnchoredPosition(v.xy());
    };
}

// Like MoveAxis, replaces one component of a freshly read position, so x and y can be driven by
// two tweens at once.
Tween AnchorAxis(RectTransform* tr, int axis, float to, float d, bool snapping) {
    if (Missing(tr, "DOAnchorPosX/Y")) return {};
    Ref<RectTransform> t = tr;
    return DOTween::Register(MakeTweener<float>(
        tr, [t, axis] { return t ? (axis == 0 ? t->anchoredPosition().x : t->anchoredPosition().y) : 0.0f; },
        [t, axis](float v) {
            if (!t) return;
            Vector2 a = t->anchoredPosition();
            (axis == 0 ? a.x : a.y) = v;
            t->SetAnchoredPosition(a);
        },
        to, d, snapping));
}

}  // namespace

Tween DOAnchorPos(RectTransform* tr, Vector2 to, float d, bool snapping) {
    if (Missing(tr, "DOAnchorPos")) return {};
    Ref<RectTransform> t = tr;
    return DOTween::Register(MakeTweener<Vector2>(
        tr, [t] { return t ? t->anchoredPosition() : Vector2{}; },
        [t](Vector2 v) {
            if (t) t->SetAnchoredPosition(v);
        },
        to, d, snapping));
}

Tween DOAnchorPosX(RectTransform* t, float to, float d, bool snapping) { return AnchorAxis(t, 0, to, d, snapping); }
Tween DOAnchorPosY(RectTransform* t, float to, float d, bool snapping) { return AnchorAxis(t, 1, to, d, snapping); }

Tween DOSizeDelta(RectTransform* tr, Vector2 to, float d, bool snapping) {
    if (Missing(tr, "DOSizeDelta")) return {};
    Ref<RectTransform> t = tr;
    return DOTween::Register(MakeTweener<Vector2>(
        tr, [t] { return t ? t->sizeDelta() : Vector2{}; },
        [t](Vector2 v) {
            if (t) t->SetSizeDelta(v);
        },
        to, d, snapping));
}

// `punch` is captured as a Vector2 and widened when the curve is made at startup.
Tween DOPunchAnchorPos(RectTransform* tr, Vector2 punch, float d, int vibrato, float elasticity, bool snapping) {
    if (Missing(tr, "DOPunchAnchorPos")) return {};
    return Offset(tr, AnchorGet(tr), AnchorSet(tr), d, [=] { return PunchCurve(punch, vibrato, elasticity); },
                  snapping);
}

Tween DOShakeAnchorPos(RectTransform* tr, float d, float strength, int vibrato, float randomness, bool snapping,
                       bool fadeOut) {
    if (Missing(tr, "DOShakeAnchorPos")) return {};
    return Shake(tr, AnchorGet(tr), AnchorSet(tr), d, strength, vibrato, randomness, snapping, fadeOut);
}

}  // namespace engine::tween
