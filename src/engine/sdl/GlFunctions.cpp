// Loading GL entry points through SDL, so the same binary runs on GL ES and desktop GL.
#include "engine/sdl/GlFunctions.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <cstring>
#include <string>

namespace {
// Looks up each listed entry point by its "gl" name and stores it in the member of the same name,
// then asks the driver's version string whether the context is ES.
template <class F> bool LoadOne(F& slot, const char* name) {
    slot = reinterpret_cast<F>(SDL_GL_GetProcAddress(name));
    if (slot == nullptr) {
        Log::Error(std::string("OpenGL function missing: ") + name);
        return false;
    }
    return true;
}
} // namespace

bool GlFunctions::Load() {
    bool ok = true;
// LoadOne stands left of && so it still runs after an earlier failure, which logs every missing
// name in one pass.
#define TESSELLUNE_GL_LOAD_CORE(name) ok = LoadOne(name, "gl" #name) && ok;
#define TESSELLUNE_GL_LOAD_EXT(upper, name) ok = LoadOne(name, "gl" #name) && ok;
    TESSELLUNE_GL_CORE_FUNCTIONS(TESSELLUNE_GL_LOAD_CORE)
    TESSELLUNE_GL_EXT_FUNCTIONS(TESSELLUNE_GL_LOAD_EXT)
#undef TESSELLUNE_GL_LOAD_CORE
#undef TESSELLUNE_GL_LOAD_EXT
    if (ok) {
        const auto* version = reinterpret_cast<const char*>(GetString(GL_VERSION));
        isEs = version != nullptr && std::strstr(version, "OpenGL ES") != nullptr;
    }
    return ok;
}
