// SDL event translation. Touches also arrive as synthetic mouse events on phones; those carry
// which == SDL_TOUCH_MOUSEID and are dropped so that one touch is one finger.
#include "engine/sdl/SdlEventMapper.h"

#include "engine/core/Application.h"
#include "engine/core/FrameScheduler.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {
// Bounds for the factor HandleGesture passes on: one gesture event can at most halve or double the
// zoom, however far the fingers jumped.
constexpr float kMinGestureScale = 0.5f;
constexpr float kMaxGestureScale = 2.0f;

/// Mean distance of the device's fingers from their centre, as SDL measures a gesture; 0 if unknown.
float TouchSpread(SDL_TouchID touch) {
    const int count = SDL_GetNumTouchFingers(touch);
    if (count < 2) {
        return 0.0f;
    }
    float cx = 0.0f;
    float cy = 0.0f;
    // Dividing within the sum yields the mean without a second pass. Fingers at x 0.2 and 0.6 with
    // equal y give a centre of 0.4 and a spread of 0.2, in SDL's normalised touch units rather
    // than pixels.
    for (int i = 0; i < count; ++i) {
        const SDL_Finger* f = SDL_GetTouchFinger(touch, i);
        cx += f->x / static_cast<float>(count);
        cy += f->y / static_cast<float>(count);
    }
    float spread = 0.0f;
    for (int i = 0; i < count; ++i) {
        const SDL_Finger* f = SDL_GetTouchFinger(touch, i);
        spread += std::hypot(f->x - cx, f->y - cy) / static_cast<float>(count);
    }
    return spread;
}

// HandleKey ignores a key that maps to nothing here, so a new key needs its own case.
std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: // a phone's back button
        return Key::Escape;
    case SDLK_F11:
        return Key::F11;
    default:
        return std::nullopt;
    }
}
} // namespace

// Sizes are set at once so that Screen has them before the first window event arrives. With a null
// window this step is skipped.
SdlEventMapper::SdlEventMapper(SDL_Window* window) : window_(window) {
    if (window_ != nullptr) {
        int w = 1;
        int h = 1;
        int dw = 1;
        int dh = 1;
        SDL_GetWindowSize(window_, &w, &h);
        SDL_GL_GetDrawableSize(window_, &dw, &dh);
        SetSizes(w, h, dw, dh);
    }
}

void SdlEventMapper::SetSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight) {
    // Kept at 1 or more because PixelX and PixelY divide by the window size, which may be reported
    // as 0.
    windowWidth_ = std::max(1, windowWidth);
    windowHeight_ = std::max(1, windowHeight);
    drawableWidth_ = std::max(1, drawableWidth);
    drawableHeight_ = std::max(1, drawableHeight);
    Screen::SetSize(drawableWidth_, drawableHeight_);
}

void SdlEventMapper::PumpAll() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        Handle(event);
    }
}

// Mouse events come in window points, which are larger than pixels on a high-DPI display: with a
// 540 point window over a 1080 pixel drawable, 100 becomes 200.
float SdlEventMapper::PixelX(float pointsX) const {
    return pointsX * static_cast<float>(drawableWidth_) / static_cast<float>(windowWidth_);
}

// Also turns the axis over, since SDL counts y down from the top and the result counts up from the
// bottom: y 100 in a 960 point window over 1920 pixels gives 1920 - 200 = 1720.
float SdlEventMapper::PixelY(float pointsY) const {
    return static_cast<float>(drawableHeight_) -
           pointsY * static_cast<float>(drawableHeight_) / static_cast<float>(windowHeight_);
}

void SdlEventMapper::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
            break;
        }
        const Vector2 at{PixelX(static_cast<float>(event.button.x)),
                         PixelY(static_cast<float>(event.button.y))};
        event.type == SDL_MOUSEBUTTONDOWN ? Input::MouseDown(at) : Input::MouseUp(at);
        break;
    }
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            Input::MouseMove(
                {PixelX(static_cast<float>(event.motion.x)), PixelY(static_cast<float>(event.motion.y))});
        }
        break;
    case SDL_MOUSEWHEEL: {
        if (event.wheel.which == SDL_TOUCH_MOUSEID) {
            break;
        }
        // Smooth-scrolling devices report fractions of a notch in preciseY; when it is 0 the
        // whole-step count is used.
        float notches =
            event.wheel.preciseY != 0.0f ? event.wheel.preciseY : static_cast<float>(event.wheel.y);
        // A flipped wheel reports the opposite sign, so negating it gives one direction whatever
        // the system setting.
        if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
            notches = -notches;
        }
        // The wheel event carries no modifier keys, so Ctrl is read from SDL's current keyboard
        // state.
        Input::Wheel(notches, (SDL_GetModState() & KMOD_CTRL) != 0);
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const auto id = static_cast<long>(event.tfinger.fingerId);
        // Finger positions run from 0 to 1 across the window, so they scale by the drawable alone
        // and skip PixelX and PixelY. A y of 0.25 on 1920 pixels becomes 1440 from the bottom.
        const Vector2 at{event.tfinger.x * static_cast<float>(drawableWidth_),
                         (1.0f - event.tfinger.y) * static_cast<float>(drawableHeight_)};
        if (event.type == SDL_FINGERDOWN) {
            // HandleGesture reads the size of this set, so an id added here must leave it again on
            // finger up.
            fingersDown_.insert(event.tfinger.fingerId);
            Input::FingerDown(id, at);
        } else if (event.type == SDL_FINGERMOTION) {
            Input::FingerMove(id, at);
        } else {
            fingersDown_.erase(event.tfinger.fingerId);
            Input::FingerUp(id, at);
        }
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        HandleKey(event);
        break;
    case SDL_MULTIGESTURE:
        HandleGesture(event);
        break;
    case SDL_WINDOWEVENT:
        HandleWindowEvent(event);
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        // Passes the minimised flag through unchanged, so coming back to the foreground does not
        // cancel a pause that minimising caused.
        SetPaused(minimised_, true);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        SetPaused(minimised_, false);
        break;
    case SDL_APP_LOWMEMORY:
        Application::RaiseLowMemory();
        break;
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        // SDL can send both a window close and a quit for one closing; the flag, shared with
        // HandleWindowEvent, raises the quit once.
        if (!quitRaised_) {
            quitRaised_ = true;
            Application::RaiseQuit();
        }
        break;
    case SDL_DROPFILE:
    case SDL_DROPTEXT:
        SDL_free(event.drop.file); // SDL hands over the text; nothing takes drops yet
        break;
    default:
        break;
    }
}

void SdlEventMapper::HandleKey(const SDL_Event& event) {
    const std::optional<Key> key = KeyOf(event.key.keysym.sym);
    if (!key) {
        return;
    }
    if (event.type == SDL_KEYUP) {
        Input::KeyUp(*key);
    } else if (event.key.repeat == 0) { // a key held down repeats; it was pressed once
        Input::KeyDown(*key);
    }
}

void SdlEventMapper::HandleGesture(const SDL_Event& event) {
    // With two fingers of our own down, Input already measures their spread: counting SDL's
    // gesture too would zoom twice as fast.
    if (fingersDown_.size() >= 2 || event.mgesture.numFingers < 2) {
        return;
    }
    float spread = TouchSpread(event.mgesture.touchId);
    if (spread <= 0.0f) {
        // Without a measured spread the nominal one stands in, so the gesture's change in distance
        // still gives a ratio.
        spread = kNominalGestureSpread;
    }
    // The spread is taken after the movement, so subtracting the change gives the one before. A
    // spread of 0.3 with a change of 0.1 was 0.2, a factor of 1.5; a change of 0.2 gives 3,
    // clamped to 2.
    const float before = spread - event.mgesture.dDist;
    // A change as large as the spread itself would make the ratio infinite or negative, so the
    // event is dropped.
    if (before <= 0.0f) {
        return;
    }
    Input::Pinch(std::clamp(spread / before, kMinGestureScale, kMaxGestureScale));
}

void SdlEventMapper::HandleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED: {
        const int w = event.window.data1;
        const int h = event.window.data2;
        // The event gives the size in points. Without a window to ask, pixels equal points and the
        // conversions scale by 1.
        int dw = w;
        int dh = h;
        if (window_ != nullptr) {
            SDL_GL_GetDrawableSize(window_, &dw, &dh);
        }
        SetSizes(w, h, dw, dh);
        break;
    }
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
        // What was on screen may be gone (uncovered, re-mapped): draw it again even though unchanged.
        FrameScheduler::RequestRedraw();
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        SetPaused(true, background_);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        FrameScheduler::RequestRedraw();
        SetPaused(false, background_);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        SetFocused(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        SetFocused(false);
        break;
    case SDL_WINDOWEVENT_CLOSE:
        if (!quitRaised_) {
            quitRaised_ = true;
            Application::RaiseQuit();
        }
        break;
    default:
        break;
    }
}

// Records two of the reasons for a pause; UpdatePaused decides whether the game is paused. Callers
// pass the current value of the flag they do not mean to change.
void SdlEventMapper::SetPaused(bool minimised, bool background) {
    minimised_ = minimised;
    background_ = background;
    UpdatePaused();
}

void SdlEventMapper::SetFocused(bool focused) {
    // A repeated focus event raises nothing. On a real change the focus notice goes out before any
    // pause notice.
    if (focused != focused_) {
        focused_ = focused;
        Application::RaiseFocus(focused);
        UpdatePaused();
    }
}

// A desktop window that loses the focus is left like a phone app sent to the background: one pause
// lasts while it is minimised, backgrounded or unfocused.
void SdlEventMapper::UpdatePaused() {
    // Notifies only when the combined state flips. Losing focus and then being minimised raises
    // one pause, and restoring the window resumes only once the focus is back too.
    const bool paused = minimised_ || background_ || !focused_;
    if (paused != paused_) {
        paused_ = paused;
        Application::RaisePause(paused);
    }
}
