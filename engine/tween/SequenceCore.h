#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine::tween::detail {

// A timeline of nested tweens and callbacks, itself a tween (ease, loops, delay, callbacks).
// Nested tweens are owned here and only move when the sequence does; each captures its start
// values the first time the sequence reaches it.
class SequenceCore final : public TweenCore {
public:
    SequenceCore();

    bool isSequence() const override { return true; }

    // Each refuses (false, with a warning) once the sequence has started playing, or a tween
    // that is dead, already nested, already running, or this sequence itself.
    // A nested sequence can't be built further either.
    bool Insert(float at, const std::shared_ptr<TweenCore>& tween);
    bool Append(const std::shared_ptr<TweenCore>& tween);
    bool Join(const std::shared_ptr<TweenCore>& tween);
    bool Prepend(const std::shared_ptr<TweenCore>& tween);
    bool AppendInterval(float seconds);
    bool PrependInterval(float seconds);
    bool InsertCallback(float at, std::function<void()> callback);
    bool AppendCallback(std::function<void()> callback) { return InsertCallback(duration, std::move(callback)); }
    bool PrependCallback(std::function<void()> callback);

protected:
    bool Startup() override { return true; }
    void Apply(const Cursor& from, const Cursor& to, UpdateMode mode) override;
    void ReleaseValues() override;
    void Rewound() override { fresh_ = true; }
    void EndNested(bool withCallbacks) override;

private:
    struct Item {
        float start = 0;
        std::shared_ptr<TweenCore> tween;  // empty for a callback
        std::function<void()> callback;
        float end() const { return tween ? start + tween->FullDuration() : start; }
    };

    bool Editable(const char* what) const;
    bool Accepts(const std::shared_ptr<TweenCore>& tween) const;
    void Add(Item item);
    void Shift(float seconds);
    // Where the timeline stands for a cursor: eased, mirrored on a yoyo's return leg.
    float TimelineAt(const Cursor& c) const;
    // Moves the timeline from `from` to `to`, bringing along every child whose span it touches
    // and firing the callbacks it passes. `inclusive`: a callback standing exactly at `from`
    // fires too (the first pass of a fresh loop).
    bool Travel(float from, float to, UpdateMode mode, bool inclusive);

    std::vector<Item> items_;  // sorted by start; same-start items keep their insertion order
    float lastInsert_ = 0;
    float timeline_ = 0;  // where the children were last brought
    bool fresh_ = true;   // nothing played yet in this loop
};

}  // namespace engine::tween::detail
