#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/AnimationCurve.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

// What a clip does past its end. Default defers to the Animation component's wrapMode.
enum class WrapMode { Default, Once, Loop, PingPong, ClampForever };

// What a curve drives on its target object.
enum class AnimatedProperty {
    LocalPositionX, LocalPositionY, LocalPositionZ,
    LocalScaleX, LocalScaleY, LocalScaleZ,
    LocalRotationZ,
    // The colour of the first Graphic on the target.
    ColorR, ColorG, ColorB, ColorA,
};

// A named set of curves, each bound to an object by a path of child names from the animated
// object ("" is the object itself, "Icon/Glow" a grandchild) and a property of it.
class AnimationClip {
public:
    struct Binding {
        std::string path;
        AnimatedProperty property;
        AnimationCurve curve;
    };

    explicit AnimationClip(std::string name = {}) : name(std::move(name)) {}
    static std::shared_ptr<AnimationClip> Create(std::string name) { return std::make_shared<AnimationClip>(std::move(name)); }

    std::string name;
    WrapMode wrapMode = WrapMode::Default;

    // Replaces the curve already bound to the same path and property.
    void SetCurve(std::string path, AnimatedProperty property, AnimationCurve curve);
    // By property name: "localPosition.x|y|z", "localScale.x|y|z", "localEulerAngles.z" (or
    // "localRotation.z"), "color.r|g|b|a". False (and nothing bound) for an unknown name.
    bool SetCurve(std::string path, std::string_view propertyName, AnimationCurve curve);
    void ClearCurves() { bindings_.clear(); }
    const std::vector<Binding>& bindings() const { return bindings_; }

    // The end of the longest curve; SetLength overrides it (a negative value restores it).
    float length() const;
    void SetLength(float seconds) { length_ = seconds; }

    // Applies every curve at `time` to the objects under `root`. Missing targets are skipped.
    void SampleAnimation(GameObject* root, float time) const;

    static bool ParseProperty(std::string_view name, AnimatedProperty& out);

private:
    std::vector<Binding> bindings_;
    float length_ = -1;
};

}  // namespace engine::ui
