/*
 * Keeps a sequence's tweens and callbacks in a list sorted by start time and plays them as one
 * timeline. The building methods fill the list and grow the duration, and are refused once the
 * sequence is locked, nested or dead. During play, Apply turns loop cursors into eased timeline
 * positions and Travel walks the list between two positions, moving child tweens and firing
 * callbacks. Those calls can run outside code, so the walk stops if the sequence dies or serial_
 * changes.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine::tween::detail {

SequenceCore::SequenceCore() { ease = Ease::Linear; }

bool SequenceCore::Editable(const char* what) const {
    if (active() && !locked() && !parent()) return true;
    Log::Warning("tween: {} refused: the sequence has started, is nested or is dead", what);
    return false;
}

bool SequenceCore::Accepts(const std::shared_ptr<TweenCore>& tween) const {
    if (!tween || !tween->active() || tween->locked() || tween->parent() || tween.get() == this) {
        Log::Warning("tween: a sequence takes only live tweens that have not played and are not nested");
        return false;
    }
    // No cycles: a sequence being built is never nested (Editable), so it has no ancestors.
    return true;
}

void SequenceCore::Add(Item item) {
    if (item.tween) duration = std::max(duration, item.end());
    duration = std::max(duration, item.start);
    // upper_bound places a new item after those with the same start, so ties play in the order
    // they were added.
    auto at = std::upper_bound(items_.begin(), items_.end(), item.start,
                               [](float s, const Item& i) { return s < i.start; });
    items_.insert(at, std::move(item));
}

// lastInsert_ moves too, so a later Join still lines up with the same tween.
void SequenceCore::Shift(float seconds) {
    for (auto& item : items_) item.start += seconds;
    duration += seconds;
    lastInsert_ += seconds;
}

// The tween's delay is added to its position: at 1 with a delay of 0.5 it starts at 1.5.
// lastInsert_ records that delayed start, which is where Join places the next tween before adding
// its own delay.
bool SequenceCore::Insert(float at, const std::shared_ptr<TweenCore>& tween) {
    if (!Editable("Insert") || !Accepts(tween)) return false;
    float start = std::max(0.0f, at) + std::max(0.0f, tween->delay);
    tween->Nest(this);
    lastInsert_ = start;
    Add({start, tween, {}});
    return true;
}

bool SequenceCore::Append(const std::shared_ptr<TweenCore>& tween) { return Insert(duration, tween); }

bool SequenceCore::Join(const std::shared_ptr<TweenCore>& tween) { return Insert(lastInsert_, tween); }

bool SequenceCore::Prepend(const std::shared_ptr<TweenCore>& tween) {
    if (!Editable("Prepend") || !Accepts(tween)) return false;
    float start = std::max(0.0f, tween->delay);
    tween->Nest(this);
    // The length is read after Nest, so it is that of the nested tween. A delay of 0.5 and a
    // length of 2 move everything else 2.5 later.
    Shift(start + tween->FullDuration());
    lastInsert_ = start;
    Add({start, tween, {}});
    return true;
}

bool SequenceCore::AppendInterval(float seconds) {
    if (!Editable("AppendInterval")) return false;
    // An interval is no item, just extra duration for the next Append to start after; Join still
    // uses the last tween's start.
    duration += std::max(0.0f, seconds);
    return true;
}

bool SequenceCore::PrependInterval(float seconds) {
    if (!Editable("PrependInterval")) return false;
    Shift(std::max(0.0f, seconds));
    return true;
}

bool SequenceCore::InsertCallback(float at, std::function<void()> callback) {
    if (!Editable("InsertCallback")) return false;
    Add({std::max(0.0f, at), nullptr, std::move(callback)});
    return true;
}

bool SequenceCore::PrependCallback(std::function<void()> callback) {
    if (!Editable("PrependCallback")) return false;
    // Goes in at the front directly, since Add would put it behind other items starting at 0. The
    // callback prepended last therefore fires first.
    items_.insert(items_.begin(), Item{0, nullptr, std::move(callback)});
    return true;
}

float SequenceCore::TimelineAt(const Cursor& c) const {
    if (duration <= 0) return 0;
    // The clamp holds eases that leave 0..1, such as Back, within the timeline.
    return std::clamp(EasedFraction(c) * duration, 0.0f, duration);
}

void SequenceCore::Apply(const Cursor& from, const Cursor& to, UpdateMode mode) {
    float target = TimelineAt(to);
    if (to.loop <= from.loop || mode == UpdateMode::Silent) {
        Travel(timeline_, target, mode, fresh_);
    } else {
        // Finish the loop we were in, then enter the new one from its own start.
        if (!Travel(timeline_, TimelineAt({from.loop, duration}), mode, fresh_)) return;
        float start = TimelineAt({to.loop, 0});
        if (loopType == LoopType::Yoyo) {
            // A yoyo turns round where it stands, so it normally needs no rewind; a silent move
            // covers an ease that leaves a gap.
            if (timeline_ != start && !Travel(timeline_, start, UpdateMode::Silent, false)) return;
            if (!Travel(start, target, mode, false)) return;
        } else {
            // Rewinds the children without firing callbacks, then plays forward inclusively so
            // that callbacks at time 0 fire again in the new loop.
            if (!Travel(timeline_, 0, UpdateMode::Silent, false)) return;
            if (!Travel(0, target, mode, true)) return;
        }
    }
    fresh_ = false;
}

// Returns false when the walk was cut short, and Apply must then stop without touching more state.
bool SequenceCore::Travel(float from, float to, UpdateMode mode, bool inclusive) {
    unsigned serial = serial_;
    // Set before the walk, so callbacks see the new position and any position they set themselves
    // is not overwritten afterwards.
    timeline_ = to;
    bool callbacks = mode == UpdateMode::Update;
    if (to >= from) {
        for (size_t i = 0; i < items_.size(); ++i) {
            const Item& item = items_[i];
            if (!item.tween) {
                // The start of the range is normally excluded, so touching steps do not fire a
                // callback twice: one at 1 fires on 0.5 to 1, not on 1 to 1.5. `inclusive` lets
                // one at the very start fire.
                bool passed = item.start <= to && (item.start > from || (inclusive && item.start >= from));
                if (callbacks && passed && !Call(item.callback, serial)) return false;
                continue;
            }
            if (item.start > to || item.end() < from) continue;
            // This copy keeps the child alive even if its own callbacks empty items_.
            auto child = item.tween;
            if (!child->active()) continue;
            // A step that jumps past a child still finishes it: for a child at 1..2, moving from 0
            // to 5 clamps 4 to its length of 1.
            child->GotoFull(std::clamp(to - item.start, 0.0f, child->FullDuration()), mode);
            if (!active() || serial != serial_) return false;
        }
    } else {
        // Walks backwards so that later items are undone first and, where children drive the same
        // value, the earliest has the last word.
        for (size_t i = items_.size(); i-- > 0;) {
            const Item& item = items_[i];
            if (!item.tween) {
                bool passed = item.start < from && item.start >= to;
                if (callbacks && passed && !Call(item.callback, serial)) return false;
                continue;
            }
            if (item.start > from || item.end() < to) continue;
            auto child = item.tween;
            if (!child->active()) continue;
            child->GotoFull(std::clamp(to - item.start, 0.0f, child->FullDuration()), mode);
            if (!active() || serial != serial_) return false;
        }
    }
    return true;
}

void SequenceCore::EndNested(bool withCallbacks) {
    // Indexing with a fresh size check copes with items_ shrinking while a child ends.
    for (size_t i = 0; i < items_.size(); ++i)
        if (auto child = items_[i].tween) child->EndAsChild(withCallbacks);
}

void SequenceCore::ReleaseValues() {
    // Children are ended before the list drops its references to them.
    EndNested(false);
    items_.clear();
}

}  // namespace engine::tween::detail
