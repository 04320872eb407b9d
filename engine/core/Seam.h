#pragma once
#include <utility>

#include "engine/core/Statics.h"

namespace engine {

// A seam: one value of T that a higher layer fills at start-up and a lower layer reads, so the
// lower layer calls upwards without including the higher one. T is usually a struct of
// std::function members; an unset member means "not part of this build".
//
//     struct CardHooks : engine::Seam<CardHooks> { std::function<void()> showQuestion; };
//     CardHooks hooks = CardHooks::Get(); hooks.showQuestion = ...; CardHooks::Set(hooks);
//
// Back to a default T with the statics, so each test starts with nothing filled in.
template <typename T>
class Seam {
public:
    static const T& Get() { return Value(); }
    static void Set(T value) { Value() = std::move(value); }

private:
    static T& Value() {
        static T value{};
        static StaticReset reset([] { value = T{}; });
        return value;
    }
};

}  // namespace engine
