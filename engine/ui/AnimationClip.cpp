/*
 * Stores curves bound to a child path and a property, and writes their values into live objects.
 * SetCurve keeps one binding for each path and property pair. SampleAnimation looks the targets up
 * again on each call and changes one component of a position, scale or colour at a time. The clip
 * holds no playback state: wrapping the time is left to the caller, and length gives the range to
 * wrap in.
 */
#include "engine/ui/AnimationClip.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

void AnimationClip::SetCurve(std::string path, AnimatedProperty property, AnimationCurve curve) {
    // A replaced curve keeps its place in the list, which is also the order in which curves are
    // applied.
    for (auto& b : bindings_)
        if (b.path == path && b.property == property) {
            b.curve = std::move(curve);
            return;
        }
    bindings_.push_back({std::move(path), property, std::move(curve)});
}

bool AnimationClip::SetCurve(std::string path, std::string_view propertyName, AnimationCurve curve) {
    // Left unset on purpose: ParseProperty writes it only when it returns true, and the failure
    // path returns before it is read.
    AnimatedProperty p;
    if (!ParseProperty(propertyName, p)) return false;
    SetCurve(std::move(path), p, std::move(curve));
    return true;
}

bool AnimationClip::ParseProperty(std::string_view name, AnimatedProperty& out) {
    struct Named {
        std::string_view name;
        AnimatedProperty property;
    };
    // Names must match exactly, case included. Both rotation names lead to the same property, so
    // binding one after the other on the same path replaces the curve.
    static constexpr Named table[] = {
        {"localPosition.x", AnimatedProperty::LocalPositionX}, {"localPosition.y", AnimatedProperty::LocalPositionY},
        {"localPosition.z", AnimatedProperty::LocalPositionZ}, {"localScale.x", AnimatedProperty::LocalScaleX},
        {"localScale.y", AnimatedProperty::LocalScaleY},       {"localScale.z", AnimatedProperty::LocalScaleZ},
        {"localEulerAngles.z", AnimatedProperty::LocalRotationZ}, {"localRotation.z", AnimatedProperty::LocalRotationZ},
        {"color.r", AnimatedProperty::ColorR}, {"color.g", AnimatedProperty::ColorG},
        {"color.b", AnimatedProperty::ColorB}, {"color.a", AnimatedProperty::ColorA},
    };
    for (auto& n : table)
        if (n.name == name) {
            out = n.property;
            return true;
        }
    return false;
}

float AnimationClip::length() const {
    // Zero counts as a set length; only a negative length_ falls through to the curves. With
    // curves ending at 1 and 2.5 the result is 2.5, and it is never below 0 even when every key
    // lies before time 0.
    if (length_ >= 0) return length_;
    float end = 0;
    for (auto& b : bindings_) end = std::max(end, b.curve.endTime());
    return end;
}

void AnimationClip::SampleAnimation(GameObject* root, float time) const {
    if (!root) return;
    for (auto& b : bindings_) {
        // An empty path is the root itself. Other paths are resolved on every sample, so children
        // that are added, renamed or replaced between samples are picked up.
        GameObject* target = b.path.empty() ? root : root->FindChild(b.path);
        if (!target) continue;
        float v = b.curve.Evaluate(time);
        Transform* t = target->transform();
        switch (b.property) {
            case AnimatedProperty::LocalPositionX:
            case AnimatedProperty::LocalPositionY:
            case AnimatedProperty::LocalPositionZ: {
                // The whole vector is read, one axis is changed and the vector is written back.
                // Axes without a curve keep their current value, and x and y curves on one object
                // add up instead of undoing each other.
                Vector3 p = t->localPosition();
                (b.property == AnimatedProperty::LocalPositionX ? p.x : b.property == AnimatedProperty::LocalPositionY ? p.y : p.z) = v;
                t->SetLocalPosition(p);
                break;
            }
            case AnimatedProperty::LocalScaleX:
            case AnimatedProperty::LocalScaleY:
            case AnimatedProperty::LocalScaleZ: {
                Vector3 s = t->localScale();
                (b.property == AnimatedProperty::LocalScaleX ? s.x : b.property == AnimatedProperty::LocalScaleY ? s.y : s.z) = v;
                t->SetLocalScale(s);
                break;
            }
            case AnimatedProperty::LocalRotationZ: t->SetLocalRotationZ(v); break;
            case AnimatedProperty::ColorR:
            case AnimatedProperty::ColorG:
            case AnimatedProperty::ColorB:
            case AnimatedProperty::ColorA: {
                // A target without a Graphic skips just this binding; the rest of the clip still
                // applies.
                auto* g = target->GetComponent<Graphic>();
                if (!g) break;
                // Read fresh for each channel, so a clip that fades only alpha leaves the other
                // channels as they are.
                Color c = g->color();
                switch (b.property) {
                    case AnimatedProperty::ColorR: c.r = v; break;
                    case AnimatedProperty::ColorG: c.g = v; break;
                    case AnimatedProperty::ColorB: c.b = v; break;
                    default: c.a = v; break;
                }
                g->SetColor(c);
                break;
            }
        }
    }
}

}  // namespace engine::ui
