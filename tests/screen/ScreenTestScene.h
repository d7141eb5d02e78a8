// Shared set-up for screen-fitting tests: a harness on a 1080 x 1920 screen whose frames render every
// enabled camera through its headless renderer, a fresh one per table case, and frames of any length.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/headless/HeadlessRenderer.h"
#include "engine/render/Camera.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>
#include <memory>

class ScreenTest : public ::testing::Test {
protected:
    /// A fresh engine on a screen of that size, as at a new start.
    void Restart(int width = 1080, int height = 1920) {
        harness_.reset();
        harness_ = std::make_unique<GameHarness>(width, height);
    }
    /// The window changes size.
    void Resize(int width, int height) { harness_->backend().Resize(width, height); }

    /// An object with a camera showing the given viewport.
    Camera* AddCamera(const char* name, Rect viewport) {
        GameObject* object = GameObject::Create(name);
        Camera* camera = object->AddComponent<Camera>();
        camera->SetRect(viewport);
        return camera;
    }

    void Frame() { harness_->Step(); }
    /// One frame of another length than the harness's 1/60 s (running at other frame rates, stalls).
    void FrameOf(float seconds) { harness_->engine().Step(seconds); }
    HeadlessRenderer& renderer() const { return harness_->backend().renderer(); }

    std::unique_ptr<GameHarness> harness_ = std::make_unique<GameHarness>(1080, 1920);
};
