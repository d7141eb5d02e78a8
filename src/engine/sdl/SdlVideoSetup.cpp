// SDL subsystem start with fallbacks logged instead of failing.
#include "engine/sdl/SdlVideoSetup.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <string>

// Brings up video with events and timers, then audio, and reports in the result which of them
// work, so a failure is logged and the caller decides what to do.
SdlVideoSetupResult SdlVideoSetup::Start() {
    SdlVideoSetupResult result;
    // Stops SDL from making mouse events out of touches and the reverse, so one press does not
    // arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) == 0) {
        result.video = true;
    } else {
        Log::Warning(std::string("No display (") + SDL_GetError() + "), drawing offscreen");
        // Set before the second attempt because SDL picks its driver during initialisation.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        result.video = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) == 0;
        result.offscreen = result.video;
        if (!result.video) {
            Log::Error(std::string("Cannot start video: ") + SDL_GetError());
        }
    }
    // The first attempt may also have ended up on the offscreen driver, so the running driver is
    // asked.
    if (const char* driver = SDL_GetCurrentVideoDriver();
        driver != nullptr && std::string(driver) == "offscreen") {
        result.offscreen = true;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        result.audio = true;
    } else {
        Log::Warning(std::string("No sound device (") + SDL_GetError() + "), playing silently");
    }
    return result;
}

void SdlVideoSetup::Stop() {
    SDL_Quit();
}
