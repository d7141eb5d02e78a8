// A scripted player for scene tests: pointer, fingers, wheel and keys in screen pixels (origin at the
// lower left, as the engine counts), fed to Input frame by frame while the harness steps.
#pragma once

#include "engine/core/Vector2.h"
#include "engine/input/Key.h"

#include <deque>
#include <functional>
#include <vector>

class GameHarness;

class ScriptedInput {
public:
    /// What the primary pointer is: the left mouse button or the first finger.
    enum class Source { Mouse, Finger };

    explicit ScriptedInput(GameHarness& harness) : harness_(harness) {}
    ScriptedInput(const ScriptedInput&) = delete;
    ScriptedInput& operator=(const ScriptedInput&) = delete;

    void SetSource(Source source) { source_ = source; }
    Source source() const { return source_; }

    // Each call below plays its events in frames of their own and steps the harness through them.

    /// Puts the primary pointer down (one frame).
    void Press(Vector2 at);
    /// Moves the primary pointer; a mouse with no button down hovers (one frame).
    void Move(Vector2 to);
    /// Lifts the primary pointer (one frame).
    void Release(Vector2 at);
    /// Press, hold for about holdSeconds of game time, release.
    void Tap(Vector2 at, float holdSeconds = 0);
    /// Press at the first point, move through every point in framesPerSegment frames per segment
    /// (each point is reached exactly), release at the last point.
    void Drag(const std::vector<Vector2>& path, int framesPerSegment = 4);
    /// Two fingers side by side about centre, spreading from startSpread to endSpread pixels apart
    /// over the given frames; down in a frame before, lifted in a frame after.
    void Pinch(Vector2 centre, float startSpread, float endSpread, int frames = 10);
    /// Wheel notches (positive = away from the user) with the mouse hovering at `at`; with ctrl held
    /// the wheel zooms as a pinch does (one frame).
    void Wheel(float notches, bool ctrl = false, Vector2 at = {});
    /// A touchpad pinch reporting its own scale change (one frame).
    void TouchpadPinch(float scale);
    /// Down for one frame, up the next.
    void Key(::Key key);

    /// Feeds the oldest queued frame of events to Input (the harness calls it before each frame).
    void FeedFrame();
    bool HasQueuedFrames() const { return !frames_.empty(); }

    /// Finger ids: the primary finger, and the two fingers of a pinch.
    static constexpr long kPrimaryFinger = 1;
    static constexpr long kPinchFingerA = 2;
    static constexpr long kPinchFingerB = 3;

private:
    using FrameEvents = std::function<void()>;

    void Queue(FrameEvents events) { frames_.push_back(std::move(events)); }
    /// Steps the harness until every queued frame has been fed.
    void Play();
    void PointerDown(Vector2 at) const;
    void PointerMove(Vector2 to) const;
    void PointerUp(Vector2 at) const;

    GameHarness& harness_;
    Source source_ = Source::Mouse;
    std::deque<FrameEvents> frames_;
};
