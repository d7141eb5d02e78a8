// GL context creation with the ES-then-desktop fallback.
#include "engine/sdl/GlContext.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <string>

namespace {
// Builds a GL context in two attempts, each of which sets SDL's profile and version attributes
// just before asking for a context. SDL keeps these attributes as global state, so the desktop
// request has to overwrite the ES one left by the first attempt. Colour, double-buffer, depth and
// stencil settings are chosen earlier, before the window exists, because they shape its pixel
// format.
void RequestEs() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
}

void RequestDesktop() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
}
} // namespace

void GlContext::PrepareWindowAttributes() {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    RequestEs();
}

SDL_GLContext GlContext::Create(SDL_Window* window, bool desktopOnly) {
    if (window == nullptr) {
        return nullptr;
    }
    SDL_GLContext context = nullptr;
    std::string esError = "not tried";
    if (!desktopOnly) {
        RequestEs();
        context = SDL_GL_CreateContext(window);
        // The message is copied now because the desktop attempt below can replace SDL's error
        // text, and the final log reports both.
        esError = context == nullptr ? SDL_GetError() : "";
    }
    if (context == nullptr) {
        RequestDesktop();
        context = SDL_GL_CreateContext(window);
        if (context == nullptr) {
            Log::Error("No OpenGL context: ES 3.0 (" + esError + "), desktop 3.3 (" + SDL_GetError() + ")");
            return nullptr;
        }
    }
    SDL_GL_MakeCurrent(window, context);
    return context;
}
