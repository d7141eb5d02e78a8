// SDL_OpenURL asks the platform's opener (xdg-open on Linux, an intent on Android); the address
// is passed as one argument and never through a shell.
#include "platform/browser/DesktopUrlOpener.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

#include <SDL.h>

bool DesktopUrlOpener::Open(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning(std::string("Failed to open URL. ") + SDL_GetError());
        return false;
    }
    return true;
}

void DesktopUrlOpener::Install() {
    Application::SetUrlOpener(&DesktopUrlOpener::Open);
}
