// Window, GL context and frame timing. ES 3.0 is asked for first because phones have nothing else
// and Mesa offers it on desktops too; desktop GL 3.3 core is the fallback for drivers without ES.
#include "engine/sdl/SdlBackend.h"

#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/sdl/GlRenderer.h"
#include "engine/sdl/SdlAudioDevice.h"
#include "engine/sdl/SdlDeviceInfo.h"
#include "engine/sdl/SdlEventMapper.h"
#include "engine/sdl/SdlVideoSetup.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <algorithm>

namespace {
struct GlProfile {
    int profile;
    int major;
    int minor;
    const char* name;
};
constexpr GlProfile kProfiles[] = {
    {SDL_GL_CONTEXT_PROFILE_ES, 3, 0, "OpenGL ES 3.0"},
    {SDL_GL_CONTEXT_PROFILE_CORE, 3, 3, "OpenGL 3.3 core"},
};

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
    if (!backend->OpenWindow(options)) {
        backend.reset();
        return nullptr;
    }
    if (options.sound && setup.audio) {
        if (auto device = SdlAudioDevice::Open()) {
            Audio::SetDevice(std::move(device));
            backend->sound_ = true;
        }
    } else if (options.sound) {
        Log::Warning("No sound device, playing silently");
    }
    SdlDeviceInfo::Fill(Application::deviceInfo(), GlString(GL_RENDERER));
    float dpi = 0.0f;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(backend->window_), &dpi, nullptr, nullptr) == 0 &&
        dpi > 0.0f) {
        Screen::SetDpi(dpi);
    }
    return backend;
}

bool SdlBackend::OpenWindow(const SdlBackendOptions& options) {
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    for (const GlProfile& p : kProfiles) {
        SDL_GL_ResetAttributes();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, p.profile);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, p.major);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, p.minor);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
        window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options.width, options.height, flags);
        if (window_ == nullptr) {
            Log::Warning(std::string("Cannot open a window with ") + p.name + ": " + SDL_GetError());
            continue;
        }
        context_ = SDL_GL_CreateContext(window_);
        if (context_ != nullptr && SDL_GL_MakeCurrent(window_, context_) == 0) {
            renderer_ = std::make_unique<GlRenderer>();
            if (renderer_->ok()) {
                break;
            }
            renderer_.reset();
        }
        Log::Warning(std::string("No usable ") + p.name + " context: " + SDL_GetError());
        if (context_ != nullptr) {
            SDL_GL_DeleteContext(context_);
            context_ = nullptr;
        }
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    if (renderer_ == nullptr) {
        Log::Error("Cannot start OpenGL: no window can be drawn");
        return false;
    }
    if (options.vsync && SDL_GL_SetSwapInterval(-1) != 0 && SDL_GL_SetSwapInterval(1) != 0) {
        Log::Info(std::string("No vertical sync: ") + SDL_GetError());
    }
    Renderer::SetCurrent(renderer_.get());
    events_ = std::make_unique<SdlEventMapper>(window_);
    Log::Info("Drawing with " + glVersion() + " on " + GlString(GL_RENDERER));
    return true;
}

SdlBackend::~SdlBackend() {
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
    SdlVideoSetup::Stop();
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
        delta = static_cast<float>(static_cast<double>(now - lastFrame_) /
                                   static_cast<double>(SDL_GetPerformanceFrequency()));
    }
    lastFrame_ = now;
    return std::clamp(delta, 0.0f, kMaxFrameDelta);
}

void SdlBackend::RenderFrame() {
    renderer_->RenderFrame(Screen::width(), Screen::height());
    SDL_GL_SwapWindow(window_);
}

Renderer& SdlBackend::renderer() {
    return *renderer_;
}

std::string SdlBackend::glVersion() const {
    return GlString(GL_VERSION);
}
