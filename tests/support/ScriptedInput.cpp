// The scripted player's gestures as frames of raw Input events.
#include "support/ScriptedInput.h"

#include "engine/input/Input.h"
#include "support/GameHarness.h"

#include <algorithm>

// Turns each gesture into closures, one per frame, and queues them before stepping the harness
// until the queue is empty. Each step feeds one queued frame to Input through FeedFrame, so a
// gesture has been fully delivered when its call returns. The primary pointer goes out as mouse or
// finger events according to source_, while pinches always use their own two finger ids.
void ScriptedInput::Press(Vector2 at) {
    Queue([this, at] { PointerDown(at); });
    Play();
}

void ScriptedInput::Move(Vector2 to) {
    Queue([this, to] { PointerMove(to); });
    Play();
}

void ScriptedInput::Release(Vector2 at) {
    Queue([this, at] { PointerUp(at); });
    Play();
}

void ScriptedInput::Tap(Vector2 at, float holdSeconds) {
    Press(at);
    if (holdSeconds > 0.0f) {
        // Steps with an empty queue, so the pointer stays down without any new event while game
        // time passes.
        harness_.StepFor(holdSeconds);
    }
    Release(at);
}

void ScriptedInput::Drag(const std::vector<Vector2>& path, int framesPerSegment) {
    if (path.empty()) {
        return;
    }
    // At least one step per segment, so a zero or negative count still visits every point. With 4
    // steps, a two-point path takes 6 frames: down, moves at t = 0.25, 0.5, 0.75 and 1, then up. A
    // single point gives just down and up.
    const int steps = std::max(framesPerSegment, 1);
    Queue([this, from = path.front()] { PointerDown(from); });
    for (std::size_t i = 1; i < path.size(); ++i) {
        for (int step = 1; step <= steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            // The last step takes the point itself, so interpolation rounding cannot leave the
            // pointer slightly off it.
            const Vector2 to = step == steps ? path[i] : Vector2::Lerp(path[i - 1], path[i], t);
            Queue([this, to] { PointerMove(to); });
        }
    }
    Queue([this, to = path.back()] { PointerUp(to); });
    Play();
}

void ScriptedInput::Pinch(Vector2 centre, float startSpread, float endSpread, int frames) {
    const auto fingerA = [centre](float spread) { return Vector2(centre.x - spread / 2.0f, centre.y); };
    const auto fingerB = [centre](float spread) { return Vector2(centre.x + spread / 2.0f, centre.y); };
    Queue([=] {
        Input::FingerDown(kPinchFingerA, fingerA(startSpread));
        Input::FingerDown(kPinchFingerB, fingerB(startSpread));
    });
    const int steps = std::max(frames, 1);
    for (int step = 1; step <= steps; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        // From 100 to 200 over 10 frames, the first move has spread 110 and the last exactly 200,
        // which the lift then repeats.
        const float spread = step == steps ? endSpread : startSpread + (endSpread - startSpread) * t;
        Queue([=] {
            Input::FingerMove(kPinchFingerA, fingerA(spread));
            Input::FingerMove(kPinchFingerB, fingerB(spread));
        });
    }
    Queue([=] {
        Input::FingerUp(kPinchFingerA, fingerA(endSpread));
        Input::FingerUp(kPinchFingerB, fingerB(endSpread));
    });
    Play();
}

void ScriptedInput::Wheel(float notches, bool ctrl, Vector2 at) {
    Queue([=] {
        Input::MouseMove(at);
        Input::Wheel(notches, ctrl);
    });
    Play();
}

void ScriptedInput::TouchpadPinch(float scale) {
    Queue([scale] { Input::Pinch(scale); });
    Play();
}

void ScriptedInput::Key(::Key key) {
    Queue([key] { Input::KeyDown(key); });
    Queue([key] { Input::KeyUp(key); });
    Play();
}

void ScriptedInput::FeedFrame() {
    if (frames_.empty()) {
        return;
    }
    // Taken off the queue before it runs, so the events may queue further frames without
    // disturbing this one.
    const FrameEvents events = std::move(frames_.front());
    frames_.pop_front();
    events();
}

void ScriptedInput::Play() {
    // Ends only because the harness step calls FeedFrame on this object; otherwise the queue would
    // never shrink.
    while (HasQueuedFrames()) {
        harness_.Step();
    }
}

void ScriptedInput::PointerDown(Vector2 at) const {
    if (source_ == Source::Mouse) {
        Input::MouseDown(at);
    } else {
        Input::FingerDown(kPrimaryFinger, at);
    }
}

void ScriptedInput::PointerMove(Vector2 to) const {
    if (source_ == Source::Mouse) {
        Input::MouseMove(to);
    } else {
        Input::FingerMove(kPrimaryFinger, to);
    }
}

void ScriptedInput::PointerUp(Vector2 at) const {
    if (source_ == Source::Mouse) {
        Input::MouseUp(at);
    } else {
        Input::FingerUp(kPrimaryFinger, at);
    }
}
