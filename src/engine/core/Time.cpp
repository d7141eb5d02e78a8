// State of the engine clock.
#include "engine/core/Time.h"

#include "engine/core/FrameScheduler.h"

namespace {
// Keeps a scaled and an unscaled clock that move on only in Advance; the getters read what the
// last Advance left, so code within one frame sees one time. The totals are summed in double and
// narrowed to float only on reading. OnSceneLoaded marks the scaled time that timeSinceLevelLoad
// counts from, and Reset replaces the whole state at once.
struct ClockState {
    float delta = 0.0f;
    float unscaledDelta = 0.0f;
    float idle = 0.0f;
    float scale = 1.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    double levelLoadTime = 0.0;
    long frames = 0;
    std::function<Time::WallClock()> wallClock;
};
ClockState g_clock;
} // namespace

float Time::deltaTime() {
    return g_clock.delta;
}
float Time::unscaledDeltaTime() {
    return g_clock.unscaledDelta;
}
float Time::idleTime() {
    return g_clock.idle;
}
float Time::timeScale() {
    return g_clock.scale;
}
void Time::SetTimeScale(float scale) {
    // A negative scale becomes 0, so scaled time can be halted but not turned back.
    g_clock.scale = scale < 0.0f ? 0.0f : scale;
}
float Time::time() {
    return static_cast<float>(g_clock.time);
}
float Time::unscaledTime() {
    return static_cast<float>(g_clock.unscaledTime);
}
double Time::preciseTime() {
    return g_clock.time;
}
double Time::preciseUnscaledTime() {
    return g_clock.unscaledTime;
}
float Time::timeSinceLevelLoad() {
    return static_cast<float>(g_clock.time - g_clock.levelLoadTime);
}
long Time::frameCount() {
    return g_clock.frames;
}

// With a delta of 0.02, 1.5 idle seconds and scale 0.5, unscaled time grows by 1.52 and scaled
// time by 0.76, while deltaTime is only 0.01.
void Time::Advance(float unscaledDelta, double idleSeconds) {
    const double idle = idleSeconds > 0.0 ? idleSeconds : 0.0;
    g_clock.unscaledDelta = unscaledDelta;
    g_clock.idle = static_cast<float>(idle);
    g_clock.delta = unscaledDelta * g_clock.scale;
    g_clock.unscaledTime += idle + unscaledDelta;
    g_clock.time += idle * g_clock.scale + g_clock.delta;
    ++g_clock.frames;
}

void Time::OnSceneLoaded() {
    g_clock.levelLoadTime = g_clock.time;
}

void Time::Reset() {
    g_clock = ClockState{};
    FrameScheduler::Reset(); // its wake-up times are readings of this clock
}

Time::WallClock Time::Now() {
    // An empty function means the system clock, so passing one to SetWallClock undoes a
    // replacement.
    return g_clock.wallClock ? g_clock.wallClock() : std::chrono::system_clock::now();
}

void Time::SetWallClock(std::function<WallClock()> clock) {
    g_clock.wallClock = std::move(clock);
}
