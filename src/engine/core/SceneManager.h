// Scenes by name: builders registered at start-up, the active scene and the scene of survivors.
#pragma once

#include <functional>
#include <string>

class Scene;

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    /// A builder lays out a scene's objects when it is loaded.
    static void Register(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& name);
    /// Asks for a scene to be loaded at the end of the current frame.
    static void LoadScene(const std::string& name);
    /// Unloads the active scene (survivors stay) and builds the named one now.
    static void LoadSceneImmediately(const std::string& name);
    /// Carries out a LoadScene request made during the frame, if any.
    static void ProcessPendingLoad();
    static bool HasPendingLoad();

    static Scene& ActiveScene();
    /// Holds the objects kept alive across loads.
    static Scene& PersistentScene();
    /// Calls fn for the persistent scene, then the active one.
    static void ForEachScene(const std::function<void(Scene&)>& fn);
    /// Destroys every scene and forgets the builders (tests start from here).
    static void Reset();
};
