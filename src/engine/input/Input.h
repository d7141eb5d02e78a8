// Pointer and finger input for one frame. Backends (and tests) feed raw events; BeginFrame turns
// them into the frame's view: the primary pointer (first finger, or the left mouse button) as
// press / hold / release, the fingers that are down, the pinch scale and the keys pressed.
#pragma once

#include "engine/core/Vector2.h"
#include "engine/input/Finger.h"
#include "engine/input/Key.h"

#include <vector>

class Input {
public:
    // The frame's view.
    static bool PointerPressed();
    static bool PointerHeld();
    static bool PointerReleased();
    static Vector2 PointerPosition();
    /// Fingers down this frame (a held mouse button appears as finger -1).
    static const std::vector<Finger>& Fingers();
    /// Current spread ÷ previous spread of two fingers, or the desktop's zoom gesture; 1 when none.
    static float PinchScale();
    /// Plain mouse-wheel scrolling this frame (notches, positive = away from the user).
    static float ScrollDelta();
    /// True in the frame the key went down (a key held down presses once).
    static bool KeyPressed(Key key);

    // Raw events.
    static void FingerDown(long id, Vector2 position);
    static void FingerMove(long id, Vector2 position);
    static void FingerUp(long id, Vector2 position);
    static void MouseDown(Vector2 position);
    static void MouseMove(Vector2 position);
    static void MouseUp(Vector2 position);
    /// A wheel turn; with Ctrl held it zooms like a pinch.
    static void Wheel(float notches, bool ctrlHeld);
    /// A touchpad pinch reporting its own scale change (1 = none).
    static void Pinch(float scale);
    static void KeyDown(Key key);
    static void KeyUp(Key key);

    /// True while input needs frames: events arrived since the frame began, a pointer or finger is
    /// down, or this frame saw a press, release, pinch, scroll or key (the next frame clears them).
    static bool IsActive();

    static void BeginFrame();
    static void Reset();
};
