// Frame costs of the effects: 200 emitters of 50 particles (simulation, their meshes and batching on
// the headless renderer), and the blurred camera on a 1080 x 1920 picture through the GL renderer.
#include "AllocationCounter.h"
#include "effects/DownsampleChain.h"
#include "effects/EffectShaders.h"
#include "effects/FastCameraBlur.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/headless/HeadlessRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sdl/GlOffscreenContext.h"
#include "engine/sdl/GlRenderer.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {
// The two constants multiply to 10,000 live particles. BuildEmitters derives the rate and the cap
// from kParticlesEach, so changing it keeps the emitters consistent.
constexpr int kEmitters = 200;
constexpr int kParticlesEach = 50;

/// 200 looping emitters that keep 50 particles each alive (rate 50 a second, one-second lives).
std::vector<ParticleSystem*> BuildEmitters() {
    SceneManager::Reset();
    Screen::SetSize(1080, 1920);
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->transform().SetPosition({0, 0, -10});
    cameraObject->AddComponent<Camera>()->SetOrthographicSize(9.6f);
    auto sprite = Sprite::Create(std::make_shared<Texture>(16, 16, Color::white()));
    std::vector<ParticleSystem*> systems;
    for (int i = 0; i < kEmitters; ++i) {
        GameObject* object = GameObject::Create("Emitter " + std::to_string(i));
        // The object stays inactive while its fields are filled in and is switched on at the end,
        // so activation sees the complete setup.
        object->SetActive(false);
        // The emitters form a grid of 10 columns and 20 rows. The integer division i / 10 picks
        // the row, so emitter 0 sits at (-5, -10) and emitter 199 at (4, 9).
        object->transform().SetPosition(
            {static_cast<float>(i % 10) - 5.0f, static_cast<float>(i / 10) - 10.0f, 0});
        auto* system = object->AddComponent<ParticleSystem>();
        system->looping = true;
        system->rateOverTime = static_cast<float>(kParticlesEach);
        // Rate times lifetime gives 50 particles. The 5 spare slots keep the cap from being what
        // sets that number.
        system->maxParticles = kParticlesEach + 5;
        system->startLifetime = {1.0f, 1.0f};
        system->startSpeed = {0.5f, 2.0f};
        system->spread = 360.0f;
        system->startSize = {0.05f, 0.15f};
        system->angularVelocity = {-90.0f, 90.0f};
        system->gravity = {0.0f, -2.0f};
        system->drag = 0.5f;
        system->colorOverLifetime = {{0.0f, {1, 1, 1, 1}}, {1.0f, {1, 1, 1, 0}}};
        system->sizeOverLifetime = {{0.0f, 0.5f}, {1.0f, 1.0f}};
        // Even emitters simulate in world space and odd ones in local space, 100 of each, so the
        // measured frame covers both.
        system->simulationSpace =
            i % 2 == 0 ? ParticleSystem::SimulationSpace::World : ParticleSystem::SimulationSpace::Local;
        system->sprite = sprite;
        object->SetActive(true);
        systems.push_back(system);
    }
    // 90 steps of 1/60 s are 1.5 s, longer than the one-second lives. The first particles have
    // therefore expired and the count has settled before any timing starts.
    for (int frame = 0; frame < 90; ++frame) {
        for (ParticleSystem* system : systems) {
            system->Simulate(1.0f / 60.0f);
        }
    }
    // These pointers do not own the systems, which belong to their game objects. BM_ParticleFrame
    // uses them for the last time before its closing SceneManager::Reset.
    return systems;
}

/// One frame: every emitter steps 1/60 s, then the camera's frame is collected, sorted and batched.
void BM_ParticleFrame(benchmark::State& state) {
    const std::vector<ParticleSystem*> systems = BuildEmitters();
    HeadlessRenderer renderer;
    renderer.SetRecordVertices(false);
    int alive = 0;
    long frames = 0;
    // The counter is global to the process and the library may call this function several times,
    // so each run starts it from zero.
    AllocationCounter::Reset();
    for (auto _ : state) {
        // Counting covers only this loop. drawMesh() is called inside it so that mesh building
        // falls into the count as well as the simulation.
        AllocationCounter::SetCounting(true);
        for (ParticleSystem* system : systems) {
            system->Simulate(1.0f / 60.0f);
            benchmark::DoNotOptimize(system->drawMesh());
        }
        AllocationCounter::SetCounting(false);
        ++frames;
        // Clearing first makes draws() describe this frame alone instead of growing with the
        // iterations.
        renderer.ClearRecords();
        renderer.RenderFrame(1080, 1920);
        benchmark::DoNotOptimize(renderer.draws().size());
    }
    for (const ParticleSystem* system : systems) {
        alive += system->particleCount();
    }
    state.counters["particles"] = static_cast<double>(alive);
    state.counters["draw_calls"] = static_cast<double>(renderer.drawCallsLastFrame());
    // Simulation and mesh building of all 200 emitters; the renderer's own lists are not counted.
    state.counters["particle_allocs_per_frame"] =
        frames > 0 ? static_cast<double>(AllocationCounter::count()) / static_cast<double>(frames) : 0.0;
    SceneManager::Reset();
}
BENCHMARK(BM_ParticleFrame)->Unit(benchmark::kMillisecond);

// The context is created on the first call only and shared by the later runs. A failure is kept
// too: later calls return null with the same text. firstError has to be declared first because
// Create writes into it. release() gives up ownership, so the context is not destroyed at exit.
GlOffscreenContext* Context(std::string& error) {
    static std::string firstError;
    static GlOffscreenContext* context = GlOffscreenContext::Create(1080, 1920, firstError).release();
    error = firstError;
    return context;
}

/// The blur of a 1080 x 1920 picture: range(0) levels, halving each time, the separable blur at the
/// smallest; waits until the device has finished. 0 levels times one plain full-size copy instead,
/// the least any full-size result costs.
void BM_CameraBlur(benchmark::State& state) {
    std::string error;
    GlOffscreenContext* context = Context(error);
    if (context == nullptr) {
        state.SkipWithError(("no GL context: " + error).c_str());
        return;
    }
    context->MakeCurrent();
    Paths::SetAssetsPath(TESSELLUNE_ASSETS_DIR);
    EffectShaders::Register();
    // Declared before the textures and the material, so it is destroyed after them.
    GlRenderer renderer;
    Renderer::SetCurrent(&renderer);
    auto picture = std::make_shared<Texture>(1080, 1920);
    for (int y = 0; y < 1920; ++y) {
        for (int x = 0; x < 1080; ++x) {
            // The channels repeat every 64, 96 and 128 pixels and stay below 1, giving the blur a
            // varied picture. At x = 70 red is 6 / 64, about 0.09.
            picture->SetPixel(x, y, {(x % 64) / 64.0f, (y % 96) / 96.0f, ((x + y) % 128) / 128.0f, 1.0f});
        }
    }
    picture->Apply();
    auto source = std::make_shared<RenderTexture>(1080, 1920);
    auto destination = std::make_shared<RenderTexture>(1080, 1920);
    CommandBuffer upload("Picture");
    // The picture is copied into the source once, ahead of the loop, so this copy is not part of
    // the timed blur.
    upload.BlitCommand(picture, source);
    Renderer::ExecuteCommandBuffer(upload);
    auto blur = Material::Create("Hidden/SeparableBlur");
    const int levels = static_cast<int>(state.range(0));
    for (auto _ : state) {
        CommandBuffer commands("Blur");
        // The recorded commands use these temporaries, so they are released only after execution.
        // Recording is inside the loop and counts towards the time.
        const auto temporaries =
            DownsampleChain::Record(commands, source, 1080, 1920, destination, 2.0f, levels, blur);
        Renderer::ExecuteCommandBuffer(commands);
        DownsampleChain::Release(temporaries);
        renderer.WaitUntilDrawn();
    }
    // The current renderer is a pointer to a local object, so it must be unset before this
    // function returns.
    Renderer::SetCurrent(nullptr);
    RenderTexture::ClearTemporaryPool();
}
// Real time is used because the thread may be idle while the device draws, which CPU time would
// miss. Three halvings, for example, take 1080 x 1920 down to 135 x 240.
BENCHMARK(BM_CameraBlur)
    ->Arg(0)
    ->Arg(2)
    ->Arg(3)
    ->Arg(4)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
} // namespace
