// Scene registry and loading.
#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <map>
#include <memory>
#include <optional>

namespace {
// Holds the one registry behind SceneManager and swaps the active scene in it. A load request only
// stores a name, which ProcessPendingLoad later hands to LoadSceneImmediately; that empties the
// active scene, replaces it and runs the builder. The persistent scene is untouched by loads and
// is emptied only by Reset.
struct SceneState {
    std::map<std::string, SceneManager::Builder> builders;
    std::unique_ptr<Scene> persistent = std::make_unique<Scene>("DontDestroyOnLoad");
    std::unique_ptr<Scene> active = std::make_unique<Scene>("Empty");
    std::optional<std::string> pending;
};

SceneState& State() {
    // Built on first call, so scenes can be registered during static initialisation of other
    // source files.
    static SceneState state;
    return state;
}
} // namespace

void SceneManager::Register(const std::string& name, Builder builder) {
    State().builders[name] = std::move(builder);
}

bool SceneManager::IsRegistered(const std::string& name) {
    return State().builders.count(name) != 0;
}

void SceneManager::LoadScene(const std::string& name) {
    // A later request in the same frame replaces an earlier one.
    State().pending = name;
}

bool SceneManager::HasPendingLoad() {
    return State().pending.has_value();
}

void SceneManager::LoadSceneImmediately(const std::string& name) {
    auto& state = State();
    auto it = state.builders.find(name);
    if (it == state.builders.end()) {
        Log::Error("Scene '" + name + "' is not registered");
        return;
    }
    // The old scene is still the active one while its objects run their destroy callbacks.
    state.active->Clear();
    state.active = std::make_unique<Scene>(name);
    // Restarts the level time before the builder runs, so objects it creates already see zero.
    Time::OnSceneLoaded();
    Builder builder = it->second; // the builder may register scenes, so copy it first
    builder(*state.active);
}

void SceneManager::ProcessPendingLoad() {
    auto& state = State();
    if (!state.pending) {
        return;
    }
    const std::string name = *state.pending;
    // Cleared before loading, so a LoadScene call made by the builder stays pending for the next
    // round.
    state.pending.reset();
    LoadSceneImmediately(name);
}

Scene& SceneManager::ActiveScene() {
    return *State().active;
}

Scene& SceneManager::PersistentScene() {
    return *State().persistent;
}

void SceneManager::ForEachScene(const std::function<void(Scene&)>& fn) {
    fn(*State().persistent);
    fn(*State().active);
}

void SceneManager::Reset() {
    auto& state = State();
    state.active->Clear();
    state.persistent->Clear();
    state.active = std::make_unique<Scene>("Empty");
    state.builders.clear();
    state.pending.reset();
}
