#pragma once

namespace engine::tween {

// What a tween does when a loop ends: start over, play back, or carry on from where it got to.
enum class LoopType { Restart, Yoyo, Incremental };

// When a tween steps: in the tween phase of the frame (Normal), at the end of the frame after
// LateUpdate and destruction (Late), or only through DOTween::ManualUpdate (Manual).
enum class UpdateType { Normal, Late, Manual };

// Rotation tweens. Transforms rotate about z only, so the x and y of an Euler target are ignored.
//  Fast: the shortest way to the target angle (never more than 180 degrees).
//  FastBeyond360: numerically from the current angle to the target (720 spins twice).
//  LocalAxisAdd / WorldAxisAdd: the target is added to the current angle (relative, any size).
enum class RotateMode { Fast, FastBeyond360, LocalAxisAdd, WorldAxisAdd };

// Path shapes: straight segments, or a Catmull-Rom spline through every waypoint.
enum class PathType { Linear, CatmullRom };

// How a path would orient its target. Kept for familiar call sites: our transforms only rotate
// about z and paths never rotate the target, so every mode moves it the same way.
enum class PathMode { Ignore, Full3D, TopDown2D, Sidescroller2D };

}  // namespace engine::tween
