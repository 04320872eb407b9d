#pragma once

namespace engine {

// Frame time, as seen by game code. The World advances it once per frame.
class Time {
public:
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
