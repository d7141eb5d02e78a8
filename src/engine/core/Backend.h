// What the frame loop needs from a backend: platform events in, a frame out, and a way to sleep.
// The SDL backend talks to a real window; the headless one records draws and takes injected input.
#pragma once

class Backend {
public:
    virtual ~Backend() = default;
    /// Reads the platform's events into Input, Screen and Application.
    virtual void PumpEvents() = 0;
    /// Unscaled seconds the coming frame advances the clock by (time slept in WaitForEvents left out).
    virtual float NextFrameDelta() = 0;
    /// Renders every camera by depth and presents the frame.
    virtual void RenderFrame() = 0;
    /// Renders and presents the frame only when it differs from the one presented last, or when
    /// forced; returns whether it differed.
    virtual bool PresentIfChanged(bool /*force*/) {
        RenderFrame();
        return true;
    }
    /// Sleeps until a platform event arrives, work is posted to the main thread, or `seconds` pass
    /// (no limit when negative); returns the seconds slept. A backend without a real clock lets the
    /// whole time pass at once.
    virtual double WaitForEvents(double seconds) { return seconds > 0.0 ? seconds : 0.0; }
};
