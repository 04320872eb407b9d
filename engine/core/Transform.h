#pragma once
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Placement of a GameObject relative to its parent: position, rotation about z (degrees) and
// scale. The hierarchy itself lives on GameObject; the tree calls here forward to it.
class Transform : public Component {
public:
    virtual Vector3 localPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vector3 p) { SetPlacement(localPosition_, p); }
    Vector3 position() const;
    void SetPosition(Vector3 world);

    Vector3 localEulerAngles() const { return {0, 0, localRotation_}; }
    void SetLocalEulerAngles(Vector3 e) { SetPlacement(localRotation_, e.z); }
    float localRotationZ() const { return localRotation_; }
    void SetLocalRotationZ(float degrees) { SetPlacement(localRotation_, degrees); }
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 e);

    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { SetPlacement(localScale_, s); }
    Vector3 lossyScale() const;

    // Parent-local to world and back (points in the xy plane; z composes additively).
    Affine2D localToParent() const;
    Affine2D localToWorldMatrix() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    // Hierarchy (forwarded to GameObject).
    Transform* parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    Transform* Find(std::string_view path) const;
    Transform* root() const;
    bool IsChildOf(const Transform* ancestor) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();

protected:
    friend class GameObject;
    // Every placement field is set through here: a change is noted (World::NoteSceneChange)
    // for what depends on where things are, such as the hit under a still pointer.
    template <typename T>
    static void SetPlacement(T& field, const T& value) {
        if (field == value) return;
        field = value;
        NotePlacementChange();
    }
    static void NotePlacementChange();

    Vector3 localPosition_{};
    float localRotation_ = 0;
    Vector3 localScale_{1, 1, 1};
};

}  // namespace engine
