// What the frame loop needs from a backend: platform events in, a frame out.
// The SDL backend talks to a real window; the headless one records draws and takes injected input.
#pragma once

class Backend {
public:
    virtual ~Backend() = default;
    /// Reads the platform's events into Input, Screen and Application.
    virtual void PumpEvents() = 0;
    /// Unscaled seconds the coming frame advances the clock by.
    virtual float NextFrameDelta() = 0;
    /// Renders every camera by depth and presents the frame.
    virtual void RenderFrame() = 0;
};
