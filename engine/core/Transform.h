#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform;

// Placement of a GameObject relative to its parent: position, rotation about z (degrees) and
// scale. The hierarchy itself lives on GameObject; the tree calls here forward to it.
//
// World placement is kept per transform until anything placed changes anywhere (the placement
// version: every setter that moves, turns, scales or resizes, and every change of parent), so
// the many reads of a frame in which nothing moves walk no hierarchy.
class Transform : public Component {
public:
    // This transform as a RectTransform, or null: cheaper than a cast, asked on every placement.
    virtual RectTransform* asRect() { return nullptr; }
    virtual const RectTransform* asRect() const { return nullptr; }

    virtual Vector3 localPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vector3 p) { Assign(localPosition_, p); }
    Vector3 position() const;
    void SetPosition(Vector3 world);

    Vector3 localEulerAngles() const { return {0, 0, localRotation_}; }
    void SetLocalEulerAngles(Vector3 e) { Assign(localRotation_, e.z); }
    float localRotationZ() const { return localRotation_; }
    void SetLocalRotationZ(float degrees) { Assign(localRotation_, degrees); }
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 e);

    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { Assign(localScale_, s); }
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

    // Changes whenever any transform's placement or any parent link may have changed.
    static std::uint64_t placementVersion() { return placementVersion_; }
    static void NotePlacementChange() { ++placementVersion_; }

protected:
    friend class GameObject;
    // Sets a placement field, counting a change only when the value differs.
    template <typename T> static void Assign(T& field, const T& value) {
        if (!(field == value)) NotePlacementChange();
        field = value;
    }

    Vector3 localPosition_{};
    float localRotation_ = 0;
    Vector3 localScale_{1, 1, 1};

private:
    // Local to world in the plane, and local z to world z as zScale * z + zOffset.
    struct Placement {
        Affine2D matrix;
        float zScale = 1, zOffset = 0;
    };
    const Placement& placement() const;

    inline static std::uint64_t placementVersion_ = 1;
    mutable Placement placement_;
    mutable std::uint64_t placementSeen_ = 0;
};

}  // namespace engine
