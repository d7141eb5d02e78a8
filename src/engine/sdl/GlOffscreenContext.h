// A hidden window with a current GL context, for rendering without showing anything (tests, tools).
#pragma once

#include <memory>
#include <string>

class GlOffscreenContext {
public:
    ~GlOffscreenContext();
    GlOffscreenContext(const GlOffscreenContext&) = delete;
    GlOffscreenContext& operator=(const GlOffscreenContext&) = delete;

    /// Starts SDL video (the offscreen driver unless SDL_VIDEODRIVER says otherwise) and makes a hidden
    /// width x height window with a current context. Null, with the reason in error, when that fails.
    static std::unique_ptr<GlOffscreenContext> Create(int width, int height, std::string& error,
                                                      bool desktopOnly = false);
    /// Makes this context current again (after another one was used).
    void MakeCurrent() const;

private:
    GlOffscreenContext() = default;
    void* window_ = nullptr;
    void* context_ = nullptr;
};
