// App-wide facts and notifications.
#include "engine/core/Application.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

#include <BuildSettings.h>
#include <algorithm>
#include <map>

namespace {
// Holds the app-wide settings and notifications in one shared state that the static accessors read
// and write. Pause, focus and quit events go to the active components of the scenes, while
// low-memory events go to listeners registered by id. Quitting just sets a flag, which has to be
// polled through isQuitRequested.
struct AppState {
    std::string productName = BuildSettings::productName;
    int targetFrameRate = -1;
    int qualityLevel = 0;
    float resolutionScale = 1.0f;
    bool quitRequested = false;
    DeviceInfo device;
    Application::UrlOpener opener;
    std::map<int, std::function<void()>> lowMemoryListeners;
    int nextListenerId = 1;
};

AppState& State() {
    static AppState state;
    return state;
}

void BroadcastToComponents(const std::function<void(Component&)>& fn) {
    // Components that are not active at this moment miss the event, and it is not repeated for
    // them later.
    SceneManager::ForEachScene([&](Scene& scene) { scene.ForEachActiveComponent(fn); });
}
} // namespace

const std::string& Application::productName() {
    return State().productName;
}
void Application::SetProductName(std::string name) {
    State().productName = std::move(name);
}
const std::string& Application::version() {
    // Kept outside AppState, so Reset leaves it alone.
    static const std::string v = BuildSettings::version;
    return v;
}
int Application::targetFrameRate() {
    return State().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    State().targetFrameRate = fps;
}
int Application::qualityLevel() {
    return State().qualityLevel;
}
void Application::SetQualityLevel(int level) {
    State().qualityLevel = level;
}
float Application::resolutionScale() {
    return State().resolutionScale;
}
void Application::SetResolutionScale(float scale) {
    // Limits the scale to 0.05..1: a request for 0 becomes 0.05 and one for 2 becomes 1.
    State().resolutionScale = std::clamp(scale, 0.05f, 1.0f);
}
DeviceInfo& Application::deviceInfo() {
    // Callers get the stored object itself and can change it in place. Reset assigns over it, so a
    // held reference stays valid but shows default values afterwards.
    return State().device;
}

void Application::Quit() {
    State().quitRequested = true;
}
bool Application::isQuitRequested() {
    return State().quitRequested;
}

bool Application::OpenURL(const std::string& url) {
    if (!State().opener) {
        Log::Warning("No URL opener on this platform");
        return false;
    }
    return State().opener(url);
}

void Application::SetUrlOpener(UrlOpener opener) {
    State().opener = std::move(opener);
}

int Application::AddLowMemoryListener(std::function<void()> listener) {
    // Ids start at 1 and rise, and the map is sorted by id, so listeners are called in the order
    // they were added.
    const int id = State().nextListenerId++;
    State().lowMemoryListeners[id] = std::move(listener);
    return id;
}

void Application::RemoveLowMemoryListener(int id) {
    State().lowMemoryListeners.erase(id);
}

void Application::RaisePause(bool paused) {
    BroadcastToComponents([paused](Component& c) { c.OnApplicationPause(paused); });
}
void Application::RaiseFocus(bool focused) {
    BroadcastToComponents([focused](Component& c) { c.OnApplicationFocus(focused); });
}
void Application::RaiseQuit() {
    BroadcastToComponents([](Component& c) { c.OnApplicationQuit(); });
    // The flag is set after the components were told, so this call alone does not make
    // isQuitRequested true while they handle the event.
    Quit();
}
void Application::RaiseLowMemory() {
    auto listeners = State().lowMemoryListeners; // a listener may remove itself
    // Going through the copy means that adding or removing listeners during the round takes effect
    // at the next one.
    for (auto& [id, listener] : listeners) {
        listener();
    }
}

void Application::Reset() {
    // Also drops the URL opener and the listeners, and ids start at 1 again.
    State() = AppState{};
}
