/*
 * Keeps one process-wide frame-time state that World writes each frame and the static getters only
 * read.
 */
#include "engine/core/Time.h"

#include "engine/core/Statics.h"

namespace engine {

Time::State& Time::state() {
    static State s;
    return s;
}

// ResetStatics puts back the scale only; World's constructor clears the clocks.
static StaticReset resetTime([] { Time::SetTimeScale(1); });

double Time::Now(TimeClock clock) { return clock == TimeClock::Real ? state().realtime : state().time; }
double Time::time() { return state().time; }
double Time::unscaledTime() { return state().unscaledTime; }
double Time::realtimeSinceStartup() { return state().realtime; }
float Time::deltaTime() { return state().deltaTime; }
float Time::unscaledDeltaTime() { return state().unscaledDeltaTime; }
float Time::timeScale() { return state().timeScale; }
// A negative scale becomes 0, so scaled time can stop but not run backwards.
void Time::SetTimeScale(float scale) { state().timeScale = scale < 0 ? 0 : scale; }
int Time::frameCount() { return state().frameCount; }

}  // namespace engine
