#pragma once
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/ui/Forward.h"

// Small helpers shared by the pages: placement, colours, buttons, random jitter, key-value texts
// and shuffling. The first argument is what is operated on; a null one does nothing.
class UIExtensions {
public:
    // Key-value texts: entries of kEntryPrefix + key + kKeySeparator + value, a value ending at
    // the next ';' or the end of the text.
    static constexpr const char* kEntryPrefix = ";";
    static constexpr const char* kKeySeparator = "=";
    static constexpr const char* kLogSeparator = " | ";
    static constexpr const char* kNullMarker = "null";

    static void SetColorAlpha(engine::ui::Graphic* graphic, float a);

    // Runs `act` on every click of the child `name`'s button; a child without a button gets a
    // warning and nothing else. False when nothing was wired.
    static bool OnClick(engine::Transform* trans, const std::string& name, std::function<void()> act);
    static bool OnClick(engine::GameObject* obj, const std::string& name, std::function<void()> act);

    static void SetX(engine::Transform* t, float v);
    static void SetY(engine::Transform* t, float v);
    static void SetZ(engine::Transform* t, float v);
    static void SetLocalX(engine::Transform* t, float v);
    static void SetLocalY(engine::Transform* t, float v);
    static void SetLocalZ(engine::Transform* t, float v);
    static void SetLocalScaleX(engine::Transform* t, float v);
    static void SetLocalScaleY(engine::Transform* t, float v);
    static void SetLocalScaleZ(engine::Transform* t, float v);
    static void MoveLocalX(engine::Transform* t, float delta);
    static void MoveLocalY(engine::Transform* t, float delta);
    static void MoveLocalZ(engine::Transform* t, float delta);
    static void MoveLocalXYZ(engine::Transform* t, float deltaX, float deltaY, float deltaZ);
    static void SetPosition2D(engine::Transform* t, engine::Vector3 target);
    // Turns about z so that the object's up axis (rotated by `angle` degrees) faces the target.
    static void LookAt2D(engine::Transform* t, engine::Vector3 target, float angle = 0);
    static void LookAt2D(engine::Transform* t, const engine::Transform* target, float angle = 0);

    // number ± a uniform random value up to delta (or number × percent).
    static float Delta(float number, float delta);
    static float DeltaPercent(float number, float percent);
    static void Times(int count, const std::function<void()>& action);
    // Logs the values joined by kLogSeparator (an absent value as kNullMarker); answers the line.
    static std::string Log2(std::initializer_list<std::optional<std::string>> values);

    static std::string AddVal(const std::string& str, const std::string& key, const std::string& val);
    static std::optional<std::string> GetVal(const std::string& str, const std::string& key);

    // Fisher-Yates in place; the same seed gives the same order. Without a seed the app's
    // generator draws (engine::Random).
    template <typename T>
    static void Shuffle(std::vector<T>& list, std::optional<int> seed = std::nullopt) {
        if (seed) {
            std::mt19937 rng(static_cast<std::mt19937::result_type>(*seed));
            ShuffleWith(list, rng);
        } else {
            engine::Random::Generator rng;
            ShuffleWith(list, rng);
        }
    }

private:
    template <typename T, typename Generator>
    static void ShuffleWith(std::vector<T>& list, Generator& rng) {
        size_t n = list.size();
        while (n > 1) {
            std::uniform_int_distribution<size_t> pick(0, n - 1);
            size_t k = pick(rng);
            --n;
            std::swap(list[k], list[n]);
        }
    }
};
