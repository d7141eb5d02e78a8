// Creating an OpenGL context for a window: GL ES 3.0 first, desktop GL 3.3 core where ES is missing.
#pragma once

struct SDL_Window;
using SDL_GLContext = void*; // as SDL declares it, so this header needs no SDL include

class GlContext {
public:
    /// Sets the attributes a window should be created with (call before SDL_CreateWindow).
    static void PrepareWindowAttributes();
    /// A context for the window, made current; null (logged) when neither kind can be made.
    /// desktopOnly skips GL ES (to check that shaders also build for desktop GL).
    static SDL_GLContext Create(SDL_Window* window, bool desktopOnly = false);
};
