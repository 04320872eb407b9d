/*
 * Forwards each building step from the handle to the SequenceCore it shares, which does the
 * checking and keeps the timeline. The steps return the same handle so that calls can be chained.
 * The core's true or false result is dropped, so a refused step does not interrupt the chain.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/SequenceCore.h"

namespace engine::tween {

Sequence::Sequence(std::shared_ptr<detail::SequenceCore> core) : Tween(std::move(core)) {}

// Null for a default-constructed handle; the building methods test for that and then do nothing.
detail::SequenceCore* Sequence::sequence() const {
    // Only DOTween::Sequence() makes these, always around a SequenceCore.
    return core_ ? static_cast<detail::SequenceCore*>(core_.get()) : nullptr;
}

// Passes on the tween's shared core, not a copy of the tween, so the caller's handle still refers
// to the tween that is now nested.
Sequence& Sequence::Append(const Tween& tween) {
    if (auto* s = sequence()) s->Append(tween.core());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (auto* s = sequence()) s->Join(tween.core());
    return *this;
}

Sequence& Sequence::Insert(float atPosition, const Tween& tween) {
    if (auto* s = sequence()) s->Insert(atPosition, tween.core());
    return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
    if (auto* s = sequence()) s->Prepend(tween.core());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* s = sequence()) s->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto* s = sequence()) s->PrependInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto* s = sequence()) s->AppendCallback(std::move(callback));
    return *this;
}

Sequence& Sequence::PrependCallback(std::function<void()> callback) {
    if (auto* s = sequence()) s->PrependCallback(std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, std::function<void()> callback) {
    if (auto* s = sequence()) s->InsertCallback(atPosition, std::move(callback));
    return *this;
}

}  // namespace engine::tween
