// Window, GL context and frame timing. GlContext asks for GL ES 3.0 first (phones have nothing else
// and Mesa offers it on desktops too) and falls back to desktop GL 3.3 core.
#include "engine/sdl/SdlBackend.h"

#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Screen.h"
#include "engine/sdl/GlContext.h"
#include "engine/sdl/GlRenderer.h"
#include "engine/sdl/SdlAudioDevice.h"
#include "engine/sdl/SdlDeviceInfo.h"
#include "engine/sdl/SdlEventMapper.h"
#include "engine/sdl/SdlVideoSetup.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <algorithm>
#include <cmath>

namespace {
std::string GlString(unsigned int name) {
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* text = getString != nullptr ? getString(name) : nullptr;
    return text != nullptr ? reinterpret_cast<const char*>(text) : "";
}
} // namespace

std::unique_ptr<SdlBackend> SdlBackend::Create(const SdlBackendOptions& options) {
    const SdlVideoSetupResult setup = SdlVideoSetup::Start();
    if (!setup.video) {
        SdlVideoSetup::Stop();
        return nullptr;
    }
    std::unique_ptr<SdlBackend> backend(new SdlBackend());
    backend->offscreen_ = setup.offscreen;
    // SDL falls back to its offscreen driver by itself when no display answers: say so unless asked.
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (setup.offscreen && (asked == nullptr || SDL_strcasecmp(asked, "offscreen") != 0)) {
        Log::Warning("No display, drawing offscreen");
    }
    if (!backend->OpenWindow(options)) {
        backend.reset();
        return nullptr;
    }
    if (options.sound && setup.audio) {
        if (auto device = SdlAudioDevice::Open()) {
            Audio::SetDevice(std::move(device));
            backend->sound_ = true;
        }
    }
    SdlDeviceInfo::Fill(Application::deviceInfo(), SdlDeviceInfo::ReadGlFacts());
    float dpi = 0.0f;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(backend->window_), &dpi, nullptr, nullptr) == 0 &&
        dpi > 0.0f) {
        Screen::SetDpi(dpi);
    }
    return backend;
}

bool SdlBackend::OpenWindow(const SdlBackendOptions& options) {
    GlContext::PrepareWindowAttributes();
    // One more hold on the GL library than SDL's own, so that closing the window does not unload the
    // driver: Mesa's drivers leak when unloaded, and unloading buys nothing before the process ends.
    SDL_GL_LoadLibrary(nullptr);
    window_ =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) {
        Log::Error(std::string("Cannot open a window: ") + SDL_GetError());
        return false;
    }
    context_ = GlContext::Create(window_);
    if (context_ == nullptr) {
        return false;
    }
    renderer_ = std::make_unique<GlRenderer>();
    if (!renderer_->ok()) {
        Log::Error("The OpenGL renderer cannot start");
        renderer_.reset();
        return false;
    }
    if (options.vsync && SDL_GL_SetSwapInterval(-1) != 0 && SDL_GL_SetSwapInterval(1) != 0) {
        Log::Info(std::string("No vertical sync: ") + SDL_GetError());
    }
    Renderer::SetCurrent(renderer_.get());
    events_ = std::make_unique<SdlEventMapper>(window_);
    // Work posted from another thread wakes the idle wait through an event of our own; SDL_PushEvent
    // may be called from any thread.
    wakeEvent_ = SDL_RegisterEvents(1);
    if (wakeEvent_ != static_cast<std::uint32_t>(-1)) {
        const std::uint32_t type = wakeEvent_;
        MainThreadQueue::SetWakeHandler([type] {
            SDL_Event wake{};
            wake.type = type;
            SDL_PushEvent(&wake);
        });
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    Log::Info("Drawing with " + glVersion() + " on " + GlString(GL_RENDERER) + ", video driver " +
              (driver != nullptr ? driver : "unknown"));
    return true;
}

SdlBackend::~SdlBackend() {
    MainThreadQueue::SetWakeHandler(nullptr);
    if (sound_) {
        Audio::SetDevice(nullptr); // closes the mixer before SDL goes
    }
    if (Renderer::current() == renderer_.get()) {
        Renderer::SetCurrent(nullptr);
    }
    renderer_.reset();
    if (context_ != nullptr) {
        SDL_GL_DeleteContext(context_);
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
    // Video stays up with the GL library held (see OpenWindow); a later backend reuses both.
    SDL_QuitSubSystem(SDL_INIT_AUDIO | SDL_INIT_TIMER);
}

void SdlBackend::PumpEvents() {
    events_->PumpAll();
}

void SdlBackend::WaitForFrameSlot() {
    const int fps = Application::targetFrameRate();
    if (fps <= 0 || lastFrame_ == 0) {
        return;
    }
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 due = lastFrame_ + frequency / static_cast<Uint64>(fps);
    // Sleep most of the wait, then spin the last millisecond for an even pace.
    for (Uint64 now = SDL_GetPerformanceCounter(); now < due; now = SDL_GetPerformanceCounter()) {
        const Uint64 remainingMs = (due - now) * 1000 / frequency;
        if (remainingMs > 1) {
            SDL_Delay(static_cast<Uint32>(remainingMs - 1));
        }
    }
}

float SdlBackend::NextFrameDelta() {
    WaitForFrameSlot();
    const Uint64 now = SDL_GetPerformanceCounter();
    float delta = 1.0f / 60.0f;
    if (lastFrame_ != 0) {
        const double since =
            static_cast<double>(now - lastFrame_) / static_cast<double>(SDL_GetPerformanceFrequency());
        delta = static_cast<float>(std::max(0.0, since - slept_));
    }
    lastFrame_ = now;
    slept_ = 0.0;
    return std::clamp(delta, 0.0f, kMaxFrameDelta);
}

void SdlBackend::RenderFrame() {
    renderer_->RenderFrame(Screen::width(), Screen::height());
    SDL_GL_SwapWindow(window_);
}

bool SdlBackend::PresentIfChanged(bool force) {
    const bool changed = renderer_->RenderFrameIfChanged(Screen::width(), Screen::height(), force);
    if (changed || force) { // the frame was drawn
        SDL_GL_SwapWindow(window_);
    }
    return changed;
}

double SdlBackend::WaitForEvents(double seconds) {
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 start = SDL_GetPerformanceCounter();
    if (seconds < 0.0) {
        SDL_WaitEvent(nullptr); // leaves the event queued for PumpEvents
    } else {
        // Rounded up: waking a little after a timer is due costs nothing, waking before it costs a
        // second wait.
        const double ms = std::ceil(seconds * 1000.0);
        SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min(ms, 24.0 * 3600.0 * 1000.0)));
    }
    const double slept =
        static_cast<double>(SDL_GetPerformanceCounter() - start) / static_cast<double>(frequency);
    slept_ += slept;
    return slept;
}

Renderer& SdlBackend::renderer() {
    return *renderer_;
}

std::string SdlBackend::glVersion() const {
    return GlString(GL_VERSION);
}
