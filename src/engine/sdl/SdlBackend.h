// The real backend: an SDL2 window with an OpenGL ES 3 context (desktop GL 3.3 core where ES is
// missing), SDL's events, frame timing, the wait for events while idle, the GL renderer and the
// SDL_mixer sound device.
#pragma once

#include "engine/core/Backend.h"

#include <cstdint>
#include <memory>
#include <string>

class Renderer;
class GlRenderer;
class SdlEventMapper;
struct SDL_Window;

struct SdlBackendOptions {
    std::string title = "Tessellune";
    int width = 540;
    int height = 960;
    bool vsync = true;
    bool sound = true;
};

class SdlBackend : public Backend {
public:
    /// Starts SDL (falling back to the offscreen driver without a display, and to silence without a
    /// sound device), opens the window and the GL renderer, installs the sound device and fills the
    /// device facts. Null, with a log line, when no window with GL can be made.
    static std::unique_ptr<SdlBackend> Create(const SdlBackendOptions& options);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    void PumpEvents() override;
    /// Waits for the next frame at Application::targetFrameRate() (when above 0), then returns the
    /// real time since the previous frame less the time slept in WaitForEvents, at most kMaxFrameDelta.
    float NextFrameDelta() override;
    void RenderFrame() override;
    /// Draws and swaps only a frame that differs from the one on screen (or when forced).
    bool PresentIfChanged(bool force) override;
    /// Blocks in SDL's event wait until an event arrives (posted main-thread work arrives as one) or
    /// the time is up.
    double WaitForEvents(double seconds) override;

    Renderer& renderer();
    bool isOffscreen() const { return offscreen_; }
    bool hasSound() const { return sound_; }
    /// "OpenGL ES 3.2 Mesa ..." or the desktop version string.
    std::string glVersion() const;

    /// A long stall (a debugger, a dragged window) advances the game by at most this much.
    static constexpr float kMaxFrameDelta = 0.1f;

private:
    SdlBackend() = default;
    bool OpenWindow(const SdlBackendOptions& options);
    void WaitForFrameSlot();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<GlRenderer> renderer_;
    std::unique_ptr<SdlEventMapper> events_;
    std::uint64_t lastFrame_ = 0;
    /// Seconds slept in WaitForEvents since the previous frame started.
    double slept_ = 0.0;
    std::uint32_t wakeEvent_ = 0;
    bool offscreen_ = false;
    bool sound_ = false;
};
