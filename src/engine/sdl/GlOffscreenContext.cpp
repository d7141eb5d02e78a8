// Hidden GL window and context set-up and tear-down.
#include "engine/sdl/GlOffscreenContext.h"

#include "engine/sdl/GlContext.h"

#include <SDL.h>
#include <cstdlib>

// Starts SDL video, creates the hidden window and then its context, handing each to the result
// object as soon as it exists. From then on the destructor undoes the steps in reverse: context,
// window, video subsystem. The driver hint must come before the video start, and the window
// attributes before the window.
std::unique_ptr<GlOffscreenContext> GlOffscreenContext::Create(int width, int height, std::string& error,
                                                               bool desktopOnly) {
    if (std::getenv("SDL_VIDEODRIVER") == nullptr) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no video: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<GlOffscreenContext> result(new GlOffscreenContext());
    GlContext::PrepareWindowAttributes();
    SDL_Window* window =
        SDL_CreateWindow("offscreen", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window == nullptr) {
        error = std::string("no window: ") + SDL_GetError();
        // The result does not hold a window yet, so its destructor would skip the video shutdown,
        // and the start above has to be balanced here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    result->window_ = window;
    result->context_ = GlContext::Create(window, desktopOnly);
    if (result->context_ == nullptr) {
        error = "no GL context can be made";
        return nullptr; // the destructor closes the window
    }
    return result;
}

GlOffscreenContext::~GlOffscreenContext() {
    if (context_ != nullptr) {
        SDL_GL_DeleteContext(context_);
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

void GlOffscreenContext::MakeCurrent() const {
    SDL_GL_MakeCurrent(static_cast<SDL_Window*>(window_), context_);
}
