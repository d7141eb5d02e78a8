// Frame-by-frame pointer, finger and pinch state built from raw events.
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {
// Gathers raw finger, mouse, wheel and key events and turns them into a view that holds for a
// frame. Events change the raw half of the shared state; BeginFrame copies it into the half the
// getters read and empties the collectors, so a press and a lift that both arrive between two
// frames are both reported. The pointer position is the exception, as events write it directly.
// The mouse is handled as a finger with an id of its own, and ctrl with the wheel, pinch events
// and two spreading fingers multiply into one pinch factor.
constexpr long kMouseFingerId = -1;
constexpr float kWheelZoomStep = 1.1f;

struct RawFinger {
    long id;
    Vector2 position;
    // Position at the previous BeginFrame, from which a frame's movement is measured.
    Vector2 last;
    bool down;
};

struct InputState {
    // Raw state, changed by events between frames.
    bool eventsSinceFrame = false;
    // Kept in order of arrival, which decides the primary finger and the pinch pair.
    std::vector<RawFinger> raw;
    bool pressedSinceFrame = false;
    bool releasedSinceFrame = false;
    float pendingPinch = 1.0f;
    float pendingScroll = 0.0f;
    // Lets KeyDown tell a new press from the repeats of a key that is still held.
    std::set<Key> keysHeld;
    std::set<Key> keysPressedSinceFrame;
    Vector2 pointer;
    // The frame's view.
    bool pressed = false;
    bool held = false;
    bool released = false;
    std::vector<Finger> fingers;
    float pinch = 1.0f;
    float scroll = 0.0f;
    std::set<Key> keysPressed;
    // 0 means there is no earlier spread to compare with.
    float previousSpread = 0.0f;
    long previousPinchA = 0;
    long previousPinchB = 0;
};

InputState g_input;

// The pointer goes into the raw list and is good only until a finger is added or removed.
RawFinger* FindRaw(long id) {
    auto it =
        std::find_if(g_input.raw.begin(), g_input.raw.end(), [id](const RawFinger& f) { return f.id == id; });
    return it == g_input.raw.end() ? nullptr : &*it;
}

// The primary finger, which steers the pointer, is the earliest arrival still down. With fingers 3
// and 5 down it is 3; once 3 lifts, 5 takes over.
bool IsPrimary(long id) {
    for (const auto& f : g_input.raw) {
        if (f.down) {
            return f.id == id;
        }
    }
    return false;
}

void Down(long id, Vector2 position) {
    if (FindRaw(id) == nullptr) {
        g_input.raw.push_back({id, position, position, true});
    }
    // Asked after the finger is added, so a first finger counts as primary while a second one
    // reports no press.
    if (IsPrimary(id)) {
        g_input.pressedSinceFrame = true;
        g_input.pointer = position;
    }
}

void Move(long id, Vector2 position) {
    if (RawFinger* f = FindRaw(id)) {
        f->position = position;
        if (IsPrimary(id)) {
            g_input.pointer = position;
        }
    }
}

void Up(long id, Vector2 position) {
    RawFinger* f = FindRaw(id);
    if (f == nullptr || !f->down) {
        return;
    }
    // Has to be asked before down is cleared, since a lifted finger is never primary and its
    // release would go unreported.
    if (IsPrimary(id)) {
        g_input.releasedSinceFrame = true;
        g_input.pointer = position;
    }
    f->position = position;
    // The finger stays in the list so that the next BeginFrame can still show the lift.
    f->down = false;
}

float Spread(const Finger& a, const Finger& b) {
    return Vector2::Distance(a.screenPosition, b.screenPosition);
}
} // namespace

bool Input::PointerPressed() {
    return g_input.pressed;
}
bool Input::PointerHeld() {
    return g_input.held;
}
bool Input::PointerReleased() {
    return g_input.released;
}
Vector2 Input::PointerPosition() {
    return g_input.pointer;
}
const std::vector<Finger>& Input::Fingers() {
    return g_input.fingers;
}
float Input::PinchScale() {
    return g_input.pinch;
}
float Input::ScrollDelta() {
    return g_input.scroll;
}
bool Input::KeyPressed(Key key) {
    return g_input.keysPressed.count(key) != 0;
}

void Input::FingerDown(long id, Vector2 position) {
    g_input.eventsSinceFrame = true;
    Down(id, position);
}
void Input::FingerMove(long id, Vector2 position) {
    g_input.eventsSinceFrame = true;
    Move(id, position);
}
void Input::FingerUp(long id, Vector2 position) {
    g_input.eventsSinceFrame = true;
    Up(id, position);
}
void Input::MouseDown(Vector2 position) {
    g_input.eventsSinceFrame = true;
    Down(kMouseFingerId, position);
}
void Input::MouseMove(Vector2 position) {
    g_input.eventsSinceFrame = true;
    // While the button is down the mouse moves like a finger; otherwise it steers the pointer only
    // when no finger is listed, so that it does not pull the pointer away from a touch.
    if (FindRaw(kMouseFingerId) != nullptr) {
        Move(kMouseFingerId, position);
    } else if (g_input.raw.empty()) {
        g_input.pointer = position; // hovering mouse
    }
}
void Input::MouseUp(Vector2 position) {
    g_input.eventsSinceFrame = true;
    Up(kMouseFingerId, position);
}

void Input::Wheel(float notches, bool ctrlHeld) {
    g_input.eventsSinceFrame = true;
    if (ctrlHeld) {
        // A power makes notches add up and cancel: two notches give 1.21, and two back return to
        // 1, apart from rounding.
        g_input.pendingPinch *= std::pow(kWheelZoomStep, notches);
    } else {
        g_input.pendingScroll += notches;
    }
}

void Input::Pinch(float scale) {
    g_input.eventsSinceFrame = true;
    // A zero or negative factor is dropped, as it would wipe out or flip the product gathered so
    // far.
    if (scale > 0.0f) {
        g_input.pendingPinch *= scale;
    }
}

void Input::KeyDown(Key key) {
    g_input.eventsSinceFrame = true;
    if (g_input.keysHeld.insert(key).second) {
        g_input.keysPressedSinceFrame.insert(key);
    }
}

void Input::KeyUp(Key key) {
    g_input.eventsSinceFrame = true;
    // The gathered press is left alone, so a key tapped between two frames is still reported.
    g_input.keysHeld.erase(key);
}

// Meant to run once per frame, after its events: a second call would replace the presses, scroll
// and pinch of the first with empty ones.
void Input::BeginFrame() {
    auto& s = g_input;
    s.eventsSinceFrame = false;
    s.pressed = s.pressedSinceFrame;
    s.released = s.releasedSinceFrame;
    s.pressedSinceFrame = false;
    s.releasedSinceFrame = false;

    s.fingers.clear();
    for (const auto& f : s.raw) {
        s.fingers.push_back({f.id, f.position, f.last, f.down});
    }
    s.held = std::any_of(s.raw.begin(), s.raw.end(), [](const RawFinger& f) { return f.down; });

    // Pinch: the two first fingers that stayed down since the previous frame.
    s.pinch = s.pendingPinch;
    s.pendingPinch = 1.0f;
    // These pointers stay valid because the frame's finger list does not change after this point.
    std::vector<const Finger*> down;
    for (const auto& f : s.fingers) {
        if (f.down && f.id != kMouseFingerId) {
            down.push_back(&f);
        }
    }
    if (down.size() >= 2) {
        const float spread = Spread(*down[0], *down[1]);
        // When a finger of the pair is replaced, the spread jumps without anyone pinching, so that
        // frame only stores the new spread.
        const bool samePair = s.previousPinchA == down[0]->id && s.previousPinchB == down[1]->id;
        if (samePair && s.previousSpread > 0.0f && spread > 0.0f) {
            // A spread going from 200 to 250 pixels gives 1.25, on top of any wheel or pinch
            // events.
            s.pinch *= spread / s.previousSpread;
        }
        s.previousSpread = spread;
        s.previousPinchA = down[0]->id;
        s.previousPinchB = down[1]->id;
    } else {
        // Without this, the same two ids coming back later would be measured against their old
        // spread.
        s.previousSpread = 0.0f;
    }
    s.scroll = s.pendingScroll;
    s.pendingScroll = 0.0f;
    s.keysPressed = std::move(s.keysPressedSinceFrame);
    // A moved-from set has no guaranteed content, so it is emptied explicitly.
    s.keysPressedSinceFrame.clear();

    // Lifted fingers are reported for one frame, then forgotten; positions become "last".
    std::erase_if(s.raw, [](const RawFinger& f) { return !f.down; });
    for (auto& f : s.raw) {
        // Done after the frame's fingers were copied, so they still carry the step from the old
        // position to the new.
        f.last = f.position;
    }
}

// True while input is new, held or still being reported, even if a held finger does not move. The
// exact test against 1 works because BeginFrame starts the factor at exactly 1 when nothing
// pinched.
bool Input::IsActive() {
    const auto& s = g_input;
    return s.eventsSinceFrame || s.held || s.pressed || s.released || s.pinch != 1.0f || s.scroll != 0.0f ||
           !s.keysPressed.empty() || std::any_of(s.fingers.begin(), s.fingers.end(), [](const Finger& f) {
               return !f.down; // a lift is reported in its own frame; the next one forgets it
           });
}

void Input::Reset() {
    g_input = InputState{};
}
