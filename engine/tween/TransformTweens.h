#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"

namespace engine::tween {

// Shortcut tweens of a Transform or RectTransform. Each targets the transform it moves: it dies
// silently with it, and DOKill(transform) finds it. A null transform gives an empty handle.
// `snapping` rounds the written values to whole numbers.

Tween DOMove(Transform* t, Vector3 to, float duration, bool snapping = false);
Tween DOMoveX(Transform* t, float to, float duration, bool snapping = false);
Tween DOMoveY(Transform* t, float to, float duration, bool snapping = false);
Tween DOLocalMove(Transform* t, Vector3 to, float duration, bool snapping = false);
Tween DOLocalMoveX(Transform* t, float to, float duration, bool snapping = false);
Tween DOLocalMoveY(Transform* t, float to, float duration, bool snapping = false);

// Local scale.
Tween DOScale(Transform* t, Vector3 to, float duration);
Tween DOScale(Transform* t, float to, float duration);
Tween DOScaleX(Transform* t, float to, float duration);
Tween DOScaleY(Transform* t, float to, float duration);

// Rotation about z (the x and y of `euler` are ignored; see RotateMode).
Tween DORotate(Transform* t, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform* t, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);

// A jolt that swings back and forth around the start and settles back on it: `vibrato`
// swings (half periods), shrinking to nothing; `elasticity` (0..1) scales the swings past the
// start against the punch direction.
Tween DOPunchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1,
                      bool snapping = false);
Tween DOPunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
// A shake in the xy plane: about `vibrato` random jumps a second up to `strength` away, each
// turning round from the last by up to ±randomness/2 degrees, shrinking to the start when
// fadeOut. Random but repeatable per world.
Tween DOShakePosition(Transform* t, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                      bool snapping = false, bool fadeOut = true);

// Moves along a path from the current position through every waypoint, at constant speed
// along the path (the ease shapes progress along its length). CatmullRom passes through each
// waypoint on a smooth curve; its length is measured with `resolution` chords per segment.
// SetRelative makes the waypoints offsets from the start; Incremental loops carry on from the
// end. The local form moves the local position.
Tween DOPath(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type = PathType::Linear,
             PathMode mode = PathMode::Full3D, int resolution = 10);
Tween DOLocalPath(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type = PathType::Linear,
                  PathMode mode = PathMode::Full3D, int resolution = 10);

// RectTransform placement.
Tween DOAnchorPos(RectTransform* t, Vector2 to, float duration, bool snapping = false);
Tween DOAnchorPosX(RectTransform* t, float to, float duration, bool snapping = false);
Tween DOAnchorPosY(RectTransform* t, float to, float duration, bool snapping = false);
Tween DOSizeDelta(RectTransform* t, Vector2 to, float duration, bool snapping = false);
Tween DOPunchAnchorPos(RectTransform* t, Vector2 punch, float duration, int vibrato = 10, float elasticity = 1,
                       bool snapping = false);
Tween DOShakeAnchorPos(RectTransform* t, float duration, float strength = 100, int vibrato = 10,
                       float randomness = 90, bool snapping = false, bool fadeOut = true);

}  // namespace engine::tween
