// Shared set-up for screen-fitting tests: a fresh scene, a screen size, a headless renderer and an engine
// whose frames are stepped by the test.
#pragma once

#include "engine/Engine.h"
#include "engine/core/Backend.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/headless/HeadlessRenderer.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

class ScreenTest : public ::testing::Test {
protected:
    /// No platform: frames render every enabled camera through the headless renderer.
    class StepBackend : public Backend {
    public:
        explicit StepBackend(Renderer& renderer) : renderer_(renderer) {}
        void PumpEvents() override {}
        float NextFrameDelta() override { return 1.0f / 60.0f; }
        void RenderFrame() override { renderer_.RenderFrame(Screen::width(), Screen::height()); }

    private:
        Renderer& renderer_;
    };

    void SetUp() override {
        SceneManager::Reset();
        Time::Reset();
        Screen::SetSize(1080, 1920);
        Renderer::SetCurrent(&renderer);
    }
    void TearDown() override {
        SceneManager::Reset();
        Renderer::SetCurrent(nullptr);
        Time::Reset();
        Screen::SetSize(1080, 1920);
    }

    /// An object with a camera showing the given viewport.
    Camera* AddCamera(const char* name, Rect viewport) {
        GameObject* object = GameObject::Create(name);
        Camera* camera = object->AddComponent<Camera>();
        camera->SetRect(viewport);
        return camera;
    }

    void Frame(float seconds = 1.0f / 60.0f) { engine.Step(seconds); }

    HeadlessRenderer renderer;
    StepBackend backend{renderer};
    Engine engine{backend};
};
