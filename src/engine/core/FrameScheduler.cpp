// Frame and redraw requests, and the earliest requested wake-up.
#include "engine/core/FrameScheduler.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <utility>

namespace {
// Holds two one-shot flags and a single wake time in shared state. A Take function reads and
// clears its flag in one step, so several requests before a take count as one.
struct SchedulerState {
    bool frameRequested = true; // the first frame always runs
    bool redrawRequested = true;
    std::optional<double> wakeAt;
};
SchedulerState g_state;
} // namespace

void FrameScheduler::RequestFrame() {
    g_state.frameRequested = true;
}

void FrameScheduler::RequestRedraw() {
    g_state.redrawRequested = true;
    // A redraw needs a frame to be drawn in; taking one flag leaves the other set.
    g_state.frameRequested = true;
}

void FrameScheduler::RequestFrameIn(float seconds) {
    const double at = Time::preciseUnscaledTime() + std::max(0.0f, seconds);
    // Only the earliest wake survives: asking for 5 seconds and then 2 keeps the 2, and the later
    // one must be requested again.
    g_state.wakeAt = g_state.wakeAt ? std::min(*g_state.wakeAt, at) : at;
}

bool FrameScheduler::TakeFrameRequest() {
    return std::exchange(g_state.frameRequested, false);
}

bool FrameScheduler::isFrameRequested() {
    return g_state.frameRequested;
}

bool FrameScheduler::TakeRedrawRequest() {
    return std::exchange(g_state.redrawRequested, false);
}

std::optional<double> FrameScheduler::SecondsUntilWake(double nowUnscaled) {
    if (!g_state.wakeAt) {
        return std::nullopt;
    }
    return std::max(0.0, *g_state.wakeAt - nowUnscaled);
}

void FrameScheduler::ClearDueWakes(double nowUnscaled) {
    if (g_state.wakeAt && *g_state.wakeAt <= nowUnscaled + 1e-9) {
        g_state.wakeAt.reset();
    }
}

void FrameScheduler::Reset() {
    // Both flags return to true.
    g_state = SchedulerState{};
}
