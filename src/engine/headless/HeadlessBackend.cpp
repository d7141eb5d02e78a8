// Headless frames: the renderer becomes current for the backend's lifetime so manual camera
// renders and command lists reach it.
#include "engine/headless/HeadlessBackend.h"

#include "engine/core/Screen.h"

HeadlessBackend::HeadlessBackend(int width, int height) {
    Screen::SetSize(width, height);
    Renderer::SetCurrent(&renderer_);
}

HeadlessBackend::~HeadlessBackend() {
    if (Renderer::current() == &renderer_) {
        Renderer::SetCurrent(nullptr);
    }
}

void HeadlessBackend::RenderFrame() {
    renderer_.RenderFrame(Screen::width(), Screen::height());
    ++framesRendered_;
}

void HeadlessBackend::Resize(int width, int height) {
    Screen::SetSize(width, height);
}
