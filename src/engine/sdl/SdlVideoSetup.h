// Starts SDL's video and audio subsystems, falling back to the offscreen video driver and to silence
// when there is no display or sound device.
#pragma once

struct SdlVideoSetupResult {
    bool video = false;
    bool audio = false;
    bool offscreen = false;
};

class SdlVideoSetup {
public:
    static SdlVideoSetupResult Start();
    static void Stop();
};
