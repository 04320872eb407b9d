#pragma once
#include <string>
#include <vector>

#include "engine/tween/Tweening.h"
#include "tests/support/EngineTest.h"

namespace engine::tween::test {

// A fresh world on a fake clock, with helpers to make targets and to record callbacks.
class TweenTest : public engine::test::EngineTest {
protected:
    Transform* Obj(const std::string& name = "obj", Vector3 at = {}) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        return go->transform();
    }
    RectTransform* UiObj(const std::string& name = "ui") { return GameObject::CreateUI(name)->rectTransform(); }

    // A float tweened by DOTween::To, with the ease set to Linear (easy numbers).
    Tween Number(float& value, float to, float duration) {
        return DOTween::To([&value] { return value; }, [&value](float v) { value = v; }, to, duration)
            .SetEase(Ease::Linear);
    }

    std::function<void()> Note(std::string what) {
        return [this, what] { journal.push_back(what); };
    }
    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    std::vector<std::string> journal;
};

using Lines = std::vector<std::string>;

}  // namespace engine::tween::test
