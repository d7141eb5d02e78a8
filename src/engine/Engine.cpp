// The order of work in one frame.
#include "engine/Engine.h"

#include "engine/core/Application.h"
#include "engine/core/Backend.h"
#include "engine/core/Component.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

void Engine::Step() {
    Step(backend_.NextFrameDelta());
}

void Engine::Step(float unscaledDelta) {
    backend_.PumpEvents();
    Time::Advance(unscaledDelta);
    Input::BeginFrame();
    MainThreadQueue::RunPending();
    DelayedCalls::RunDue();

    auto startAll = [](Scene& scene) {
        scene.ForEachActiveComponent([](Component& c) {
            if (!c.started_) {
                c.started_ = true;
                c.Start();
            }
        });
    };
    SceneManager::ForEachScene(startAll);
    SceneManager::ForEachScene([](Scene& scene) {
        scene.ForEachActiveComponent([](Component& c) {
            if (c.started_) {
                c.Update();
            }
        });
    });
    SceneManager::ForEachScene([](Scene& scene) {
        scene.ForEachActiveComponent([](Component& c) {
            if (c.started_) {
                c.LateUpdate();
            }
        });
    });
    SceneManager::ForEachScene([](Scene& scene) { scene.FlushDestroyed(); });

    backend_.RenderFrame();
    SceneManager::ProcessPendingLoad();
}

long Engine::Run(long maxFrames) {
    long frames = 0;
    while (!Application::isQuitRequested() && (maxFrames <= 0 || frames < maxFrames)) {
        Step();
        ++frames;
    }
    return frames;
}
