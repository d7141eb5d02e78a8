// Headless frames: the renderer becomes current for the backend's lifetime so manual camera
// renders and command lists reach it.
#include "engine/headless/HeadlessBackend.h"

#include "engine/core/Screen.h"

#include <algorithm>
#include <thread>

// Makes its own renderer current and passes it the Screen size for each frame. In a game run, each
// frame first drops the previous records and then waits for its slot on the steady clock.
HeadlessBackend::HeadlessBackend(int width, int height) {
    Screen::SetSize(width, height);
    Renderer::SetCurrent(&renderer_);
}

HeadlessBackend::~HeadlessBackend() {
    // A renderer made current later by someone else is left in place.
    if (Renderer::current() == &renderer_) {
        Renderer::SetCurrent(nullptr);
    }
}

void HeadlessBackend::RenderFrame() {
    if (gameRun_) {
        renderer_.ClearRecords();
    }
    renderer_.RenderFrame(Screen::width(), Screen::height());
    ++framesRendered_;
    if (gameRun_) {
        const auto now = std::chrono::steady_clock::now();
        const auto step = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<float>(step_));
        // A late frame restarts the schedule from now, so lost time is not made up by a burst of
        // frames.
        nextFrame_ = std::max(nextFrame_ + step, now);
        std::this_thread::sleep_until(nextFrame_);
    }
}

void HeadlessBackend::Resize(int width, int height) {
    Screen::SetSize(width, height);
}
