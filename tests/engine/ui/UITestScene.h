// Shared set-up for UI tests: a fresh scene, a screen size, a canvas with a scaler and an event system,
// and helpers to feed pointer input and step frames.
#pragma once

#include "engine/Engine.h"
#include "engine/core/Backend.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

/// A backend with no window: events come from the test, frames draw nothing.
class NullBackend : public Backend {
public:
    void PumpEvents() override {}
    float NextFrameDelta() override { return 1.0f / 60.0f; }
    void RenderFrame() override {}
};

/// A plain rectangle graphic (the widgets' own graphics come with their tests).
class Box : public Cloneable<Box, Graphic> {};

class UITest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::Reset();
        Time::Reset();
        Input::Reset();
        Screen::SetSize(1080, 1920);
        eventObject = GameObject::Create("EventSystem");
        events = eventObject->AddComponent<EventSystem>();
        canvasRect = RectTransform::Create("Canvas");
        canvas = canvasRect->gameObject().AddComponent<Canvas>();
        scaler = canvasRect->gameObject().AddComponent<CanvasScaler>();
    }
    void TearDown() override {
        Input::Reset();
        SceneManager::Reset();
    }

    void Resize(int width, int height) {
        Screen::SetSize(width, height);
        canvas->Refresh();
    }

    /// An element with a rectangle graphic (a raycast target) under parent.
    Box* AddBox(const char* name, RectTransform* parent, Vector2 position, Vector2 size) {
        RectTransform* rt = RectTransform::Create(name, parent);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(position);
        return rt->gameObject().AddComponent<Box>();
    }

    /// One engine frame: the raw events become the frame's input, then every component updates.
    void Frame() { engine.Step(1.0f / 60.0f); }
    /// Frames for about the given seconds.
    void RunFor(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) {
            Frame();
        }
    }
    void Press(Vector2 p) {
        Input::MouseDown(p);
        Frame();
    }
    void MoveTo(Vector2 p) {
        Input::MouseMove(p);
        Frame();
    }
    void Release(Vector2 p) {
        Input::MouseUp(p);
        Frame();
    }
    void Tap(Vector2 p) {
        Press(p);
        Release(p);
    }
    /// Press at from, move to `to` in steps, release there.
    void Drag(Vector2 from, Vector2 to, int steps = 5) {
        Press(from);
        for (int i = 1; i <= steps; ++i) {
            MoveTo(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
        }
        Release(to);
    }

    NullBackend backend;
    Engine engine{backend};
    GameObject* eventObject = nullptr;
    EventSystem* events = nullptr;
    RectTransform* canvasRect = nullptr;
    Canvas* canvas = nullptr;
    CanvasScaler* scaler = nullptr;
};
