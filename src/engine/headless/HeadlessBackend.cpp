// Headless frames: the renderer becomes current for the backend's lifetime so manual camera
// renders and command lists reach it; a game run paces frames and idles on the wall clock.
#include "engine/headless/HeadlessBackend.h"

#include "engine/core/FrameScheduler.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Screen.h"

#include <algorithm>
#include <thread>

// Renders at the size held in Screen, counts frames and passes time in one of two ways. By default
// nothing sleeps and a wait is only added to a total. After SetGameRun(true) each frame ends by
// sleeping until it is due, and idle waits block until the main-thread queue's wake handler
// signals or the time runs out. The renderer and that handler are registered globally and point
// into this object, so the destructor withdraws them.
HeadlessBackend::HeadlessBackend(int width, int height) {
    Screen::SetSize(width, height);
    Renderer::SetCurrent(&renderer_);
}

HeadlessBackend::~HeadlessBackend() {
    if (gameRun_) {
        MainThreadQueue::SetWakeHandler(nullptr);
    }
    // Another renderer may have become current since; that one is left in place.
    if (Renderer::current() == &renderer_) {
        Renderer::SetCurrent(nullptr);
    }
}

void HeadlessBackend::RenderFrame() {
    renderer_.RenderFrame(Screen::width(), Screen::height());
    ++framesRendered_;
    PaceGameRun();
}

bool HeadlessBackend::PresentIfChanged(bool force) {
    const bool changed = renderer_.RenderFrameIfChanged(Screen::width(), Screen::height(), force);
    // A forced frame is counted even when nothing changed, but the result still reports only the
    // change.
    if (changed || force) {
        ++framesRendered_;
    }
    PaceGameRun();
    return changed;
}

void HeadlessBackend::PaceGameRun() {
    if (!gameRun_) {
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    const auto step =
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<float>(step_));
    // A late frame moves the schedule instead of being caught up: with a 16 ms step, a frame due
    // at 100 ms and finished at 130 ms sets the due time to 130, not 116, and does not sleep.
    nextFrame_ = std::max(nextFrame_ + step, now);
    std::this_thread::sleep_until(nextFrame_);
}

void HeadlessBackend::SetGameRun(bool gameRun) {
    gameRun_ = gameRun;
    renderer_.SetKeepOnlyLastFrame(gameRun);
    if (gameRun_) {
        MainThreadQueue::SetWakeHandler([this] {
            {
                // The flag is set under the mutex so that a wake cannot fall between the waiter's
                // check and its sleep and be lost.
                std::lock_guard lock(wakeMutex_);
                woken_ = true;
            }
            wake_.notify_one();
        });
    } else {
        MainThreadQueue::SetWakeHandler(nullptr);
    }
}

double HeadlessBackend::WaitForEvents(double seconds) {
    if (!gameRun_) {
        // A negative limit means no limit, which has no length to add here, so it counts as 0.
        const double passed = seconds > 0.0 ? seconds : 0.0;
        secondsWaited_ += passed;
        return passed;
    }
    const auto start = std::chrono::steady_clock::now();
    {
        std::unique_lock lock(wakeMutex_);
        // Also asks the queue itself, so work already waiting ends the wait at once; a spurious
        // wake-up goes back to sleep.
        auto woken = [this] { return woken_ || MainThreadQueue::HasPending(); };
        if (seconds < 0.0) {
            wake_.wait(lock, woken);
        } else {
            wake_.wait_for(lock, std::chrono::duration<double>(seconds), woken);
        }
        woken_ = false;
    }
    const double slept = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    secondsWaited_ += slept;
    nextFrame_ = std::chrono::steady_clock::now(); // the next frame is due now, not a backlog of them
    return slept;
}

void HeadlessBackend::Resize(int width, int height) {
    Screen::SetSize(width, height);
    FrameScheduler::RequestFrame(); // as the window's resize event would
}
