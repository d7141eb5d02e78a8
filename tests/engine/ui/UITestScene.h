// Shared set-up for UI tests: a harness on a 1080 x 1920 screen, a canvas with a scaler and an event
// system, and short names for the scripted pointer and for stepping frames.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

/// A plain rectangle graphic (the widgets' own graphics come with their tests).
class Box : public Cloneable<Box, Graphic> {};

class UITest : public ::testing::Test {
protected:
    void SetUp() override {
        eventObject = GameObject::Create("EventSystem");
        events = eventObject->AddComponent<EventSystem>();
        canvasRect = RectTransform::Create("Canvas");
        canvas = canvasRect->gameObject().AddComponent<Canvas>();
        scaler = canvasRect->gameObject().AddComponent<CanvasScaler>();
    }
    /// The scene goes now, before the members of a derived fixture that its objects may point at.
    void TearDown() override { GameHarness::ResetEngineState(); }

    void Resize(int width, int height) {
        harness.backend().Resize(width, height);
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
    void Frame() { harness.Step(); }
    /// Frames for about the given seconds.
    void RunFor(float seconds) { harness.StepFor(seconds); }
    void Press(Vector2 p) { harness.input().Press(p); }
    void MoveTo(Vector2 p) { harness.input().Move(p); }
    void Release(Vector2 p) { harness.input().Release(p); }
    void Tap(Vector2 p) { harness.input().Tap(p); }
    /// Press at from, move to `to` in steps, release there.
    void Drag(Vector2 from, Vector2 to, int steps = 5) { harness.input().Drag({from, to}, steps); }

    GameHarness harness{1080, 1920};
    GameObject* eventObject = nullptr;
    EventSystem* events = nullptr;
    RectTransform* canvasRect = nullptr;
    Canvas* canvas = nullptr;
    CanvasScaler* scaler = nullptr;
};
