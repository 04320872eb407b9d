#pragma once

namespace engine {

// The clocks that waits and delayed calls run on: scaled game time, or real time since start.
enum class TimeClock { Scaled, Real };

// Frame time, as seen by game code. The World advances it once per frame.
class Time {
public:
    // Float frame steps add up to a hair under whole seconds; a due time that close counts as come.
    static constexpr double kDueTolerance = 1e-6;

    // time() or realtimeSinceStartup().
    static double Now(TimeClock clock);
    // Whether a wait due at `due` is over when its clock reads `now`. Every timer of the system
    // uses this rule, so equal delays end on the same frame.
    static bool Reached(double due, double now) { return now + kDueTolerance >= due; }

    static double time();                  // scaled seconds since start
    static double unscaledTime();          // unscaled seconds since start, at frame start
    static double realtimeSinceStartup();  // real seconds since start (the fake clock in tests)
    static float deltaTime();              // scaled seconds of this frame
    static float unscaledDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static int frameCount();

private:
    friend class World;
    struct State {
        double time = 0, unscaledTime = 0, realtime = 0;
        float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1;
        int frameCount = 0;
    };
    static State& state();
};

}  // namespace engine
